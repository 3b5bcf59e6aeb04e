// The classical home's fold-out menu through the real executable, over a data folder from
// tests/fixtures/listening/menu-prefs.sql (classical mode on): the menu widens with 听古诗 marked,
// 上下五千年 opens the history player, 小剧场 the drama (its opening typed, then 第二轮, then "..."
// and its dialog), 古变今 the playground, whose back key returns with the menu open by itself;
// 搜一搜: "a" gives one dialog, " 山水" the lesson of 山 in no-trace mode. Twice alike (log and
// pictures); the stored card and the stored current character; the frame statistics (written;
// the goals are measured, not asserted).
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

size_t MenuRunCount(const std::string& out, const std::string& what) {
  size_t n = 0;
  for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
  return n;
}

TEST(MenuRun, TheCardsOpenPlayerDramaPlaygroundAndSearchTwiceAlike) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-menu-" + std::to_string(getpid()));
  const fs::path script = zuvotest::kStudyFixtures / "listening" / "menu.script";
  std::vector<std::string> logs;
  std::vector<std::map<std::string, std::string>> shots;
  for (int pass = 0; pass < 2; ++pass) {
    const fs::path folder = dir / std::to_string(pass);
    zuvotest::MakeDataFolder(folder, "listening/menu-prefs.sql");
    const zuvotest::ZuvoRun run =
        zuvotest::RunZuvo("--seed 1 --now 2026-12-30T09:00 --scene 01-首页面-古典模式" +
                          zuvotest::ScriptedRunArgs(folder, script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    zuvotest::ExpectInOrder(
        run.output,
        {"[FoldoutMenu] 标记：听古诗", "[FoldoutMenu] 卡片：上下五千年",
         "[FoldoutMenu] 卡片：小剧场", "[FoldoutMenu] 小剧场",
         "[ZuvoDrama] 打字完：开场白", "[ZuvoDrama] 打字完：第二轮", "[ZuvoDrama] 更多剧情",
         "[ZuvoDrama] 关闭", "[FoldoutMenu] 卡片：古变今", "LoadScene: 02游乐场",
         "[FoldoutMenu] 从游乐场回来，展开菜单", "[FoldoutMenu] 卡片：搜一搜",
         "[FoldoutMenu] 搜索框", "[FoldoutMenu] 搜索：a", "[FoldoutMenu] 弹框：请输入汉字哦",
         "[FoldoutMenu] 搜索：山", "[FoldoutMenu] 弹框：准备学习 三 年级“山”这个字",
         "Flow: WhichLinkShouldBe_CurrentWordBegin (山)"});
    EXPECT_EQ(MenuRunCount(run.output, "[FoldoutMenu] 搜索："), 2u) << "one lookup an entry";
    EXPECT_EQ(run.output.find("[FoldoutMenu] 没有"), std::string::npos);
    EXPECT_EQ(run.output.find("模板不存在"), std::string::npos);
    EXPECT_EQ(zuvotest::StoredPref(folder, "折叠菜单_选中卡片"), "搜一搜");
    EXPECT_EQ(zuvotest::StoredPref(folder, "当前字"), "你") << "a no-trace lesson stores nothing";
    int named = 0;
    for (const auto& [name, bytes] : zuvotest::NamedShots(folder))
      if (name.rfind("menu-", 0) == 0 && !bytes.empty()) ++named;
    EXPECT_EQ(named, 10);
    zuvotest::ExpectFrameStatsWritten(folder / "F.csv");
    logs.push_back(zuvotest::SteadyLog(run.output, folder));
    shots.push_back(zuvotest::NamedShots(folder));
  }
  zuvotest::ExpectPassesAlike(logs, shots, {});
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
