// A scripted run that waits for a log line goes on when it comes, and fails when it never does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

// Writes each row's script into an empty folder, plays it through the executable with the null
// renderer, and compares the exit code and one piece of output with the row. Both outcomes matter:
// a wait must neither hold up a good run nor let a bad one pass.
TEST(ScriptWaitRun, AWaitMetGoesOnAndATimedOutWaitFailsTheRun) {
  struct Row {
    const char* name;
    const char* script;
    int wantExit;
    const char* wantInOutput;
  };
  // In the second row the wait may last 20 frames from frame 1, so it gives up long before the
  // quit at frame 200 could end the run normally.
  const Row rows[] = {
      {"met", "1 wait log loaded scene 00Agree\n2 wait active @Canvas\n5 quit\n", 0,
       "[InputScript] line 2: waited"},
      {"timed-out", "1 wait 20 log a line nobody logs\n200 quit\n", 1,
       "timed out after 20 frames waiting for a log line containing \"a line nobody logs\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::path dir = fs::temp_directory_path() /
                   ("zuvo-script-wait-" + std::string(row.name) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "run.script") << row.script;
    zuvotest::ZuvoRun r = zuvotest::RunZuvo("--renderer null --data " + (dir / "data").string() +
                                            " --script " + (dir / "run.script").string());
    EXPECT_EQ(r.exitCode, row.wantExit) << r.output;
    EXPECT_NE(r.output.find(row.wantInOutput), std::string::npos) << r.output;
    fs::remove_all(dir);
  }
}

}  // namespace
