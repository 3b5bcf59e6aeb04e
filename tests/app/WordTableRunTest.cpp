// The character table through the real executable, from the home page's 词条 over a data folder
// from tests/fixtures/features/table-prefs.sql, with the scripted microphone hearing
// tests/fixtures/shared/跟读.wav: the first page and its title, the whole line of 天, its words,
// a recording asked for and made, played, paused and played again, the next page (stored for the
// grade), the hard-only view and the way home. The log in order, the pictures, the stored page
// and the frame statistics (written; the goals are measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(WordTableRun, TheTableReadsALineRecordsItAndNarrowsToTheHardCharacters) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-table-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "features/table-prefs.sql");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --mic " + (zuvotest::kStudyFixtures / "shared" / "跟读.wav").string() +
      zuvotest::ScriptedRunArgs(dir, zuvotest::kStudyFixtures / "features" / "table.script"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  zuvotest::ExpectInOrder(run.output, {"LoadSceneAsync: 02特色功能",
                                       "[Features] 页面：预制体-词条",
                                       "[WordTable] 1 / 12：天地人你我 《识字课》一年级（上）",
                                       "[WordTable] 播放 t0 i0 an1 天词",
                                       "[WordTable] 播放 天词",
                                       "权限请求已发起，请重新点击录音按钮",
                                       "开始录音UI更新",
                                       "录音已停止",
                                       "重播录音",
                                       "暂停播放",
                                       "重播录音",
                                       "[WordTable] 2 / 12：他一二三四",
                                       "[WordTable] 1 / 1：地人",
                                       "LoadSceneAsync: 01首页面"});
  EXPECT_EQ(run.output.find("[Features] 没有页面模板"), std::string::npos);
  EXPECT_EQ(zuvotest::StoredPref(dir, "词条页_各年级页码"), "1-1");
  int shots = 0;
  for (const auto& [name, bytes] : zuvotest::NamedShots(dir))
    if (name.rfind("table-", 0) == 0 && !bytes.empty()) ++shots;
  EXPECT_EQ(shots, 8);
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
