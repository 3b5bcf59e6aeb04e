// The blackboards through the real executable: 天's white board (bb-white.script: the wheel,
// the word animations, the subtitle, the glyph frame, replay, exit) and 地's red and yellow
// boards (bb-red-yellow.script: the teaching, a wrong card, the three answers, exit), each over a
// data folder of the lesson's preferences with 照着写 and 消消乐 off; their frame statistics.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

// A named namespace: the unity build puts this file beside others with the same helpers.
namespace study_blackboard_run {

const fs::path kFixtures = ZUVO_SOURCE_DIR "/tests/fixtures";

void ExpectInOrder(const std::string& out, const std::vector<std::string>& steps) {
  size_t at = 0;
  for (const std::string& step : steps) {
    const size_t found = out.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << out;
    at = found + step.size();
  }
}

class StudyBlackboardRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zuvo-bb-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "shots");
  }
  void TearDown() override { fs::remove_all(dir); }
  // The lesson's preferences with 照着写 and 消消乐 off (and `word` current), then the script.
  zuvotest::ZuvoRun Run(const std::string& script, const std::string& word) {
    const std::string db = (dir / "data/prefs.db").string();
    const std::string make =
        "sqlite3 " + db + " < " + (kFixtures / "study/lesson-data-prefs.sql").string() +
        " && sqlite3 " + db +
        " \"UPDATE prefs SET value = replace(replace(value, '照着写=True', '照着写=False'), "
        "'消消乐=True', '消消乐=False') WHERE key = '环节配置'; UPDATE prefs SET value = '" + word +
        "' WHERE key = '当前字';\"";
    EXPECT_EQ(std::system(make.c_str()), 0);
    return zuvotest::RunZuvo("--seed 1 --data '" + (dir / "data").string() +
                             "' --scene 01首页面 --script '" +
                             (kFixtures / "study" / script).string() + "' --screenshot '" +
                             (dir / "shots").string() + "' --frame-stats '" +
                             (dir / "F.csv").string() + "'");
  }
  // The run wrote its frame statistics ("# cpu_ms p50 A p99 B max C", "# peak_rss_mb D"). Their
  // goals are measured by the scripted runs in docs/performance.md, not here: a sanitizer build
  // or a busy machine is slower.
  void ExpectFrameGoals() {
    std::ifstream in(dir / "F.csv");
    std::string line;
    double p99 = -1, rss = -1;
    while (std::getline(in, line)) {
      std::istringstream s(line);
      std::string hash, key, word;
      s >> hash >> key;
      if (key == "cpu_ms") s >> word >> word >> word >> p99;
      if (key == "peak_rss_mb") s >> rss;
    }
    EXPECT_GT(p99, 0) << "engine CPU p99 (ms) written";
    EXPECT_GT(rss, 0) << "peak RSS (MB) written";
  }
  void ExpectShots(const std::vector<std::string>& names) {
    for (const std::string& n : names)
      EXPECT_TRUE(fs::exists(dir / "shots" / (n + ".png"))) << n;
  }
  fs::path dir;
};

TEST_F(StudyBlackboardRun, TheWhiteBoardOfTianTurnsItsWheelAndEndsAtExit) {
  const zuvotest::ZuvoRun run = Run("bb-white.script", "天");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ExpectInOrder(run.output,
                {"loaded scene 03识字模块",
                 "Flow: GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing (天)",
                 "Flow: GameBbWhite (天)", "走了", "[FlowLineBlackboard] 讲解字幕 (天)",
                 "[FlowLineBlackboard] 讲解字幕 (天)", "Flow: GameBbWhite_Finish (天)",
                 "Flow: GamePinYin (天)"});
  EXPECT_EQ(run.output.find("[FlowLinePlaceholderMono] 黑板"), std::string::npos)
      << "no blackboard placeholder";
  EXPECT_EQ(run.output.find("Flow: GameBbWhite_Finish (天)"),
            run.output.rfind("Flow: GameBbWhite_Finish (天)"))
      << "the board reports once";
  ExpectShots({"w-01-board", "w-02-spotlights", "w-03-wheel", "w-04-wound-back",
               "w-05-word-animations", "w-06-subtitle", "w-07-glyph-frame", "w-08-glyph-back",
               "w-09-replay", "w-10-pinyin"});
  ExpectFrameGoals();
}

TEST_F(StudyBlackboardRun, TheRedAndYellowBoardsOfDiTeachAndAskTheirThreeQuestions) {
  const zuvotest::ZuvoRun run = Run("bb-red-yellow.script", "地");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ExpectInOrder(run.output,
                {"Flow: GameBbRed (地)", "[FlowLineBlackboard] 讲解字幕 (地)",
                 "Flow: GameBbRed_Finish (地)", "Flow: GameBbYellow (地)",
                 "[FlowLineBlackboard] 讲解字幕 (地)", "Flow: GameBbYellow_Finish (地)",
                 "Flow: GamePinYin (地)"});
  EXPECT_EQ(run.output.find("[FlowLinePlaceholderMono] 黑板"), std::string::npos)
      << "no blackboard placeholder";
  ExpectShots({"ry-01-red-teaching", "ry-02-red-subtitle", "ry-03-question-1", "ry-04-wrong-card",
               "ry-05-question-2", "ry-06-question-3", "ry-07-yellow-subtitle", "ry-08-pinyin"});
  ExpectFrameGoals();
}

}  // namespace study_blackboard_run
