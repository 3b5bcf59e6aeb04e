/*
 * Starts a task directly on its host, and keeps a newest-first text log that is stored in full
 * after each prepend.
 */
#include "bench/facade/PlainBaseline.h"

#include "engine/core/Preferences.h"
#include "engine/core/Utf.h"

namespace zuvobench {

engine::TaskHandle PlainLaunch(engine::Component& host, engine::Task task) {
  return host.StartCoroutine(std::move(task), "plain");
}

void PlainPrependAndStore(std::u16string& log, std::u16string_view entry, size_t limit,
                          const std::string& key) {
  std::u16string next(entry);
  next += u" <- ";
  next += log;
  // The cut falls on the oldest text: limit 5 turns "A <- B" into "A <- ".
  if (next.size() > limit) next.resize(limit);
  log = std::move(next);
  engine::Preferences::App().SetString(key, engine::ToUtf8(log));
}

}  // namespace zuvobench
