#pragma once
// Initialises the parts of SDL the renderer uses, once each and only when first needed: bitmaps
// need SDL2_image, labels need SDL2_ttf, windows need the video subsystem. Nothing here shuts
// SDL down; the process exit does. Main thread only.
#include <string>

namespace engine {

class SdlLibrary {
 public:
  static void EnsureImage();
  static void EnsureTtf();
  // Starts the video subsystem with `driver` ("offscreen", "dummy"; empty: SDL's choice or
  // SDL_VIDEODRIVER). False with `error` when no driver starts.
  static bool EnsureVideo(const std::string& driver, std::string& error);
  static std::string VideoDriver();
};

}  // namespace engine
