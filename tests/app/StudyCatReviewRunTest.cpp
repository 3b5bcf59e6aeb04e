// The cat review through the real executable: tests/fixtures/study/review-cat.script on the cat
// screen over a data folder from lesson-data-prefs.sql with 本节课已学字 天地人. The cards come in
// turn, three catches (天 into its line), the bar at 1/3 and 2/3, a vine hit without loss, the
// exit and the driver's next link; a picture of each step. The frame statistics are written (the
// goals are measured, not asserted). review-chain.script goes on through the four quizzes after
// the cat (the train, the bubbles, the glasses show, the gift boxes, one miss each) to the
// recognise review, twice over two folders: the same log, the same pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCatFixtures = zuvotest::kStudyFixtures / "study";
const char* kReviewWords = "INSERT INTO prefs (key, value) VALUES ('本节课已学字', '天地人');";
using zuvotest::ExpectInOrder;

TEST(StudyCatReviewRun, CardsAWallThreeCatchesAndTheExit) {
  const fs::path dir =
      fs::temp_directory_path() / ("zuvo-cat-review-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "study/lesson-data-prefs.sql", kReviewWords);
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --scene 03小猫场景" +
      zuvotest::ScriptedRunArgs(dir, kCatFixtures / "review-cat.script"));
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
  ExpectInOrder(run.output, steps);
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

// A data folder (with a shots folder beside it) for the review runs: 本节课已学字 天地人.
fs::path ReviewFolder(const fs::path& dir) {
  zuvotest::MakeDataFolder(dir, "study/lesson-data-prefs.sql", kReviewWords);
  return dir;
}
TEST(StudyCatReviewRun, TheChainAfterTheCatPlaysTheFourQuizzesAlikeTwice) {
  const fs::path dir =
      fs::temp_directory_path() / ("zuvo-review-chain-" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::vector<std::string> logs;
  std::vector<std::map<std::string, std::string>> shots;
  for (const char* side : {"first", "second"}) {
    SCOPED_TRACE(side);
    const fs::path folder = ReviewFolder(dir / side);
    const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
        "--seed 1 --now 2026-12-30T09:00 --scene 03小猫场景" +
        zuvotest::ScriptedRunArgs(folder, kCatFixtures / "review-chain.script"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> steps = {
        "Flow: GameCat (天)",
        "[FlowLineGameCatMono] 小猫复习接住 地 3/3",
        "Flow: GameCat_Finish",
        "Flow: Mainline_DrivingTrain (天)",
        "[FlowLineDrivingTrainMono] 题目[天] 选项[",
        "[FlowLineDrivingTrainMono] 点击[地] 答案[天] 错",
        "[FlowLineDrivingTrainMono] 点击[天] 答案[天] 对",
        "[FlowLineDrivingTrainMono] 题目[地] 选项[",
        "[FlowLineDrivingTrainMono] 点击[地] 答案[地] 对",
        "[FlowLineDrivingTrainMono] 题目[人] 选项[",
        "[FlowLineDrivingTrainMono] 点击[人] 答案[人] 对",
        "[FlowLineDrivingTrainMono] 开走",
        "Flow: Mainline_DrivingTrain_Finish (天)",
        "Flow: StarBox_One",
        "Flow: Mainline_BubbleShooter (天)",
        "[泡泡龙] 题目[天]",
        "[泡泡龙] 判定[下] 错",
        "[泡泡龙] 判定[天] 对",
        "[泡泡龙] 题目[地]",
        "[泡泡龙] 判定[地] 对",
        "[泡泡龙] 题目[人]",
        "[泡泡龙] 判定[人] 对",
        "复习完成！",
        "Flow: Mainline_BubbleShooter_Finish (天)",
        "Flow: Mainline_AvatarWearingGlasses (天)",
        "[FlowLineAvatarWearingGlassesMono] 题目[天] 选项[",
        "[FlowLineAvatarWearingGlassesMono] 答错[上] 答案[天]",
        "[FlowLineAvatarWearingGlassesMono] 答对[天] 答案[天]",
        "[FlowLineAvatarWearingGlassesMono] 题目[地]",
        "[FlowLineAvatarWearingGlassesMono] 答对[地] 答案[地]",
        "[FlowLineAvatarWearingGlassesMono] 题目[人]",
        "[FlowLineAvatarWearingGlassesMono] 答对[人] 答案[人]",
        "Flow: Mainline_AvatarWearingGlasses_Finish (天)",
        "Flow: Mainline_GiftBox (天)",
        "[FlowLineOpenGiftBoxMono] 题目[天] 选项[",
        "[FlowLineOpenGiftBoxMono] 答错[大] 答案[天]",
        "[FlowLineOpenGiftBoxMono] 答对[天]",
        "[FlowLineOpenGiftBoxMono] 礼物飞出[天]",
        "[FlowLineOpenGiftBoxMono] 题目[地]",
        "[FlowLineOpenGiftBoxMono] 答对[地]",
        "[FlowLineOpenGiftBoxMono] 题目[人]",
        "[FlowLineOpenGiftBoxMono] 答对[人]",
        "复习完成！",
        "Flow: Mainline_GiftBox_Finish (天)",
        "Flow: Mainline_GameRecogInReview (天)"};
    ExpectInOrder(run.output, steps);
    for (const char* game : {"小火车", "泡泡龙", "动物眼镜秀", "惊喜开盲盒"})
      EXPECT_EQ(run.output.find(std::string("[FlowLinePlaceholderMono] ") + game),
                std::string::npos)
          << game << " is the real game";
    EXPECT_TRUE(fs::exists(folder / "F.csv"));
    logs.push_back(zuvotest::PinnedClockLog(run.output, folder));
    shots.push_back(zuvotest::NamedShots(folder));
  }
  zuvotest::ExpectPassesAlike(
      logs, shots,
      {"train-00-question.png", "train-01-miss.png", "train-02-off.png", "bubble-01-wrong.png",
       "glasses-01-miss.png", "gift-02-fly.png", "chain-after.png"});
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
