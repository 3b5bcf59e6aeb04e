// The claw machine through the real executable: tests/fixtures/study/claw.script on its scene
// 抓娃娃机 over fresh data folders, twice: twenty balls settle and tiān is asked and heard; Space,
// Right held, Space: onto shuǐ, a wrong ball (held, loosened, let go; the claw rises to its
// start); Space over tiān, Space: held, "抓到了：tiān"; the same log and the same pictures both
// times. The frame statistics are written (the goals are measured, not asserted).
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

TEST(ClawRun, AWrongBallSlipsTheRightOneIsHeldAlikeTwice) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-claw-" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::vector<std::string> logs;
  std::vector<std::map<std::string, std::string>> shots;
  for (const char* side : {"first", "second"}) {
    SCOPED_TRACE(side);
    const fs::path folder = dir / side;
    fs::create_directories(folder);
    const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
        "--seed 1 --scene 抓娃娃机" +
        zuvotest::ScriptedRunArgs(folder, zuvotest::kStudyFixtures / "study" / "claw.script"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> steps = {
        "[GameOfClawManager] 放入小球 20",   "[GameOfClawManager] 题目[tiān]",
        "[ClawController] 状态[Moving]",     "[ClawController] 对准[shuǐ]",
        "[ClawController] 状态[Descending]", "[ClawController] 状态[Grabbing]",
        "[ClawController] 抓住[shuǐ] 错",    "[ClawController] 松开[shuǐ]",
        "[ClawController] 状态[Ascending]",  "[ClawController] 回到起点",
        "[ClawController] 状态[Idle]",       "[ClawController] 状态[Moving]",
        "[ClawController] 对准[tiān]",       "[ClawController] 状态[Descending]",
        "[ClawController] 抓到了：tiān"};
    zuvotest::ExpectInOrder(run.output, steps);
    EXPECT_EQ(run.output.find("(Clone)"), std::string::npos) << "copies keep their names";
    zuvotest::ExpectFrameStatsWritten(folder / "F.csv");
    logs.push_back(zuvotest::SteadyLog(run.output, folder));
    shots.push_back(zuvotest::NamedShots(folder));
  }
  zuvotest::ExpectPassesAlike(
      logs, shots,
      {"claw-00-settled.png", "claw-01-over-wrong.png", "claw-02-wrong-held.png",
       "claw-03-slipped.png", "claw-04-held.png"});
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
