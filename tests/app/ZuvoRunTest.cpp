// Runs the real executable headless and reads what it logs.
#include <gtest/gtest.h>


#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

using zuvotest::RunZuvo;
using RunResult = zuvotest::ZuvoRun;

fs::path TempDir(const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("zuvo-run-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

TEST(ZuvoRun, BootsTheStartSceneAndExitsCleanly) {
  fs::path data = TempDir("boot");
  RunResult r = RunZuvo("--frames 120 --data " + data.string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("[SceneManager] loaded scene 00Boot"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("stopping after 120 frames"), std::string::npos) << r.output;
  EXPECT_TRUE(fs::exists(data / "prefs.db"));
}

TEST(ZuvoRun, BrokenInputsAreLoggedAndNeverCrash) {
  fs::path data = TempDir("broken");
  {
    std::ofstream db(data / "prefs.db", std::ios::binary);
    db << "this is not a database at all, just text";
  }
  fs::path content = ZUVO_SOURCE_DIR "/tests/fixtures/content";
  RunResult r = RunZuvo("--frames 10 --content " + content.string() + " --data " + data.string() +
                        " --scene 坏场景");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find(".corrupt-"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("unreadable"), std::string::npos) << r.output;
  bool movedAside = false;
  for (auto& e : fs::directory_iterator(data))
    if (e.path().filename().string().find("prefs.db.corrupt-") == 0) movedAside = true;
  EXPECT_TRUE(movedAside);
}

TEST(ZuvoRun, MissingContentFolderFailsWithAMessage) {
  RunResult r = RunZuvo("--frames 1 --content /nonexistent/zuvo-content");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("content folder not found"), std::string::npos) << r.output;
}

}  // namespace
