// The word map through the real executable, from the home page's 识字 over a data folder from
// tests/fixtures/features/map-prefs.sql: map.script (grade 1 on one screen, the relearn dialog
// closed, the parents' gate cancelled, 下册 without a second volume, 我 into study after the
// session's daily review) and, at 1248x640 with 口 current, map-wide.script (grade 2 on two
// screens, turns wrapping both ways, the back key home). Each run's log in order, its pictures,
// the stored current character and the frame statistics (written; the goals are measured, not
// asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

struct WordMapRun {
  fs::path dir;
  zuvotest::ZuvoRun run;
};

WordMapRun RunWordMapScript(const std::string& script, const std::string& extraSql,
                            const std::string& size) {
  WordMapRun r;
  r.dir = fs::temp_directory_path() / ("zuvo-" + script + "-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(r.dir, "features/map-prefs.sql", extraSql);
  r.run = zuvotest::RunZuvo(
      "--seed 1 --now 2026-12-31T09:00" + (size.empty() ? "" : " --size " + size) +
      zuvotest::ScriptedRunArgs(r.dir, zuvotest::kStudyFixtures / "features" / (script + ".script")));
  return r;
}

void ExpectWordMapShotsAndStats(const WordMapRun& r, const std::string& prefix, int count) {
  int shots = 0;
  for (const auto& [name, bytes] : zuvotest::NamedShots(r.dir))
    if (name.rfind(prefix, 0) == 0 && !bytes.empty()) ++shots;
  EXPECT_EQ(shots, count);
  zuvotest::ExpectFrameStatsWritten(r.dir / "F.csv");
}

TEST(WordMapRun, TheMapColoursGradeOneAndATapOnTheNextCharacterGoesToStudy) {
  const WordMapRun r = RunWordMapScript("map", "", "");
  ASSERT_EQ(r.run.exitCode, 0) << r.run.output;
  zuvotest::ExpectInOrder(r.run.output, {"LoadSceneAsync: 02二级菜单之字",
                                         "[WordMap] 显示：《识字课》一年级（上） 1 / 1",
                                         "currentIdx:3; newIdx:5",
                                         "[WordMap] 本年级没有下册",
                                         "currentIdx:3; newIdx:4",
                                         "LoadSceneAsync: 03小猫场景",
                                         "Flow: DailyReview (我)",
                                         "Flow: PumpkinLamp_Finish (我)",
                                         "LoadSceneAsync: 03识字模块",
                                         "Flow: WhichLinkShouldBe_CurrentWordBegin (我)"});
  EXPECT_EQ(r.run.output.find("[SceneStandIn]"), std::string::npos) << "the real screen";
  EXPECT_EQ(r.run.output.find("[WordMap] 识字场景已不在"), std::string::npos);
  EXPECT_EQ(zuvotest::StoredPref(r.dir, "当前字"), "我");
  ExpectWordMapShotsAndStats(r, "map-0", 4);
  if (!HasFailure()) fs::remove_all(r.dir);
}

TEST(WordMapRun, AWidePhoneShowsGradeTwoOnTwoScreensAndTurnsWrapBothWays) {
  const WordMapRun r = RunWordMapScript(
      "map-wide", "UPDATE prefs SET value = '口' WHERE key = '当前字'", "1248x640");
  ASSERT_EQ(r.run.exitCode, 0) << r.run.output;
  zuvotest::ExpectInOrder(r.run.output, {"[WordMap] 显示：《识字课》二年级（上） 1 / 2",
                                         "[WordMap] 显示：《识字课》二年级（上） 2 / 2",
                                         "[WordMap] 显示：《识字课》二年级（上） 1 / 2",
                                         "[WordMap] 显示：《识字课》二年级（上） 2 / 2",
                                         "LoadSceneAsync: 01首页面"});
  EXPECT_EQ(zuvotest::StoredPref(r.dir, "当前字"), "口");
  ExpectWordMapShotsAndStats(r, "map-wide-", 3);
  if (!HasFailure()) fs::remove_all(r.dir);
}

}  // namespace
