/*
 * Guards each SDL start-up so that repeated calls do no new work: images by a local flag, fonts
 * and video by asking the library whether it already runs.
 */
#include "engine/render/SdlLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

void SdlLibrary::EnsureImage() {
  static bool done = false;
  if (done) return;
  // Set before the attempt, so a failure is warned about once and not retried.
  done = true;
  int want = IMG_INIT_PNG | IMG_INIT_JPG;
  if ((IMG_Init(want) & want) != want)
    Log::Warning(std::string("[SdlLibrary] SDL2_image lacks PNG or JPEG: ") + IMG_GetError());
}

void SdlLibrary::EnsureTtf() {
  if (TTF_WasInit()) return;
  if (TTF_Init() != 0) Log::Error(std::string("[SdlLibrary] SDL2_ttf failed: ") + TTF_GetError());
}

bool SdlLibrary::EnsureVideo(const std::string& driver, std::string& error) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    const char* current = SDL_GetCurrentVideoDriver();
    // An empty driver accepts whatever runs; asking for "offscreen" while "dummy" runs goes on to
    // a restart.
    if (driver.empty() || (current && driver == current)) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // Hints must be set before SDL_InitSubSystem reads them; override priority makes the argument
  // win over SDL_VIDEODRIVER in the environment.
  if (!driver.empty())
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  // The app handles SIGINT and SIGTERM itself; SDL's handlers would turn them into quit events
  // that a headless run never polls.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("video driver ") + (driver.empty() ? "(default)" : driver) +
            " did not start: " + SDL_GetError();
    return false;
  }
  return true;
}

std::string SdlLibrary::VideoDriver() {
  const char* d = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
  return d ? d : "";
}

}  // namespace engine
