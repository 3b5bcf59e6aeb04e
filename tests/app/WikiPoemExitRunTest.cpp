// The culture wiki, the poem puzzle and the word exit of 天 through the real executable
// (tests/fixtures/study/wiki-poem-exit.script over wiki-poem-exit-prefs.sql: 天, two a lesson, of
// the plan's links only 文化百科 and 飞花令 on). Each run twice over fresh data folders: the steps
// in order, no stand-in link before 地's, the same log and pictures, and the frame budget.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

using zuvotest::FileBytes;
using zuvotest::SteadyLog;

struct RunOut {
  zuvotest::ZuvoRun result;
  fs::path dir;
};

class WikiPoemExitRun : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const fs::path& d : dirs) fs::remove_all(d);
  }
  RunOut Start() {
    fs::path dir = fs::temp_directory_path() /
                   ("zuvo-wpe-" + std::to_string(getpid()) + "-" + std::to_string(dirs.size()));
    dirs.push_back(dir);
    zuvotest::MakeDataFolder(dir, "study/wiki-poem-exit-prefs.sql");
    const std::string args =
        "--seed 1 --data '" + (dir / "data").string() + "' --scene 01首页面 --script '" +
        (zuvotest::kStudyFixtures / "study/wiki-poem-exit.script").string() + "' --screenshot '" +
        (dir / "shots").string() + "' --frame-stats '" + (dir / "F.csv").string() + "'";
    return {zuvotest::RunZuvo(args), dir};
  }
  std::vector<fs::path> dirs;
};

const std::vector<std::string> kSteps = {"Flow: GameWiKiCulture (天)",
                                         "百科船舵:mono=",
                                         "[FlowLineCultureWikiMono] 讲解",
                                         "Flow: GameWiKiCulture_Finish (天)",
                                         "Flow: GameFeiHuaLing (天)",
                                         "一行结束",
                                         "一行结束",
                                         "拼图结束，展示勋章",
                                         "Flow: GameFeiHuaLing_Finish (天)",
                                         "Flow: CurrentWordFinish (天)",
                                         "Flow: CurrentWordExit (天)",
                                         "[FlowLineWordExit] EndOfGame (地)",
                                         "Flow: CurrentWordExit_Finish (地)",
                                         "Flow: WhichLinkShouldBe_CurrentWordEnd (地)"};

const std::vector<std::string> kShots = {
    "k-01-title-wheel",      "k-02-down",         "k-03-turning",  "k-04-up",
    "k-05-stamps-captioned", "k-06-closing",      "p-01-rows",     "p-02-gathered",
    "p-03-dropped-away",     "p-04-jumping-back", "p-05-back",     "p-06-placed",
    "p-07-highlight",        "s-01-star-box",     "e-01-dropping", "e-02-mid-jump",
    "e-03-formed",           "e-04-next-links"};

TEST_F(WikiPoemExitRun, TheWikiThePoemPuzzleAndTheWordExitPlayAndTwoRunsAgree) {
  const RunOut a = Start();
  ASSERT_EQ(a.result.exitCode, 0) << a.result.output;
  const std::string& out = a.result.output;
  size_t at = 0;
  for (const std::string& step : kSteps) {
    const size_t found = out.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << out;
    at = found + step.size();
  }
  const std::string lesson = out.substr(0, out.find("Flow: CurrentWordExit_Finish (地)"));
  EXPECT_EQ(lesson.find("[FlowLinePlaceholderMono]"), std::string::npos) << lesson;
  EXPECT_EQ(out.find("Error"), std::string::npos) << out;
  // The frame statistics are written; their goals are measured by the scripted run in
  // docs/performance.md, not here: a sanitizer build or a busy machine is slower.
  zuvotest::ExpectFrameStatsWritten(a.dir / "F.csv");

  const RunOut b = Start();
  ASSERT_EQ(b.result.exitCode, 0) << b.result.output;
  EXPECT_EQ(SteadyLog(a.result.output, a.dir), SteadyLog(b.result.output, b.dir));
  for (const std::string& shot : kShots) {
    const fs::path pa = a.dir / "shots" / (shot + ".png"), pb = b.dir / "shots" / (shot + ".png");
    ASSERT_TRUE(fs::exists(pa) && fs::exists(pb)) << shot;
    EXPECT_EQ(FileBytes(pa), FileBytes(pb)) << shot << " differs between the runs";
  }
}

}  // namespace
