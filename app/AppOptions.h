#pragma once
// Command-line options of the zuvo executable.
#include <string>

namespace zuvo {

struct AppOptions {
  bool headless = false;
  int frames = -1;  // -1: until quit (headless defaults to 120)
  std::string contentDir;
  std::string dataDir;
  std::string scene;
  std::string script;         // scripted input events, one a line
  std::string screenshotDir;  // where frames are saved as PNG
  int every = 0;              // save every N frames (0: only the last)
  long long seed = -1;        // seeds engine::Random (-1: not seeded, the run differs each time)
};

// Folder for the app's data: $XDG_DATA_HOME/zuvo, else ~/.local/share/zuvo, else ./zuvo-data.
std::string DefaultDataDir();

}  // namespace zuvo
