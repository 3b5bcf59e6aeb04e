// The whack-a-mole review through the real executable, opened at its lesson step on the cat
// screen over fresh data (whose review characters are the fallback 你我他):
// tests/fixtures/mole/hits.script (a distractor hit, then 你, 我, 他 right, "全部答对！", the
// report and the train) and tests/fixtures/mole/timeout.script (no hit: "时间到！" after 30 s and
// the report). The log lines in order, the pictures and the frame statistics (measured, not
// asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

struct MoleRun {
  const char* script;
  std::vector<std::string> steps;
  std::vector<const char*> shots;
  std::vector<std::string> absent;
};

class WhackAMoleRun : public ::testing::TestWithParam<MoleRun> {};

TEST_P(WhackAMoleRun, PlaysOnFreshDataAndReportsItsFinishOnce) {
  const MoleRun& r = GetParam();
  const fs::path dir = fs::temp_directory_path() /
                       ("zuvo-mole-" + std::string(r.script) + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --data '" + (dir / "data").string() +
      "' --scene 03小猫场景 --start-link MainLine_WhackAMole --script '" +
      (zuvotest::kStudyFixtures / "mole" / (std::string(r.script) + ".script")).string() +
      "' --screenshot '" + (dir / "shots").string() + "' --frame-stats '" +
      (dir / "F.csv").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  zuvotest::ExpectInOrder(run.output, r.steps);
  EXPECT_EQ(run.output.find("[FlowLinePlaceholderMono] 打地鼠"), std::string::npos)
      << "the real game, not its placeholder";
  for (const std::string& line : r.absent)
    EXPECT_EQ(run.output.find(line), std::string::npos) << line;
  size_t finishes = 0;
  for (size_t at = 0;
       (at = run.output.find("Flow: MainLine_WhackAMole_Finish", at)) != std::string::npos; ++at)
    ++finishes;
  EXPECT_EQ(finishes, 1u);
  for (const char* name : r.shots)
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(name) + ".png"))) << name;
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WhackAMoleRun,
    ::testing::Values(
        MoleRun{
            "hits",
            {"[StudyStartLink] the study scene starts at MainLine_WhackAMole",
             "Flow: MainLine_WhackAMole", "[MoleController] 开始[你我他] 时间[30]",
             "[MoleController] 题目[你] 干扰[地]", "[MoleController] 答错[地] 答案[你]",
             "[MoleController] 题目[你]", "[MoleController] 答对[你]", "[MoleController] 题目[我]",
             "[MoleController] 答对[我]", "[MoleController] 题目[他]", "[MoleController] 答对[他]",
             "[MoleController] 全部答对 得分[3]", "Flow: MainLine_WhackAMole_Finish",
             "Flow: Mainline_DrivingTrain"},
            {"mole-01-group", "mole-02-hit", "mole-03-notice"},
            {}},
        MoleRun{"timeout",
                {"Flow: MainLine_WhackAMole", "[MoleController] 开始[你我他] 时间[30]",
                 "[MoleController] 题目[你]", "[MoleController] 时间到 得分[0] 历时[30.0秒]",
                 "Flow: MainLine_WhackAMole_Finish", "Flow: Mainline_DrivingTrain"},
                {"mole-timeout-notice"},
                {"[MoleController] 答", "[MoleController] 打中", "[MoleController] 题目[我]"}}),
    [](const ::testing::TestParamInfo<MoleRun>& info) { return std::string(info.param.script); });

}  // namespace
