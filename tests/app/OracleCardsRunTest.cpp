// The oracle-bone cards through the real executable, from the home page's 甲骨文 over a data
// folder from tests/fixtures/features/oracle-prefs.sql: screen 1 of 75, 天's pair turned, joined
// and read, then dissolved, 月's pair, the reading type 字 and its tip, the next screen and the
// way home. The log in order, the pictures, the stored screen and reading type, a second run
// opening at the stored screen, and the frame statistics (written; the goals are measured, not
// asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(OracleCardsRun, APairTurnsJoinsReadsAndDissolvesAndTheScreenIsKept) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-oracle-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "features/oracle-prefs.sql");
  const std::string args = "--seed 1" + zuvotest::ScriptedRunArgs(
                                            dir, zuvotest::kStudyFixtures / "features" /
                                                     "oracle.script");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(args);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  zuvotest::ExpectInOrder(run.output, {"LoadSceneAsync: 02特色功能",
                                       "[Features] 页面：甲骨文卡片",
                                       "[Oracle] 屏幕：1 / 75：天日月星|",
                                       "[Oracle] 翻开：天",
                                       "[Oracle] 点读：天 句",
                                       "[Oracle] 消失：天",
                                       "[Oracle] 翻开：月",
                                       "[Oracle] 点读：月 句",
                                       "[Oracle] 提示：点击字卡，读单字音频",
                                       "[Oracle] 屏幕：2 / 75：木水火土|",
                                       "LoadSceneAsync: 01首页面"});
  EXPECT_EQ(run.output.find("[Features] 没有页面模板"), std::string::npos);
  EXPECT_EQ(run.output.find("[Oracle] 没有古变今的缩略图"), std::string::npos);
  EXPECT_EQ(zuvotest::StoredPref(dir, "甲骨文的页码_int"), "1");
  EXPECT_EQ(zuvotest::StoredPref(dir, "甲骨文的点读音频类型"), "字");
  int shots = 0;
  for (const auto& [name, bytes] : zuvotest::NamedShots(dir))
    if (name.rfind("oracle-", 0) == 0 && !bytes.empty()) ++shots;
  EXPECT_EQ(shots, 8);
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");

  // A second run over the same folder opens at the stored screen.
  const zuvotest::ZuvoRun again = zuvotest::RunZuvo(
      "--seed 1" + zuvotest::ScriptedRunArgs(
                       dir, zuvotest::kStudyFixtures / "features" / "oracle-again.script"));
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_NE(again.output.find("[Oracle] 屏幕：2 / 75"), std::string::npos);
  EXPECT_EQ(again.output.find("[Oracle] 屏幕：1 / 75"), std::string::npos);
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
