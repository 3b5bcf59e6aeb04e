// The writing links through the real executable: writing.script (天's copy writing, its match
// with a wrong start, every stroke traced, a replay, the countdown run out) and writing-b.script
// (我's match on two screens). Reads the log and the screenshots; no timed assertion.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

// Runs one scripted writing session per test and checks that the strokes are reported in the right
// order. A test first calls MakeData, which loads the fixture and switches links on or off by SQL,
// then Run, which starts zuvo on that folder, and finally looks through the log and asks Shot for
// the pictures. The order is fixed, as Run expects the database to be in place.
const fs::path kWritingFixtures = ZUVO_SOURCE_DIR "/tests/fixtures";

// Each search starts behind the last match, so two equal steps in a row, such as the two 横 of 天,
// need two separate lines. Steps are matched as substrings: "笔画：横" would also accept a longer
// stroke name that begins with 横.
void ExpectStepsInOrder(const std::string& out, const std::vector<std::string>& steps) {
  size_t at = 0;
  for (const std::string& step : steps) {
    size_t found = out.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << out;
    at = found + step.size();
  }
}

class StudyWritingRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zuvo-writing-" + std::to_string(getpid()));
    // Leftovers under the same pid would otherwise mix in: the fixture would be loaded into an old
    // database, and old pictures would satisfy Shot.
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "shots");
  }
  void TearDown() override { fs::remove_all(dir); }
  // The lesson's data folder with some preferences changed (SQL run after the fixture).
  void MakeData(const std::string& change) {
    const std::string db = (dir / "data/prefs.db").string();
    // The change runs only if the fixture loaded. It stands between double quotes for the shell,
    // so it may contain single quotes but no double ones.
    const std::string make = "sqlite3 " + db + " < " +
                             (kWritingFixtures / "study/lesson-data-prefs.sql").string() +
                             " && sqlite3 " + db + " \"" + change + "\"";
    ASSERT_EQ(std::system(make.c_str()), 0);
  }
  zuvotest::ZuvoRun Run(const std::string& script) {
    return zuvotest::RunZuvo("--seed 1 --data " + (dir / "data").string() +
                             " --scene 01首页面 --script " +
                             (kWritingFixtures / "study" / script).string() + " --screenshot " +
                             (dir / "shots").string());
  }
  // Tests for existence alone; the picture's content is not compared.
  bool Shot(const std::string& name) { return fs::exists(dir / "shots" / (name + ".png")); }
  fs::path dir;
};

TEST_F(StudyWritingRun, CopyWritingThenTheMatchTracedReplayedAndRunOut) {
  // 环节配置 holds several switches in one text, so replace() flips one and keeps the others. With the
  // white blackboard off, 天's writing comes without it. If the text were not found, the value
  // would stay as it is without an error.
  MakeData(
      "UPDATE prefs SET value=replace(value,'白字黑板=True','白字黑板=False') "
      "WHERE key='环节配置';");
  const zuvotest::ZuvoRun run = Run("writing.script");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string heard = "[FlowLineGameWriting] 笔画：";
  // 天 has four strokes, 横 横 撇 捺, expected once for the copying and once for the match. After the
  // rewrite the match link starts again, and of that replay just the closing 捺 is listed. The
  // second countdown then leads to the finish.
  ExpectStepsInOrder(
      run.output,
      {"Flow: GameWritingZhaoZheXie (天)", heard + "横", heard + "横", heard + "撇", heard + "捺",
       "ZZX_AfterTheLastStroke", "Flow: GameWritingZhaoZheXie_Finish (天)",
       "Flow: GameWritingXiaoXiaoLe (天)", heard + "横", heard + "横", heard + "撇", heard + "捺",
       "[FlowLineGameWriting] 倒计时：重写？", "重写，第 1 次", "Flow: GameWritingXiaoXiaoLe (天)",
       heard + "捺", "[FlowLineGameWriting] 倒计时：再写？",
       "Flow: GameWritingXiaoXiaoLe_Finish (天)", "Flow: GamePinYin (天)"});
  EXPECT_EQ(run.output.find("[FlowLinePlaceholderMono] 写字"), std::string::npos)
      << "no writing placeholder";
  EXPECT_EQ(run.output.find("Missing sprite or stroke data"), std::string::npos);
  for (const char* name : {"w-01-second-heng-half", "w-02-pie-half", "w-04-wrong-hint",
                           "w-05-mid-trace", "w-06-ring-4", "w-07-burst", "w-08-countdown"})
    EXPECT_TRUE(Shot(name)) << name;
}

TEST_F(StudyWritingRun, WoIsWrittenOnTwoScreens) {
  // Makes 我 the current character and turns the copying off, so the match is the writing link that
  // is played.
  MakeData(
      "UPDATE prefs SET value='我' WHERE key='当前字'; "
      "UPDATE prefs SET value=replace(value,'照着写=True','照着写=False') "
      "WHERE key='环节配置';");
  const zuvotest::ZuvoRun run = Run("writing-b.script");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string heard = "[FlowLineGameWriting] 笔画：";
  // All seven strokes of 我 must come within one start and finish of the link, although they are
  // spread over two screens.
  ExpectStepsInOrder(run.output, {"Flow: GameWritingXiaoXiaoLe (我)", heard + "撇", heard + "横",
                                  heard + "竖钩", heard + "提", heard + "斜钩", heard + "撇",
                                  heard + "点", "Flow: GameWritingXiaoXiaoLe_Finish (我)"});
  // In the other test this line closes the copying, so its absence shows that the copying was
  // skipped.
  EXPECT_EQ(run.output.find("ZZX_AfterTheLastStroke"), std::string::npos) << "照着写 is off";
  for (const char* name : {"wb-00-first-screen", "wb-01-flying", "wb-03-second-screen"})
    EXPECT_TRUE(Shot(name)) << name;
}

}  // namespace
