// The character library through the real executable, from the home page's 字卡 over a data
// folder from tests/fixtures/features/library-prefs.sql: library-a.script (pages, selection,
// reading type, the hard and skipped marks, the hard filter, search, a batch lesson of 天地 and
// back) and library-b.script (the same selection through the dog quiz, the writing practice and
// the cat review). Each run's log in order, its pictures, the stored values and the frame
// statistics (written; the goals are measured, not asserted). The clock stands at a morning, so
// the study screens' daytime pictures and the lesson's day repeat.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

struct LibraryRun {
  fs::path dir;
  zuvotest::ZuvoRun run;
};

LibraryRun RunLibraryScript(const std::string& script) {
  LibraryRun r;
  r.dir = fs::temp_directory_path() / ("zuvo-" + script + "-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(r.dir, "features/library-prefs.sql");
  r.run = zuvotest::RunZuvo(
      "--seed 1 --now 2026-12-31T09:00" +
      zuvotest::ScriptedRunArgs(r.dir, zuvotest::kStudyFixtures / "features" / (script + ".script")));
  return r;
}

void ExpectShotsAndStats(const LibraryRun& r, const std::string& prefix, int count) {
  int shots = 0;
  for (const auto& [name, bytes] : zuvotest::NamedShots(r.dir))
    if (name.rfind(prefix, 0) == 0 && !bytes.empty()) ++shots;
  EXPECT_EQ(shots, count);
  zuvotest::ExpectFrameStatsWritten(r.dir / "F.csv");
}

TEST(LibraryRun, MarksFiltersSearchAndABatchLessonComeBackToTheLibrary) {
  const LibraryRun r = RunLibraryScript("library-a");
  ASSERT_EQ(r.run.exitCode, 0) << r.run.output;
  zuvotest::ExpectInOrder(r.run.output, {"LoadSceneAsync: 02特色功能",
                                         "[Features] 页面：预制体-字库字表",
                                         "修改了跳字和重点字",
                                         "修改了跳字和重点字",
                                         "LoadSceneAsync: 03识字模块",
                                         "Flow: WhichLinkShouldBe_CurrentWordBegin (天)",
                                         "Flow: CurrentWordFinish (天)",
                                         "Flow: CurrentWordExit_Finish (地)",
                                         "Flow: CurrentWordFinish (地)",
                                         "LoadScene: 02特色功能",
                                         "[Features] 页面：预制体-字库字表",
                                         "LoadSceneAsync: 01首页面"});
  EXPECT_EQ(r.run.output.find("[SceneStandIn]"), std::string::npos) << "the real screen";
  EXPECT_EQ(r.run.output.find("[Features] 无场景组件"), std::string::npos);
  struct Stored {
    const char* key;
    const char* value;
  };
  const Stored stored[] = {{"当前字", "人"},
                           {"识字断点", "人|CurrentWordFinish"},
                           {"字表_未掌握的字", "天地"},
                           {"字表_设置的跳字", "三"},
                           {"字库字表点击字卡的音频类型", "词"},
                           {"字卡_各年级页码", "1-1"}};
  for (const Stored& s : stored) EXPECT_EQ(zuvotest::StoredPref(r.dir, s.key), s.value) << s.key;
  // The lesson's day holds the two characters, marked as studied without a trace.
  EXPECT_EQ(zuvotest::StoredPref(r.dir, "本机已学字"), "2026.12.20=天地，2026.12.31=(天)(地)，");
  ExpectShotsAndStats(r, "library-a-", 15);
  if (!HasFailure()) fs::remove_all(r.dir);
}

TEST(LibraryRun, TheDogTheWritingAndTheCatEachReturnToTheLibraryWithItsSelection) {
  const LibraryRun r = RunLibraryScript("library-b");
  ASSERT_EQ(r.run.exitCode, 0) << r.run.output;
  zuvotest::ExpectInOrder(r.run.output, {"[Features] 页面：预制体-字库字表",
                                         "LoadSceneAsync: 03小狗场景",
                                         "[Game_dog] 点击[天] 答案[天] 对",
                                         "[Game_dog] 点击[地] 答案[地] 对",
                                         "Flow: GameXiaoFuXi_Finish",
                                         "[Features] 页面：预制体-字库字表",
                                         "LoadSceneAsync: 03消消乐批量查看",
                                         "[XXLReviewControllerMono] 开始 [天地]",
                                         "天 第4笔 对",
                                         "地 第6笔 对",
                                         "[Features] 页面：预制体-字库字表",
                                         "LoadSceneAsync: 03小猫场景",
                                         "复习字[天地]",
                                         "Flow: PumpkinLamp_Finish",
                                         "[Features] 页面：预制体-字库字表",
                                         "LoadSceneAsync: 01首页面"});
  EXPECT_EQ(zuvotest::StoredPref(r.dir, "当前字"), "人");
  EXPECT_EQ(zuvotest::StoredPref(r.dir, "本机已学字"), "2026.12.20=天地，")
      << "a quiz, a writing practice and a review learn nothing";
  ExpectShotsAndStats(r, "library-b-", 13);
  if (!HasFailure()) fs::remove_all(r.dir);
}

}  // namespace
