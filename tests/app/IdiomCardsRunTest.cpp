// The idiom story cards through the real executable, from the home page's 成语 over a data folder
// from tests/fixtures/features/idiom-prefs.sql: the cards and the marker, the tab 成长故事,
// 伯乐相马's part 2 read to its end in the real reader (auto-play, the first choice) and stamped, a
// one-card step, 乌鸦喝水 left with the back key (no stamp) and the way home. The log in order, the
// stored learned stories and title, the pictures and the frame statistics (written; the goals are
// measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(IdiomCardsRun, ACardPlaysItsPartToTheEndAndIsStampedTheBackKeyLeavesUnstamped) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-idiom-cards-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "features/idiom-prefs.sql");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1" +
      zuvotest::ScriptedRunArgs(dir, zuvotest::kStudyFixtures / "features" / "idiom.script"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  zuvotest::ExpectInOrder(
      run.output,
      {"LoadSceneAsync: 02特色功能", "[Features] 页面：成语列表",
       "[Idiom] 成语卡片：4张，从守株待兔开始", "[Idiom] 分组：成长故事",
       "[Idiom] 居中：伯乐相马-1", "[Idiom] 播放：伯乐相马-2", "学习成语[伯乐相马-2]",
       "[GameIdiomIdiomMono] 选择[走过去看一看] 条件：选择1",
       "[GameIdiomIdiomMono] 结束[伯乐相马-2]", "[Idiom] 读完：伯乐相马-2",
       "[Idiom] 已学戳：伯乐相马", "[Idiom] 点乌鸦喝水：向前一张", "[Idiom] 居中：乌鸦喝水",
       "[Idiom] 播放：乌鸦喝水", "学习成语[乌鸦喝水]", "LoadSceneAsync: 01首页面"});
  EXPECT_EQ(run.output.find("[Idiom] 读完：乌鸦喝水"), std::string::npos) << "left, not finished";
  EXPECT_EQ(run.output.find("[Features] 没有页面模板"), std::string::npos);
  EXPECT_EQ(run.output.find("GameIdiomStandInList"), std::string::npos) << "the real page";
  EXPECT_EQ(zuvotest::StoredPref(dir, "已学成语故事"), "|伯乐相马|");
  EXPECT_EQ(zuvotest::StoredPref(dir, "看成语标题"), "乌鸦喝水");
  int shots = 0;
  for (const auto& [name, bytes] : zuvotest::NamedShots(dir))
    if (name.rfind("idiom-", 0) == 0 && !bytes.empty()) ++shots;
  EXPECT_EQ(shots, 8);
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
