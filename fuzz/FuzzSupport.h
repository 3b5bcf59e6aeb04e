#pragma once
// Shared set-up of the fuzz targets: an engine whose content root is the project's content/, the
// engine's component types registered, and logs kept off stdout.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace fuzzsupport {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline std::u16string Text(const uint8_t* data, size_t size) {
  return engine::ToUtf16(Bytes(data, size));
}

// One engine for the whole run (tests make one per case; a fuzzer runs millions of inputs).
inline engine::Engine& TheEngine() {
  static engine::Engine* e = [] {
    engine::Log::SetEchoToStdout(false);
    auto* made = new engine::Engine();
    made->Assets().SetRoot(ZUVO_CONTENT_DIR);
    return made;
  }();
  return *e;
}

}  // namespace fuzzsupport
