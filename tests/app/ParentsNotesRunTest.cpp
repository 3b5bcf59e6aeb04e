// The parents' booklet and the feature showcase through the real executable: a first launch
// (tests/fixtures/s4a-boot.script: the booklet's first showing, kept without the gate), then
// tests/fixtures/features/parents.script on the folder it left: the booklet from the parents'
// area (加, 完成, the gate cancelled, the settings back at 4), the showcase from the medals wall
// (card 0, a tap on card 1 steps forward, closed) and from the contact tab (card 6). The log in
// order, the stored values, the pictures and the frame statistics (written; the goals are
// measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(ParentsNotesRun, TheBookletsGateWritesTheSettingsBackAndTheShowcaseOpensAtItsCards) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-parents-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const zuvotest::ZuvoRun first =
      zuvotest::RunZuvo("--seed 1 --data '" + (dir / "data").string() + "' --script '" +
                        (zuvotest::kStudyFixtures / "s4a-boot.script").string() +
                        "' --screenshot '" + (dir / "first").string() + "'");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(zuvotest::StoredPref(dir, "每节课学几个字"), "4");

  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1" +
      zuvotest::ScriptedRunArgs(dir, zuvotest::kStudyFixtures / "features" / "parents.script"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  zuvotest::ExpectInOrder(
      run.output,
      {"[古典模式] 首页初始化完成", "[HomePage] 首页初始化完成",
       "[HomePage] 用户点击头像，跳转家长界面", "[DialogueBoxOnParentControl] 家长验证通过",
       "02家长界面 加载完成", "[ParentsNotes] 家长没有确认，改动还原", "什么都没改，直接退出",
       "[Showcase] 功能卡片：8张，从第0张开始", "[Showcase] 点第1张：向前一张",
       "[Showcase] 居中：第1张", "[Showcase] 功能卡片：8张，从第6张开始"});
  EXPECT_EQ(run.output.find("第一次展示"), std::string::npos) << "shown before: the gate asks";
  EXPECT_EQ(run.output.find("修改了"), std::string::npos) << "the gate was cancelled";
  EXPECT_EQ(run.output.find("（这个页面还在制作中）"), std::string::npos);
  EXPECT_EQ(zuvotest::StoredPref(dir, "每节课学几个字"), "4");
  EXPECT_EQ(zuvotest::StoredPref(dir, "阅后即焚"), "家长必读，");
  int shots = 0;
  for (const auto& [name, bytes] : zuvotest::NamedShots(dir))
    if (name.rfind("parents-", 0) == 0 && !bytes.empty()) ++shots;
  EXPECT_EQ(shots, 9);
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
