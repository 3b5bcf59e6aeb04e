// The review chain from the home page through the real executable: tests/fixtures/review/chain.script
// on a data folder from chain-data-prefs.sql (the lesson of 人 stopped at its end) with the test
// device's settings, so the log console's "跳过该环节" passes the games before the bridge. The
// bridge (a wrong drum into the hole), the fruits (two characters by cuts, one by its dial), the
// challenge (a miss, a point to the grown-up, the child ahead), the story, the dog screen and the
// dog (a miss in each part), the end box; no placeholder stands in for the four; the dog's two
// misses end "易错字". The pictures and the frame statistics are written (the goals are
// measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(ReviewChainRun, FromTheHomePageThroughTheBridgeFruitsChallengeAndDog) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-chain-home-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "review/chain-data-prefs.sql");
  std::ofstream(dir / "data" / "settings.json") << R"({"test_device_marker": "desk"})";
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --data '" + (dir / "data").string() + "' --scene 01首页面 --script '" +
      (zuvotest::kStudyFixtures / "review" / "chain.script").string() + "' --screenshot '" +
      (dir / "shots").string() + "' --frame-stats '" + (dir / "F.csv").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> steps = {
      "Flow: CurrentWordFinish (人)",
      "Flow: GameCat",
      "Flow: Mainline_DrivingTrain",
      "Flow: Mainline_BubbleShooter",
      "Flow: Mainline_AvatarWearingGlasses",
      "Flow: Mainline_GiftBox",
      "Flow: Mainline_GameRecogInReview",
      "[FlowLineRecogWordMono] 复习字[天地人]",
      "[FlowLineRecogWordMono] 答错[小] 答案[天]",
      "[FlowLineRecogWordMono] 掉进洞[小]",
      "[FlowLineRecogWordMono] 慢动作组词[小]",
      "[FlowLineRecogWordMono] 慢动作结束[小]",
      "[FlowLineRecogWordMono] 答对[天]",
      "[FlowLineRecogWordMono] 答对[地]",
      "[FlowLineRecogWordMono] 答对[人]",
      "Flow: Mainline_GameRecogInReview_Finish",
      "Flow: StarBox_Two",
      "Flow: Mainline_GameCutFruitInReview",
      "[FlowLineCutFruitMono] 揭示[tiān] 切开",
      "[FlowLineCutFruitMono] 时间到[地]",
      "[FlowLineCutFruitMono] 揭示[dì] 自动",
      "[FlowLineCutFruitMono] 揭示[rén] 切开",
      "[FlowLineCutFruitMono] 结束",
      "Flow: Mainline_GameCutFruitInReview_Finish",
      "不玩写字消消乐",
      "Flow: MainLine_ChallengeTogether",
      "[FlowLineChallengeTogetherMono] 答错[上] 答案[天] 左",
      "[FlowLineChallengeTogetherMono] 答对[天] 右 比分[0:1]",
      "[FlowLineChallengeTogetherMono] 答对[地] 左 比分[1:1]",
      "[FlowLineChallengeTogetherMono] 答对[人] 左 比分[2:1]",
      "[FlowLineChallengeTogetherMono] 结束 比分[2:1] 孩子领先",
      "Flow: MainLine_ChallengeTogether_Finish",
      "Flow: StarBox_Three",
      "Flow: Mainline_AfterThreePartsInReview",
      "LoadSceneAsync: 03小狗场景",
      "Flow: GameXiaoFuXi",
      "[Game_dog] 点击[大] 答案[天] 错",
      "[Game_dog] 点击[人] 答案[人] 对",
      "[Game_dog] 开始 认字辨音",
      "[Game_dog] 点击[中] 答案[天] 错",
      "[Game_dog] 小狗吃饭",
      "Flow: GameXiaoFuXi_Finish",
      "Flow: Mainline_AfterXFX",
      "Flow: Mainline_AfteCurrentRoundStudy",
      "Flow: Mainline_ThreePartsOfLearnWords"};
  zuvotest::ExpectInOrder(run.output, steps);
  // 天 and 人 are built by cuts alone, 地 by its dial alone.
  for (const char* item : {"[t] 切开", "[i] 切开", "[ān] 切开", "[r] 切开", "[én] 切开",
                           "[d] 自动", "[ì] 自动"})
    EXPECT_NE(run.output.find(std::string("[FlowLineCutFruitMono] 揭示") + item), std::string::npos)
        << item;
  for (const char* game : {"桥上认字复习", "切水果复习", "挑战赛复习", "小复习"})
    EXPECT_EQ(run.output.find(std::string("[FlowLinePlaceholderMono] ") + game), std::string::npos)
        << game << " is the real game";
  // The dog's misses, one a part, are the last stored as error-prone.
  EXPECT_TRUE(zuvotest::StoredPref(dir, "易错字").ends_with("大中"))
      << zuvotest::StoredPref(dir, "易错字");
  for (const char* name :
       {"bridge-01-balloons", "bridge-02-slow-motion", "fruit-00-fruits-and-trail",
        "fruit-01-revealed", "fruit-02-dial-leaving", "challenge-00-both-boards-marked",
        "dog-dish-served", "dog-part-two", "dog-eating", "chain-01-end-box"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(name) + ".png"))) << name;
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
