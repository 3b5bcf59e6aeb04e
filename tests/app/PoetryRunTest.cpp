// The poetry screen through the real executable, from the home page's 古诗 over a data folder
// from tests/fixtures/poetry/poetry-prefs.sql: the list of grade 0, 咏鹅's links in turn (its
// picture with captions, gift and idea; its first line linked in the line-linking game; 天 and a
// segment tapped on the read-along page), the pick-and-drag game (天 snapped onto its spot and
// read, 水 on a wrong spot sent back, the goose stopped and moving again, 白 exchanged), 离开>>>
// back to the list, and home again. The log in order, the pictures, the
// stored poem and the frame statistics (written; the goals are measured, not asserted). From the
// classical home a poem's lighthouse opens the poem at once and back leads to the classical home.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(PoetryRun, APoemsLinksRunInTurnAndTheListShowsItHighlighted) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-poem-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "poetry/poetry-prefs.sql");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --scene 01首页面" +
      zuvotest::ScriptedRunArgs(dir, zuvotest::kStudyFixtures / "poetry" / "poem.script"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  zuvotest::ExpectInOrder(
      run.output,
      {"LoadSceneAsync: 02二级菜单之诗", "[Poetry] 当前年级: 0, 加载诗: 咏鹅",
       "古诗列表按年级过滤: 0 (一年级)", "[Poetry] 环节：赏古诗 咏鹅",
       "[Poetry] 环节：诗句连线 咏鹅", "[GameBoss] 飞入完成 第1行", "[Poetry] 环节：读古诗 咏鹅",
       "[ReadingPage] 点读 天 字", "[ReadingPage] 点读 天 词", "[Poetry] 环节：摆一摆 咏鹅",
       "[Poetry] 摆一摆: 天 放对了", "[Poetry] 摆一摆: 水 放错了，回到原处",
       "[Poetry] 摆一摆: 鹅 停下", "[Poetry] 摆一摆: 鹅 动起来", "置换开始",
       "[Poetry] 摆一摆: 白 换到中间", "LoadSceneAsync: 01首页面"});
  EXPECT_EQ(run.output.find("环节预制体缺失"), std::string::npos);
  EXPECT_EQ(run.output.find("摆一摆环节未找到对应诗词页面"), std::string::npos);
  EXPECT_EQ(run.output.find("[SceneStandIn]"), std::string::npos) << "the real screen";
  EXPECT_EQ(run.output.find("[Poetry] 无场景组件"), std::string::npos);
  EXPECT_EQ(zuvotest::StoredPref(dir, "当前点击的诗标题"), "咏鹅");
  EXPECT_EQ(zuvotest::StoredPref(dir, "读系列的点读音频类型"), "词");
  int shots = 0;
  for (const auto& [name, bytes] : zuvotest::NamedShots(dir))
    if (name.rfind("poem-", 0) == 0 && !bytes.empty()) ++shots;
  EXPECT_EQ(shots, 13);
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

TEST(PoetryRun, TheClassicalRoadsPoemOpensAtOnceAndBackLeadsToTheClassicalHome) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-poem-c-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "poetry/poetry-prefs.sql",
                           "INSERT OR REPLACE INTO prefs VALUES ('首页古典模式_bool', 'True')");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --scene 01-首页面-古典模式" +
      zuvotest::ScriptedRunArgs(dir, zuvotest::kStudyFixtures / "poetry" / "classical.script"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  zuvotest::ExpectInOrder(run.output,
                          {"LoadSceneAsync: 02二级菜单之诗", "古诗列表按年级过滤: 0 (一年级)",
                           "[Poetry] 环节：赏古诗 咏鹅", "LoadSceneAsync: 01-首页面-古典模式",
                           "[古典模式] 首页初始化完成"});
  EXPECT_EQ(zuvotest::StoredPref(dir, "当前点击的诗标题"), "咏鹅");
  EXPECT_EQ(run.output.find("LoadSceneAsync: 01首页面"), std::string::npos);
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
