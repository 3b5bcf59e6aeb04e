#pragma once
// Baselines for the facade benchmarks, in their own source file so the compiler cannot fold them
// into the measured code: an untracked launch on a component, and a log entry put in front of a
// text and cut back by one plain resize.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace zuvobench {

engine::TaskHandle PlainLaunch(engine::Component& host, engine::Task task);
// entry + " <- " + log, cut to `limit` units, written to the app's store under `key`.
void PlainPrependAndStore(std::u16string& log, std::u16string_view entry, size_t limit,
                          const std::string& key);

}  // namespace zuvobench
