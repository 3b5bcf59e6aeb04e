#pragma once
// Command-line options of the executables that boot as zuvo does (zuvo, and zuvo-tools'
// workbenches), and the data folder's helpers.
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
  std::string screenCheck;    // the screen check's findings at each screenshot go here
  long long seed = -1;        // seeds engine::Random (-1: not seeded, the run differs each time)
  std::string renderer = "opengl";  // "opengl" (software where it cannot start), "software", "null"
  int width = 1104;                 // the picture's size in pixels (--size WxH)
  int height = 621;
  std::string frameStats;  // each frame's engine time and the run's summary go here
  // The pinyin course's scripted runs: a lesson flow handed to the lesson driver (the run then
  // starts in "01Lesson"), the headless microphone ("none" or one WAV path or "silence" per
  // recording, comma-separated) and the platform's answer to the microphone permission.
  std::string lesson;
  std::string mic;
  std::string micPermission = "granted";
  std::string server;    // the server's base address; wins over the setting "server"
  std::string addScene;  // a scene loaded added to the start scene after the first frame
  // A lesson step by name (EnumGeneral): the study scene's starting link, set before the start
  // scene loads.
  std::string startLink;
  // The batch writing review of these characters, entered after the start scene's first frame.
  std::string batchWriting;
  // "yyyy-MM-ddTHH:mm[:ss]": the local time (LocalClock) stands there for the whole run, so a
  // scripted run's day (the daily review's turn, dates in records) comes from the command line.
  std::string now;

  // The run ends after the frame that logged this text (see StartupMark); unset: no such end.
  bool exitAfterLogSet = false;
  std::string exitAfterLog;
};

// "1104x621" into width and height; false for anything else or a side outside 1..8192.
bool ParseSize(const std::string& text, int& width, int& height);

// Folder for the app's data: $XDG_DATA_HOME/zuvo, else ~/.local/share/zuvo, else ./zuvo-data.
std::string DefaultDataDir();
// Creates the data folder private to its owner (0700) and every file created after it (0600, the
// process's umask), and tightens what an earlier run left open to others. Returns how many
// entries it tightened.
int MakeDataFolderPrivate(const std::string& folder);
// Whether a file can be made in `folder` (a store that opened read-only keeps nothing either).
bool FolderTakesWrites(const std::string& folder);

}  // namespace zuvo
