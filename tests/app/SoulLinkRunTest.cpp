// The radical ring through the real executable: tests/fixtures/ring/ring.script on its carrier
// scene 测试场景-偏旁魂环 over a data folder from ring-data-prefs.sql (天你 learned, 他 current).
// 你 with 单人旁 among three; the wrong 双人旁 dropped on the centre (its characters out and back,
// home, gone); 单人旁 out, released, back, then dropped: right, and the report once its voice is
// over; a picture of the arc, the rings and the drop. The frame statistics are written (the goals
// are measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(SoulLinkRun, AWrongRadicalGoesHomeTheRightOneOutBackAndDroppedEndsTheLink) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-soul-link-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "ring/ring-data-prefs.sql");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --data '" + (dir / "data").string() + "' --scene 测试场景-偏旁魂环 --script '" +
      (zuvotest::kStudyFixtures / "ring" / "ring.script").string() + "' --screenshot '" +
      (dir / "shots").string() + "' --frame-stats '" + (dir / "F.csv").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> steps = {"[FlowLineSoulLinkMono] 题目[你] 偏旁[",
                                          "单人旁",
                                          "] 答案[单人旁]",
                                          "[FlowLineSoulLinkMono] 拿起[双人旁]",
                                          "[FlowLineSoulLinkMono] 出环[双人旁] 很往",
                                          "[FlowLineSoulLinkMono] 答错[双人旁] 答案[单人旁]",
                                          "[FlowLineSoulLinkMono] 回到偏旁[双人旁] 很往",
                                          "[FlowLineSoulLinkMono] 回到原处[双人旁]",
                                          "[FlowLineSoulLinkMono] 拿起[单人旁]",
                                          "[FlowLineSoulLinkMono] 出环[单人旁] 你他们休",
                                          "[FlowLineSoulLinkMono] 放下[单人旁]",
                                          "[FlowLineSoulLinkMono] 回到偏旁[单人旁] 你他们休",
                                          "[FlowLineSoulLinkMono] 放下[单人旁]",
                                          "[FlowLineSoulLinkMono] 答对[单人旁]",
                                          "[FlowLineSoulLinkMono] 旁白结束，完成",
                                          "Flow: GameSoulLink_Finish"};
  zuvotest::ExpectInOrder(run.output, steps);
  for (const char* name : {"ring-00-arc", "ring-01-rings", "ring-02-drop"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(name) + ".png"))) << name;
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
