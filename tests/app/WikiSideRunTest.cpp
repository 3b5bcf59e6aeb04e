// The wiki side games through the real executable: tests/fixtures/study/wiki-side.script
// (written by tools/study_content/make_wiki_side_script.py) on the scene 百科小游戏 over a data
// folder from wiki-side-prefs.sql (当前字 天). The history timeline's centre text, then the
// wheel turned through every event of the chronology (each step's index, year and name, the
// places lit, the animal gone at 1368, the walk's end) and back two events, then the box's
// part; twice over two folders: the same log, the same pictures. The frame statistics are
// written (the goals are measured, not asserted).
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

TEST(WikiSideRun, TheTimelineWalkedThereAndBackThenTheBoxTwiceAlike) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-wiki-side-" + std::to_string(getpid()));
  const fs::path script = zuvotest::kStudyFixtures / "study" / "wiki-side.script";
  const bool withBox = fs::exists(zuvotest::kStudyFixtures / "study" / "wiki-side-maps.steps");
  std::vector<std::string> logs;
  std::vector<std::map<std::string, std::string>> shots;
  for (int pass = 0; pass < 2; ++pass) {
    const fs::path folder = dir / std::to_string(pass);
    zuvotest::MakeDataFolder(folder, "study/wiki-side-prefs.sql");
    const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
        "--seed 1 --scene 百科小游戏" + zuvotest::ScriptedRunArgs(folder, script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> steps = {
        "[ChinaHistory] 进入中国历史",
        "[ChinaHistoryRotateRudder] 年表[19] 朝代[16] 人口[9] 1368[15]",
        "[ChinaHistoryRotateRudder] 事件[0] 年[-770] 名[周平王迁都洛邑，东周开始]",
        "[ChinaHistoryRotateRudder] 地点[邯郸] 事件[1] 第[1]处",
        "[ChinaHistoryRotateRudder] 事件[1] 年[-475] 名[战国七雄争霸]",
        "[ChinaHistoryRotateRudder] 朝代[秦] 上",
        "[ChinaHistoryRotateRudder] 地点[喀什] 事件[4] 第[2]处 路线",
        "[ChinaHistoryRotateRudder] 事件[4] 年[-138] 名[张骞出使西域]",
        "[ChinaHistoryRotateRudder] 地点[扬州] 事件[9] 第[1]处 路线",
        "[ChinaHistoryRotateRudder] 地点[杭州] 事件[9] 第[2]处",
        "[ChinaHistoryRotateRudder] 事件[15] 年[1368] 名[朱元璋建立明朝] 动物不见了",
        "[ChinaHistoryRotateRudder] 朝代[清] 下",
        "[ChinaHistoryRotateRudder] 事件[18] 年[1911] 名[辛亥革命，结束了两千多年的帝制]",
        "[ChinaHistoryRotateRudder] 走完[19]",
        "[ChinaHistoryRotateRudder] 回到事件[18] 年[1911]",
        "[ChinaHistoryRotateRudder] 回到事件[17] 年[1644]"};
    if (withBox)
      for (const char* game : {"世界地理", "中国地理", "中国历史"})
        steps.push_back(std::string("[HanZiWikiOtherGameControl] 切换到[") + game + "]");
    zuvotest::ExpectInOrder(run.output, steps);
    EXPECT_EQ(run.output.find("城市缺少"), std::string::npos) << "every place has its point";
    EXPECT_EQ(run.output.find("[ChinaHistory] 关闭中国历史"), std::string::npos)
        << "outside the study scene the view stays";
    for (const char* name :
         {"history-00-centre-text", "history-01-timeline", "history-02-idioms", "history-03-route",
          "history-04-three-places", "history-05-canal", "history-06-idiom", "history-07-year-1368",
          "history-08-two-line-name", "history-09-end", "history-10-turned-back"})
      EXPECT_TRUE(fs::exists(folder / "shots" / (std::string(name) + ".png"))) << name;
    zuvotest::ExpectFrameStatsWritten(folder / "F.csv");
    logs.push_back(zuvotest::SteadyLog(run.output, folder));
    shots.push_back(zuvotest::NamedShots(folder));
  }
  zuvotest::ExpectPassesAlike(logs, shots, {});
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
