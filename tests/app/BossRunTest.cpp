// The poem boss level through the real executable: tests/fixtures/study/boss.script on its scene
// 大关卡 over a data folder from boss-data-prefs.sql (the poem 忆江南), twice over two folders:
// five rows with line 0 heard, 好 touched first (nothing), 江 南 好 by one stroke (held at the
// rim), the fly-in, each later line, the plate dissolving, the idea typed over its narration,
// OnLeavePage once and home; the same log and the same pictures both times. The frame statistics
// are written (the goals are measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(BossRun, YiJiangNanLineByLineThenTheScrollAlikeTwice) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-boss-" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::vector<std::string> logs;
  std::vector<std::map<std::string, std::string>> shots;
  for (const char* side : {"first", "second"}) {
    SCOPED_TRACE(side);
    const fs::path folder = dir / side;
    zuvotest::MakeDataFolder(folder, "study/boss-data-prefs.sql");
    const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
        "--seed 1 --scene 大关卡" +
        zuvotest::ScriptedRunArgs(folder, zuvotest::kStudyFixtures / "study" / "boss.script"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> steps = {
        "[GameBoss] 诗[忆江南] 行[江南好/风景旧曾谙/日出江花红胜火/春来江水绿如蓝/能不忆江南]",
        "[GameBoss] 朗读第0行[01]",
        "[GameBoss] 题目[江南好]",
        "[GameBoss] 连上[南] 2/3",
        "[GameBoss] 连上[好] 3/3",
        "[GameBoss] 一行连完[江南好]",
        "[GameBoss] 飞入[江南好] 音[2 1 0]",
        "[GameBoss] 朗读第1行[02]",
        "[GameBoss] 一行连完[风景旧曾谙]",
        "[GameBoss] 一行连完[日出江花红胜火]",
        "[GameBoss] 一行连完[春来江水绿如蓝]",
        "[GameBoss] 朗读第4行[05]",
        "[GameBoss] 一行连完[能不忆江南]",
        "[GameBoss] 盘子消散",
        "[GameBossScrollControl] 中心思想[这首词写了江南",
        "[GameBossScrollControl] 打字完成",
        "[GameBoss] OnLeavePage",
        "[GameBossCarrier] 大关卡结束，回首页"};
    zuvotest::ExpectInOrder(run.output, steps);
    EXPECT_EQ(run.output.find("[GameBoss] 连上[好] 2/3"), std::string::npos)
        << "好 touched first links nothing";
    EXPECT_EQ(run.output.find("[GameBoss] OnLeavePage"), run.output.rfind("[GameBoss] OnLeavePage"))
        << "once";
    zuvotest::ExpectFrameStatsWritten(folder / "F.csv");
    logs.push_back(zuvotest::SteadyLog(run.output, folder));
    shots.push_back(zuvotest::NamedShots(folder));
  }
  zuvotest::ExpectPassesAlike(
      logs, shots,
      {"boss-00-plate.png", "boss-01-first-touch.png", "boss-02-held-at-rim.png",
       "boss-03-fly-in.png", "boss-04-line-1.png", "boss-07-line-4.png", "boss-08-dissolving.png",
       "boss-09-typing.png", "boss-10-typed.png"});
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
