// The pinyin page through the real executable, from the home page's 拼读 over a data folder from
// tests/fixtures/features/pinyin-prefs.sql: the blending practice on 天 (a wrong tap, the three
// parts filled, the read-out, 地 next, previous back to 天), the finals with four tones, automatic
// reading, the whole syllables' explanation and the way home. The log in order, the pictures, the
// stored progress and the frame statistics (written; the goals are measured, not asserted); a
// second run over the same folder opens the practice on the stored 地.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(PinyinPageRun, ThePracticeFillsAnEquationMovesOnAndKeepsItsProgress) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-pinyin-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "features/pinyin-prefs.sql");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1" + zuvotest::ScriptedRunArgs(
                       dir, zuvotest::kStudyFixtures / "features" / "pinyin.script"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  zuvotest::ExpectInOrder(run.output, {"LoadSceneAsync: 02特色功能",
                                       "[Features] 页面：学拼音",
                                       "[Pinyin] 标签页：拼读练习",
                                       "[Pinyin] 拼读练习：t + i + ān = tiān 天",
                                       "[Pinyin] 拼读练习选项：声母 t",
                                       "[Pinyin] 拼读练习：错 p",
                                       "[Pinyin] 拼读练习：对 t",
                                       "[Pinyin] 拼读练习选项：韵母 i",
                                       "[Pinyin] 拼读练习：对 i",
                                       "[Pinyin] 拼读练习：对 ān",
                                       "[Pinyin] 拼读练习完成：天",
                                       "[Pinyin] 拼读练习朗读：天",
                                       "[Pinyin] 拼读练习：d + ì = dì 地",
                                       "[Pinyin] 拼读练习：t + i + ān = tiān 天",
                                       "[Pinyin] 标签页：韵母",
                                       "[Pinyin] 标签页：整体认读音节",
                                       "LoadSceneAsync: 01首页面"});
  EXPECT_EQ(run.output.find("[Features] 没有页面模板"), std::string::npos);
  EXPECT_EQ(run.output.find("的拼音"), std::string::npos) << "every character has its pinyin";
  EXPECT_EQ(zuvotest::StoredPref(dir, "拼读练习进度字"), "地");
  int shots = 0;
  for (const auto& [name, bytes] : zuvotest::NamedShots(dir))
    if (name.rfind("pinyin-", 0) == 0 && !bytes.empty()) ++shots;
  EXPECT_EQ(shots, 10);
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");

  // A second run over the same folder opens on the stored progress, later than 天.
  const zuvotest::ZuvoRun again = zuvotest::RunZuvo(
      "--seed 1" + zuvotest::ScriptedRunArgs(
                       dir, zuvotest::kStudyFixtures / "features" / "pinyin-again.script"));
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_NE(again.output.find("[Pinyin] 拼读练习：d + ì = dì 地"), std::string::npos);
  EXPECT_EQ(again.output.find("[Pinyin] 拼读练习：t + i + ān = tiān 天"), std::string::npos);
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
