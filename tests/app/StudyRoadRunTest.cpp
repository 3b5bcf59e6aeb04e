// The study road through the real executable, over the lesson's preferences with "性别" 男:
// road-1.script (the move button shown: the child steers) and road-1-auto.script (the move button
// hidden: the character walks by itself); road-2.script (the generated road walked to its first
// door, then the lesson to 地's pinyin) and road-2-buttons.script (the jump button's flips, the
// first link after a second); road-3.script (two arrows stored: 天's poem stone ahead, a shot,
// the first link hiding the stone) and road-3-auto.script (walking by itself: no stone, the door
// starts the lesson). Each runs twice over fresh data folders and must log
// and draw the same; the log, the stored preferences and the pictures are read.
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

using zuvotest::ExpectInOrder;
using zuvotest::FileBytes;

// Checks that the road plays out as expected and that it does so identically twice. Each test
// calls Start with a script and some extra SQL, reads the first run's log, then calls Start again
// with the same arguments and hands both results to ExpectSame. Every call gets its own folder,
// because a run changes its preferences and a second one over the same folder would start from a
// different state. The folders are collected in `dirs`, which also numbers them and tells TearDown
// what to delete.
class StudyRoadRun : public ::testing::Test {
 protected:
  // The folder travels with the result because the log contains its path, which has to be taken
  // out before two logs can be compared.
  struct Run {
    zuvotest::ZuvoRun result;
    fs::path dir;
  };
  // GoogleTest calls this after a failed assertion too, so a test that stops after its first run
  // still has its folder removed.
  void TearDown() override {
    for (const fs::path& d : dirs) fs::remove_all(d);
  }
  // A fresh data folder (the lesson's preferences, "性别" 男, plus `extra`), then the script.
  Run Start(const std::string& script, const std::string& extra) {
    // The count of folders so far makes the name unique within the process: the first run ends in
    // "-0", the second in "-1". It has to be read before the push below.
    fs::path dir = fs::temp_directory_path() /
                   ("zuvo-road-" + std::to_string(getpid()) + "-" + std::to_string(dirs.size()));
    // Recorded before anything is created, so a folder that was only half built is deleted as
    // well.
    dirs.push_back(dir);
    // MakeDataFolder puts this SQL between double quotes on a shell command line. `extra` may hold
    // single-quoted values but no double quotes.
    zuvotest::MakeDataFolder(dir, "study/lesson-data-prefs.sql",
                             "INSERT INTO prefs (key, value) VALUES ('性别', '男');" + extra);
    // The fixed seed is the same for every run, which the comparison of logs and pictures relies
    // on. The statistics file lies inside the run's folder and goes away with it.
    std::string args = "--seed 1 --data '" + (dir / "data").string() +
                       "' --scene 01首页面 --script '" + (zuvotest::kStudyFixtures / "study" / script).string() +
                       "' --screenshot '" + (dir / "shots").string() + "' --frame-stats '" +
                       (dir / "F.json").string() + "'";
    return {zuvotest::RunZuvo(args), dir};
  }
  // Takes the folder as an argument since a test has two databases, one for each run.
  std::string Stored(const fs::path& dir, const std::string& key) {
    return zuvotest::StoredPref(dir, key);
  }
  // Both runs logged and drew the same.
  void ExpectSame(const Run& a, const Run& b, const std::vector<std::string>& shots) {
    // SteadyLog drops clock stamps, load times and statistics and replaces each run's own path by
    // DIR; without it the "-0" and "-1" folders alone would make the logs differ.
    EXPECT_EQ(zuvotest::SteadyLog(a.result.output, a.dir), zuvotest::SteadyLog(b.result.output, b.dir));
    for (const std::string& shot : shots) {
      const fs::path pa = a.dir / "shots" / (shot + ".png"), pb = b.dir / "shots" / (shot + ".png");
      // FileBytes gives an empty string for a file that cannot be opened, so a picture missing
      // from both runs would compare as equal. This check rules that out, and stops the comparison
      // at the first missing one.
      ASSERT_TRUE(fs::exists(pa) && fs::exists(pb)) << shot;
      EXPECT_EQ(FileBytes(pa), FileBytes(pb)) << shot << " differs between the runs";
    }
  }
  std::vector<fs::path> dirs;
};

TEST_F(StudyRoadRun, TheChildSteersTapsTheRankAndTheBoyAndTheFirstLinkStopsTheRoad) {
  const Run a = Start("road-1.script", "");
  ASSERT_EQ(a.result.exitCode, 0) << a.result.output;
  ExpectInOrder(a.result.output,
                {"loaded scene 03识字模块", "Flow: GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing (天)",
                 "Flow: GameBbWhite (天)"});
  EXPECT_EQ(a.result.output.find("auto控制"), std::string::npos) << "the child steers";
  EXPECT_EQ(a.result.output.find("Error"), std::string::npos) << a.result.output;
  // Start stored 男, so 女 can only have been written during the run.
  EXPECT_EQ(Stored(a.dir, "性别"), "女") << "the tap on the boy dressed the girl";
  const Run b = Start("road-1.script", "");
  ASSERT_EQ(b.result.exitCode, 0) << b.result.output;
  ExpectSame(a, b, {"r1-01-road", "r1-02-score-box", "r1-03-girl", "r1-04-link"});
}

TEST_F(StudyRoadRun, WithoutTheMoveButtonTheEntryWaitsAndItsTapStartsTheWalk) {
  // The leading space separates this statement from the one Start puts in front of it. The value
  // is the text 'False', although the key ends in _bool.
  const std::string hidden = " INSERT INTO prefs (key, value) VALUES ('路面上显示前进按钮_bool', 'False');";
  const Run a = Start("road-1-auto.script", hidden);
  ASSERT_EQ(a.result.exitCode, 0) << a.result.output;
  // The tap on the entry has to come before the automatic walk, and the walk before the first
  // link.
  ExpectInOrder(a.result.output, {"loaded scene 03识字模块", "点击了字入场", "auto控制",
                                  "Flow: GameBbWhite (天)"});
  EXPECT_EQ(a.result.output.find("Error"), std::string::npos) << a.result.output;
  const Run b = Start("road-1-auto.script", hidden);
  ASSERT_EQ(b.result.exitCode, 0) << b.result.output;
  ExpectSame(a, b, {"a1-01-prompt", "a1-02-walk", "a1-03-walk", "a1-04-link"});
  // Compares two moments of one run. ExpectSame would also pass if the character stood still in
  // both runs, so the movement needs its own check.
  EXPECT_NE(FileBytes(a.dir / "shots/a1-02-walk.png"), FileBytes(a.dir / "shots/a1-03-walk.png"))
      << "the character walks between the two frames";
}

TEST_F(StudyRoadRun, TheGeneratedRoadIsWalkedToItsFirstDoorWhichStartsTheLesson) {
  const std::string hidden = " INSERT INTO prefs (key, value) VALUES ('路面上显示前进按钮_bool', 'False');";
  const Run a = Start("road-2.script", hidden);
  ASSERT_EQ(a.result.exitCode, 0) << a.result.output;
  // The chain of the door: the walk begins, the door is touched, OnLinkStart follows, the
  // character lands, and then the blackboard opens. The last two steps show that the lesson goes
  // on from there, through 天's exit and up to 地's pinyin.
  ExpectInOrder(a.result.output,
                {"loaded scene 03识字模块", "Flow: GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing (天)",
                 "点击了字入场", "auto控制", "走进第一扇门再开始环节", "碰到了", "Flow: OnLinkStart (天)",
                 "落地了", "Flow: GameBbWhite (天)", "Flow: CurrentWordExit (天)",
                 "Flow: GamePinYin (地)"});
  EXPECT_EQ(a.result.output.find("Error"), std::string::npos) << a.result.output;
  const Run b = Start("road-2.script", hidden);
  ASSERT_EQ(b.result.exitCode, 0) << b.result.output;
  ExpectSame(a, b,
             {"r2-01-road", "r2-02-walk", "r2-03-door-ahead", "r2-04-door-reached", "r2-05-link",
              "r2-06-star-box", "r2-07-next-character", "r2-08-pinyin"});
  EXPECT_NE(FileBytes(a.dir / "shots/r2-02-walk.png"), FileBytes(a.dir / "shots/r2-03-door-ahead.png"))
      << "the road moves past as the character walks";
}

TEST_F(StudyRoadRun, WithTheButtonsTheJumpFlipsAndTheFirstLinkComesAfterASecond) {
  const Run a = Start("road-2-buttons.script", "");
  ASSERT_EQ(a.result.exitCode, 0) << a.result.output;
  // The jump's top ("增加下落速度") comes within the entry's second.
  ExpectInOrder(a.result.output,
                {"loaded scene 03识字模块", "Flow: GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing (天)",
                 "增加下落速度", "Flow: GameBbWhite (天)"});
  // Searched in the whole log, so no door may be touched at any time in this run; the first link
  // has to start without one.
  EXPECT_EQ(a.result.output.find("碰到了"), std::string::npos) << "no door before the link";
  EXPECT_EQ(a.result.output.find("Error"), std::string::npos) << a.result.output;
  const Run b = Start("road-2-buttons.script", "");
  ASSERT_EQ(b.result.exitCode, 0) << b.result.output;
  ExpectSame(a, b, {"b2-01-back-flip", "b2-02-double-flip", "b2-03-link"});
}

TEST_F(StudyRoadRun, ThePoemStoneStandsAheadAShotSpendsAnArrowAndTheFirstLinkHidesIt) {
  // Two arrows, so that one shot leaves a count that can be told from both the starting value and
  // zero.
  const std::string arrows = " INSERT INTO prefs (key, value) VALUES ('箭矢数量', '2');";
  const Run a = Start("road-3.script", arrows);
  ASSERT_EQ(a.result.exitCode, 0) << a.result.output;
  // The shot's line is matched in two pieces because the text between the dash and the count is
  // left open. Two stored arrows less one shot give ", 1 left".
  ExpectInOrder(a.result.output,
                {"loaded scene 03识字模块", "Flow: GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing (天)",
                 "[CharacterAttack] shot 角色射的箭-", ", 1 left", "Flow: GameBbWhite (天)"});
  EXPECT_EQ(a.result.output.find("Error"), std::string::npos) << a.result.output;
  const Run b = Start("road-3.script", arrows);
  ASSERT_EQ(b.result.exitCode, 0) << b.result.output;
  ExpectSame(a, b, {"r3-01-road", "r3-02-shot", "r3-03-link"});
  // The pictures before and after the shot must differ, which the comparison between the two runs
  // would not show.
  EXPECT_NE(FileBytes(a.dir / "shots/r3-01-road.png"), FileBytes(a.dir / "shots/r3-02-shot.png"))
      << "the arrow in flight";
}

TEST_F(StudyRoadRun, WalkingByItselfTheRoadHasNoPoemStoneAndTheDoorStartsTheLesson) {
  // The same two arrows as in the test with the poem stone, plus the hidden button, both rows in a
  // single INSERT.
  const std::string extra =
      " INSERT INTO prefs (key, value) VALUES ('箭矢数量', '2'), ('路面上显示前进按钮_bool', 'False');";
  const Run a = Start("road-3-auto.script", extra);
  ASSERT_EQ(a.result.exitCode, 0) << a.result.output;
  // Here too the door's touch must precede OnLinkStart, and the landing must precede the
  // blackboard.
  ExpectInOrder(a.result.output,
                {"loaded scene 03识字模块", "点击了字入场", "auto控制", "碰到了",
                 "Flow: OnLinkStart (天)", "落地了", "Flow: GameBbWhite (天)"});
  EXPECT_EQ(a.result.output.find("Error"), std::string::npos) << a.result.output;
  const Run b = Start("road-3-auto.script", extra);
  ASSERT_EQ(b.result.exitCode, 0) << b.result.output;
  ExpectSame(a, b, {"a3-01-road", "a3-02-walk", "a3-03-door-reached", "a3-04-link"});
}

}  // namespace
