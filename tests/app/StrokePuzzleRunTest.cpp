// The stroke puzzle through the real executable, twice: tests/fixtures/study/pinbihua.script on
// its developer scene Z-拼笔画 over a data folder from strokes-data-prefs.sql (人 current). A
// press beside the button fills nothing; held one second and released, the first stroke keeps
// eight events of fill and no name is heard; held on, the lightning is made once, 撇 and then 捺
// are heard, the puzzle grows and is removed; 返回 goes home. Both runs write the same log and the
// same pictures; the frame statistics are written (the goals are measured, not asserted).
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

TEST(StrokePuzzleRun, HeldTheButtonFillsTheStrokesNamesThemAndThePuzzleGrowsAndGoesTwiceAlike) {
  const fs::path dir =
      fs::temp_directory_path() / ("zuvo-stroke-puzzle-" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::vector<std::string> logs;
  std::vector<std::map<std::string, std::string>> shots;
  for (const char* side : {"first", "second"}) {
    SCOPED_TRACE(side);
    const fs::path folder = dir / side;
    zuvotest::MakeDataFolder(folder, "study/strokes-data-prefs.sql");
    const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
        "--seed 1 --now 2026-12-30T09:00 --scene Z-拼笔画" +
        zuvotest::ScriptedRunArgs(folder, zuvotest::kStudyFixtures / "study" / "pinbihua.script"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> steps = {"[GameWritingPinBiHuaMono] 题目[人]",
                                            "[GameWritingPinBiHuaMono] 闪电",
                                            "[GameWritingPinBiHuaMono] 松开 笔画[1] 填充[0.64]",
                                            "[FlowLineGameWriting] 笔画：撇",
                                            "[FlowLineGameWriting] 笔画：捺",
                                            "[GameWritingPinBiHuaMono] PBH_AfterTheLastStroke",
                                            "[GameWritingPinBiHuaMono] PBH_EndOfGame",
                                            "LoadSceneAsync: 01首页面"};
    zuvotest::ExpectInOrder(run.output, steps);
    const size_t released = run.output.find("松开 笔画[1]");
    ASSERT_NE(released, std::string::npos);
    EXPECT_EQ(run.output.find("[FlowLineGameWriting] 笔画："),
              run.output.find("[FlowLineGameWriting] 笔画：撇"))
        << "no name before the first stroke is full";
    EXPECT_GT(run.output.find("笔画：撇"), released);
    EXPECT_EQ(run.output.find("[GameWritingPinBiHuaMono] 闪电"),
              run.output.rfind("[GameWritingPinBiHuaMono] 闪电"))
        << "one lightning";
    EXPECT_EQ(run.output.find("[FlowLinePlaceholderMono] 拼笔画"), std::string::npos);
    zuvotest::ExpectFrameStatsWritten(folder / "F.csv");
    logs.push_back(zuvotest::PinnedClockLog(run.output, folder));
    shots.push_back(zuvotest::NamedShots(folder));
  }
  zuvotest::ExpectPassesAlike(
      logs, shots,
      {"pinbihua-00-board.png", "pinbihua-01-released.png", "pinbihua-02-lightning.png",
       "pinbihua-03-growth.png", "pinbihua-04-gone.png"});
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
