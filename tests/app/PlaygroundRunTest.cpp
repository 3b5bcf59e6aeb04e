// The playground's ancient-to-modern cards through the real executable, from the scene 02游乐场
// over a data folder from tests/fixtures/features/playground-prefs.sql: page 1 of 19, the
// switches on, 天 turned with its animation page, the wheel turned once round and let go, the
// frames run to the modern form with 天's sentence and subtitle, back to the list, 星 (no
// stages) only turned, the next page, back twice to the home page. The log in order, the
// pictures, the stored card, and the frame statistics (written; the goals are measured, not
// asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(PlaygroundRun, ACardTurnsItsWheelStepsTheFramesAndTheSentenceIsRead) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-playground-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "features/playground-prefs.sql");
  const std::string args =
      "--seed 1 --scene 02游乐场" +
      zuvotest::ScriptedRunArgs(dir, zuvotest::kStudyFixtures / "features" / "playground.script");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(args);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  zuvotest::ExpectInOrder(
      run.output,
      {"[Playground] 游戏：游乐场-古变今卡片",
       "[Playground] 古变今页：1 / 19：天日月星木水火土山岳泉原石田川州沙春",
       "[Playground] 古变今提示音开始", "[Playground] 开关：动画 开", "[Playground] 开关：声音 开",
       "[Playground] 古变今动画页：天 3帧", "[Playground] RudderDown", "[Playground] TurnClockwise",
       "[Playground] 古变今帧：1", "[Playground] RudderUp", "[Playground] 古变今到今字：天",
       "[Playground] 古变今句：天", "[Playground] 古今并排：天", "[Playground] 古变今播放完：天",
       "[Playground] 返回古变今列表", "[Playground] 没有古变今图：星",
       "[Playground] 古变今页：2 / 19", "[Playground] 返回古变今列表", "LoadSceneAsync: 01首页面"});
  // Once round at 23.5 degrees a step: fifteen steps.
  size_t steps = 0;
  for (size_t at = run.output.find("[Playground] TurnClockwise"); at != std::string::npos;
       at = run.output.find("[Playground] TurnClockwise", at + 1))
    ++steps;
  EXPECT_EQ(steps, 15u);
  EXPECT_EQ(run.output.find("TurnAntiClockwise"), std::string::npos);
  EXPECT_EQ(run.output.find("[Playground] 没有古变今卡片模板"), std::string::npos);
  EXPECT_EQ(run.output.find("[Playground] 无场景组件"), std::string::npos);
  EXPECT_EQ(zuvotest::StoredPref(dir, "折叠菜单_选中卡片"), "星");
  int shots = 0;
  for (const auto& [name, bytes] : zuvotest::NamedShots(dir))
    if (name.rfind("playground-", 0) == 0 && !bytes.empty()) ++shots;
  EXPECT_EQ(shots, 6);
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
