// The stroke test screen through the real executable, twice: tests/fixtures/study/
// stroke-test.script on Z-笔画测试 over a data folder from strokes-data-prefs.sql (人 current,
// no-trace mode off). 卬's four strokes are one group; the demonstration writes them and the pass
// ends ("Do it again."); in the next pass 竖 traced backwards does nothing and traced forwards is
// written (its name heard before the demonstration's first stroke); 下一组 ends that pass; 返回
// goes home with 人 stored and no-trace mode off, and the copy writing never reported. Both runs
// write the same log and the same pictures; the frame statistics are written.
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

TEST(StrokeTestSceneRun, AngIsDemonstratedTracedMovedOnAndLeftAsItWasTwiceAlike) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-stroke-test-" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::vector<std::string> logs;
  std::vector<std::map<std::string, std::string>> shots;
  for (const char* side : {"first", "second"}) {
    SCOPED_TRACE(side);
    const fs::path folder = dir / side;
    zuvotest::MakeDataFolder(folder, "study/strokes-data-prefs.sql");
    const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
        "--seed 1 --now 2026-12-30T09:00 --scene Z-笔画测试" +
        zuvotest::ScriptedRunArgs(folder,
                                  zuvotest::kStudyFixtures / "study" / "stroke-test.script"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string group = "[TestSceneForWriting] 本组笔画：撇、竖提、横折钩、竖";
    const std::vector<std::string> steps = {group,
                                            "[FlowLineGameWriting] 笔画：撇",
                                            "[FlowLineGameWriting] 笔画：竖提",
                                            "[FlowLineGameWriting] 笔画：横折钩",
                                            "[FlowLineGameWriting] 笔画：竖",
                                            "ZZX_EndOfGame",
                                            "Do it again.",
                                            group,
                                            "[FlowLineGameWriting] 笔画：竖",
                                            "[FlowLineGameWriting] 笔画：撇",
                                            "[TestSceneForWriting] 下一组",
                                            "Do it again.",
                                            "LoadSceneAsync: 01首页面",
                                            "[TestSceneForWriting] 离开：当前字 人 无痕模式 关"};
    zuvotest::ExpectInOrder(run.output, steps);
    EXPECT_EQ(run.output.find("Flow: GameWritingZhaoZheXie_Finish"), std::string::npos)
        << "the copy writing never reports here";
    EXPECT_EQ(zuvotest::StoredPref(folder, "当前字"), "人");
    zuvotest::ExpectFrameStatsWritten(folder / "F.csv");
    logs.push_back(zuvotest::PinnedClockLog(run.output, folder));
    shots.push_back(zuvotest::NamedShots(folder));
  }
  zuvotest::ExpectPassesAlike(
      logs, shots,
      {"stroke-test-00-group.png", "stroke-test-01-demo.png", "stroke-test-02-backwards.png",
       "stroke-test-03-traced.png", "stroke-test-04-next.png", "stroke-test-05-home.png"});
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
