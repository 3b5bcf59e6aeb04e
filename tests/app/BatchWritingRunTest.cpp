// The batch writing review through the real executable: tests/fixtures/xxl/batch.script, entered
// from the home page with `--batch-writing 天龙人`. 天 with a wrong trace, then each stroke along
// its fruit row, the replay at the countdown, 天 again until the countdown runs out; 龙 (outside
// the pack) only logged; 人 skipped by "下一个"; back on the home page. A picture of each step;
// the frame statistics are written (the goals are measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(BatchWritingRun, TianTracedAndReplayedLongSkippedRenSkippedThenHome) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-xxl-batch-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --now 2026-12-30T09:00 --data '" + (dir / "data").string() +
      "' --scene 01首页面 --batch-writing 天龙人 --script '" +
      (zuvotest::kStudyFixtures / "xxl" / "batch.script").string() + "' --screenshot '" +
      (dir / "shots").string() + "' --frame-stats '" + (dir / "F.csv").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> steps = {"LoadSceneAsync: 03消消乐批量查看",
                                          "[XXLReviewControllerMono] 开始 [天龙人]",
                                          "[XXLReviewControllerMono] 题目[天] 还剩[龙人]",
                                          "[GameWritingXiaoXiaoLeMonoNew] 天 第1笔 错",
                                          "[GameWritingXiaoXiaoLeMonoNew] 天 第1笔 对",
                                          "[GameWritingXiaoXiaoLeMonoNew] 天 第2笔 对",
                                          "[GameWritingXiaoXiaoLeMonoNew] 天 第3笔 对",
                                          "[GameWritingXiaoXiaoLeMonoNew] 天 第4笔 对",
                                          "[FlowLineGameWriting] 倒计时：重写？",
                                          "[FlowLineGameWriting] 重写，第 1 次",
                                          "[XXLReviewControllerMono] 题目[天] 还剩[龙人]",
                                          "[GameWritingXiaoXiaoLeMonoNew] 天 第4笔 对",
                                          "[FlowLineGameWriting] 倒计时：再写？",
                                          "没有水果配置，跳过消消乐复习",
                                          "[XXLReviewControllerMono] 题目[人] 还剩[]",
                                          "[XXLReviewControllerMono] 下一个：跳过[人]",
                                          "LoadScene: 01首页面"};
  zuvotest::ExpectInOrder(run.output, steps);
  EXPECT_EQ(run.output.find("题目[龙]"), std::string::npos) << "龙 is only logged";
  EXPECT_EQ(run.output.find("Flow: "), std::string::npos) << "nothing goes to the lesson driver";
  for (const char* name : {"xxl-00-start", "xxl-01-hint", "xxl-02-mid-trace", "xxl-03-countdown",
                           "xxl-04-next-character", "xxl-05-home"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(name) + ".png"))) << name;
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
