/*
 * Logs a hook's name as one warning, with "?" for null.
 */
#include "engine/core/Hook.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void NoteHookNotWired(const char* name) {
  Log::Warning(std::string("hook not wired: ") + (name ? name : "?"));
}

}  // namespace engine
