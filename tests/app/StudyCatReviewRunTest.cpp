// The cat review through the real executable: tests/fixtures/study/review-cat.script on the cat
// screen over a data folder from lesson-data-prefs.sql with 本节课已学字 天地人. The cards come in
// turn, three catches (天 into its line), the bar at 1/3 and 2/3, a vine hit without loss, the
// exit and the driver's next link; a picture of each step. The frame statistics are written (the
// goals are measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCatFixtures = ZUVO_SOURCE_DIR "/tests/fixtures/study";

TEST(StudyCatReviewRun, CardsAWallThreeCatchesAndTheExit) {
  const fs::path dir =
      fs::temp_directory_path() / ("zuvo-cat-review-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "shots");
  const std::string db = (dir / "data/prefs.db").string();
  const std::string make =
      "sqlite3 " + db + " < " + (kCatFixtures / "lesson-data-prefs.sql").string() +
      " > /dev/null && sqlite3 " + db +
      " \"INSERT INTO prefs (key, value) VALUES ('本节课已学字', '天地人');\"";
  ASSERT_EQ(std::system(make.c_str()), 0);
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --data '" + (dir / "data").string() + "' --scene 03小猫场景 --script '" +
      (kCatFixtures / "review-cat.script").string() + "' --screenshot '" +
      (dir / "shots").string() + "' --frame-stats '" + (dir / "F.csv").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> steps = {
      "Flow: GameCat (天)",
      "[FlowLineGameCatObstacleGenerator] 卡片 天",
      "[FlowLineGameCatObstacleGenerator] 卡片 地",
      "[FlowLineGameCatMono] 接到卡片 天",
      "[FlowLineGameCatMono] 读 t",
      "[FlowLineGameCatMono] 读 i",
      "[FlowLineGameCatMono] 读 ān",
      "[FlowLineGameCatMono] 读 天",
      "[FlowLineGameCatMono] 诗句 咏鹅=1",
      "[FlowLineGameCatMono] 小猫复习接住 天 1/3",
      "[FlowLineGameCatObstacleGenerator] 卡片 人",
      "[FlowLineGameCatMono] 接到卡片 人",
      "[FlowLineGameCatMono] 小猫复习接住 人 2/3",
      "[FlowLineGameCatOnCat] 撞墙",
      "[FlowLineGameCatOnCat] 落地",
      "[FlowLineGameCatMono] 接到卡片 地",
      "[FlowLineGameCatMono] 小猫复习接住 地 3/3",
      "Flow: GameCat_Finish",
      "Flow: Mainline_DrivingTrain"};
  size_t at = 0;
  for (const std::string& step : steps) {
    const size_t found = run.output.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n"
                                        << run.output;
    at = found + step.size();
  }
  // The wall cost nothing: 地 was caught once, after it, as the third of three.
  EXPECT_EQ(run.output.find("[FlowLineGameCatMono] 接到卡片 地"),
            run.output.rfind("[FlowLineGameCatMono] 接到卡片 地"));
  EXPECT_EQ(run.output.find("[FlowLinePlaceholderMono] 小猫复习"), std::string::npos)
      << "the cat review is the real game";
  for (const char* name : {"cat-00-start", "cat-01-card", "cat-02-caught", "cat-03-line",
                           "cat-04-bar", "cat-05-wall", "cat-06-exit", "cat-07-after"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(name) + ".png"))) << name;
  EXPECT_TRUE(fs::exists(dir / "F.csv"));
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
