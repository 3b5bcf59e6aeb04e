// The caterpillar through the real executable: tests/fixtures/study/worm.script on its carrier
// scene 测试场景-毛毛虫 over a data folder from worm-data-prefs.sql (你 current). The radical
// brick, the jump that breaks it, the game and its first ring, a distractor pressed, an unfed
// release, 他们休 eaten, the countdown picked at half and run again, the cocoon with 单人旁, its
// tap, the ring and the character walking on; a picture of each step. The frame statistics are
// written (the goals are measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(WormRun, TheBrickTheFieldEatenTheCocoonAndTheRing) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-worm-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "study/worm-data-prefs.sql", "");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --data '" + (dir / "data").string() + "' --scene 测试场景-毛毛虫 --script '" +
      (zuvotest::kStudyFixtures / "study" / "worm.script").string() + "' --screenshot '" +
      (dir / "shots").string() + "' --frame-stats '" + (dir / "F.csv").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> steps = {
      "[FlowLineStudySceneMono] 偏旁砖块[单人旁]",
      "[FlowLineGameWormMono] 题目[你] 偏旁[单人旁] 字卡[他,们,休] 混淆[衔,往]",
      "[FlowLineGameWormMono] 第1圈[你他们休]",
      "[FlowLineGameWormMono] 点击[衔混淆]",
      "[FlowLineGameWormMono] 松手，还没吃到字卡",
      "[FlowLineGameWormMono] 吃掉[他] 身体[你他]",
      "[FlowLineGameWormMono] 吃掉[们] 身体[你他们]",
      "[FlowLineGameWormMono] 吃掉[休] 身体[你他们休]",
      "[FlowLineGameWormMono] 字卡吃完啦~",
      "[FlowLineGameWormMono] 松手了，进入倒计时",
      "[FlowLineGameWormMono] 重新倒计时",
      "[FlowLineGameWormMono] 松手了，进入倒计时",
      "[FlowLineGameWormMono] 3f倒计时结束",
      "[FlowLineGameWormMono] 作茧自缚[单人旁]",
      "[FlowLineGameWormMono] 破茧[单人旁]",
      "[FlowLineGameWormMono] 第1圈[你他们休]",
      "[FlowLineGameWormMono] 角色继续前进"};
  zuvotest::ExpectInOrder(run.output, steps);
  EXPECT_EQ(run.output.find("[FlowLinePlaceholderMono]"), std::string::npos)
      << "the caterpillar is the real game";
  for (const char* name :
       {"worm-00-brick", "worm-01-jump", "worm-02-broken", "worm-03-ring", "worm-04-shake",
        "worm-05-unfed", "worm-06-drag", "worm-07-eaten", "worm-08-countdown", "worm-09-again",
        "worm-10-cocoon", "worm-11-ready", "worm-12-ring", "worm-13-walks-on"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(name) + ".png"))) << name;
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
