// The pinyin course over the app's real preference store: saves written through the course's
// bridge land in an engine::Preferences file and survive the process being killed.
#include "app/ZuvoPinYinAppHost.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf.h"
#include "pinyin/AppSave.h"
#include "pinyin/CourseClock.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/Resource.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo {
namespace {

namespace fs = std::filesystem;
using Bridge = pinyin::ZuvoPinYinHostBridge_zandor_20260608;
using pinyin::AppSave;
using pinyin::CourseClock;

// One run of the app as far as the course sees it: the store file opened as the app's store, an
// engine with the course home active and the app's host installed.
class AppRun {
 public:
  // The order counts: the store is open and set as the app's store before the host that works over
  // it is installed, and the host comes after the engine because it is built with a reference to
  // it.
  explicit AppRun(const fs::path& data) {
    store_.Open((data / "prefs.db").string());
    engine::Preferences::SetApp(&store_);
    engine_ = std::make_unique<engine::Engine>();
    engine_->Assets().SetRoot(ZUVO_CONTENT_DIR);
    engine_->Scenes().RegisterScenesInContent();
    engine::World& world = engine_->World();
    // The scene is created here under the home's name rather than loaded from content; a bridge
    // call that loads nothing leaves this name active, which the last row of the return-scene test
    // checks.
    world.SetActiveScene(world.CreateScene(u"00HomePage"));
    host_ = std::make_unique<ZuvoPinYinAppHost>(*engine_, engine::ToUtf16(data.string()));
    host_->Install();
  }
  // Tears down in reverse: the host goes while the engine it refers to still lives, the store
  // closes after both, and the app pointer is cleared before store_ itself is destroyed, so it is
  // not left dangling for the next run.
  ~AppRun() {
    host_.reset();
    engine_.reset();
    store_.Close();
    engine::Preferences::SetApp(nullptr);
  }
  engine::Engine& Engine() { return *engine_; }
  engine::Preferences& Store() { return store_; }
  ZuvoPinYinAppHost& Host() { return *host_; }

 private:
  engine::Preferences store_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<ZuvoPinYinAppHost> host_;
};

class ZuvoPinYinAppHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed clock gives every test the same day and second: 8:30:00 on 10 June 2026 becomes
    // the 20260610-083000 in the damaged save's key.
    CourseClock::SetLocalNowSource([] { return CourseClock::Make(2026, 6, 10, 8, 30, 0); });
    // Process id and test name keep tests run side by side in separate folders; clearing the
    // folder first drops what an earlier process with the same id left.
    data = fs::temp_directory_path() /
           ("zuvo-pinyin-host-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data);
    fs::create_directories(data);
  }
  void TearDown() override {
    CourseClock::SetLocalNowSource(nullptr);
    fs::remove_all(data);
  }
  fs::path data;
};

TEST_F(ZuvoPinYinAppHostTest, ASaveSurvivesTheProcessBeingKilledRightAfterIt) {
  // Forked before the parent opens anything, so child and parent share no open database, engine or
  // host; the parent opens the file once the child is dead.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child runs the course, saves, and dies without closing anything.
    AppRun run(data);
    pinyin::UserData* d = AppSave::Data();
    d->lessonRecords.push_back({u"流程：第一课时", 3, 42.5f, 1});
    d->totalStarsEarned = 3;
    pinyin::MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
        u"zhī", u"zi", u"ListenChoose",
        pinyin::PinyinMistakeScope_zandor_20260610::AutoByAnswerDiff);
    AppSave::Instance()->Save();
    // SIGKILL cannot be caught and runs no destructors, so AppRun's orderly close is skipped and
    // the file holds just what Save had already written. Should raise fail, _exit(1) gives a
    // normal exit, which the parent's WIFSIGNALED check rejects.
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  AppRun run(data);
  EXPECT_TRUE(run.Store().Has("拼音课用户数据JSON"));
  const pinyin::UserData* d = AppSave::Data();
  ASSERT_EQ(d->lessonRecords.size(), 1u);
  EXPECT_EQ(d->lessonRecords[0].lessonId, u"流程：第一课时");
  EXPECT_FLOAT_EQ(d->lessonRecords[0].bestTime, 42.5f);
  EXPECT_EQ(d->totalStarsEarned, 3);
  EXPECT_EQ(d->totalActiveDays, 1);  // the same day: the daily check changed nothing
  ASSERT_EQ(d->mistakeRecords_zandor_20260604.size(), 1u);
  // The book holds the syllable without its tone mark: zhī was recorded, zhi is read back.
  EXPECT_EQ(d->mistakeRecords_zandor_20260604[0].pinyin, u"zhi");
  EXPECT_EQ(run.Store().PendingChanges(), 0u);
}

TEST_F(ZuvoPinYinAppHostTest, EverySaveReachesTheDiskAtOnce) {
  AppRun run(data);
  AppSave::Data()->finalReviewIndex = 9;
  ASSERT_TRUE(AppSave::Instance()->Save());
  EXPECT_EQ(run.Store().PendingChanges(), 0u);
  // Another store on the same file sees it without this one closing.
  engine::Preferences reader;
  ASSERT_TRUE(reader.Open((data / "prefs.db").string()));
  EXPECT_NE(reader.GetString("拼音课用户数据JSON").find("\"finalReviewIndex\": 9"),
            std::string::npos);
}

TEST_F(ZuvoPinYinAppHostTest, DamagedSaveIsKeptUnderATimedKey) {
  {
    engine::Preferences store;
    ASSERT_TRUE(store.Open((data / "prefs.db").string()));
    // Cut off inside a key name, so the text is not valid JSON and cannot be loaded as a document.
    store.SetString("拼音课用户数据JSON", "{\"userId\": \"#abcdef01\", \"lessonRec");
    // The key for the fixed clock's second is taken beforehand. The new damaged copy must then go
    // under the same key with -2 added, leaving the older copy as it was.
    store.SetString("拼音课用户数据JSON.corrupt-20260610-083000", "an older damaged copy");
    store.Close();
  }
  {
    AppRun run(data);
    EXPECT_EQ(AppSave::Data()->totalActiveDays, 1);  // a fresh document
  }
  engine::Preferences store;
  ASSERT_TRUE(store.Open((data / "prefs.db").string()));
  EXPECT_EQ(store.GetString("拼音课用户数据JSON.corrupt-20260610-083000"), "an older damaged copy");
  EXPECT_EQ(store.GetString("拼音课用户数据JSON.corrupt-20260610-083000-2"),
            "{\"userId\": \"#abcdef01\", \"lessonRec");
  EXPECT_NE(store.GetString("拼音课用户数据JSON").find("\"totalActiveDays\": 1"),
            std::string::npos);
}

TEST_F(ZuvoPinYinAppHostTest, OlderSaveFileInTheDataFolderMigratesIntoTheStore) {
  pinyin::UserData legacy;
  legacy.userId = u"#0ld5a7e0";
  legacy.totalStarsEarned = 7;
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the run looks for it.
  std::ofstream(data / "user_data.json", std::ios::binary) << legacy.ToJsonText();
  {
    AppRun run(data);
    EXPECT_EQ(AppSave::Data()->userId, u"#0ld5a7e0");
  }
  engine::Preferences store;
  ASSERT_TRUE(store.Open((data / "prefs.db").string()));
  EXPECT_NE(store.GetString("拼音课用户数据JSON").find("\"totalStarsEarned\": 7"),
            std::string::npos);
  // Migration copies: the old file stays where it was.
  EXPECT_TRUE(fs::exists(data / "user_data.json"));
}

TEST_F(ZuvoPinYinAppHostTest, ReturnSceneComesFromTheEngineStore) {
  struct Row {
    const char* name;
    const char* stored;  // null: never written
    std::u16string fallback;
    bool loads;
    std::u16string active;
  };
  const Row rows[] = {
      {"never written: the fallback", nullptr, u"01首页面", true, u"01首页面"},
      {"the stored scene", "00Boot", u"01首页面", true, u"00Boot"},
      {"an unknown stored scene: the fallback", "旧版场景", u"01首页面", true, u"01首页面"},
      {"neither known: nothing loads", "旧版场景", u"无此场景", false, u"00HomePage"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AppRun run(data);
    if (row.stored) run.Store().SetString("PinYinReturnScene_zandor_20260603", row.stored);
    EXPECT_EQ(Bridge::LoadPinYinReturnScene_zandor_20260608(row.fallback), row.loads);
    run.Engine().Step(1.0 / 60);
    EXPECT_EQ(run.Engine().Scenes().ActiveSceneName(), row.active);
    // Each row opens a new run on the same folder, so a stored scene would otherwise carry over
    // into the next row's store.
    run.Store().Delete("PinYinReturnScene_zandor_20260603");
  }
}

TEST_F(ZuvoPinYinAppHostTest, GenderComesFromThePreferenceLayer) {
  AppRun run(data);
  EXPECT_FALSE(Bridge::IsMainUserMale_zandor_20260609());  // the default "女"
  HPrefs::Me().SetPlayerGender(u"男");
  EXPECT_TRUE(Bridge::IsMainUserMale_zandor_20260609());
}

TEST_F(ZuvoPinYinAppHostTest, DelayedCallsWaitScaledTimeAndOutliveSceneLoads) {
  AppRun run(data);
  int ran = 0, soon = 0;
  Bridge::DelayCall_zandor_20260608([&] { ++ran; }, 0.2f);
  Bridge::DelayCall_zandor_20260608([&] { ++soon; }, 0);
  EXPECT_EQ(soon, 0);  // never inside the call
  run.Engine().Step(0.1);
  EXPECT_EQ(soon, 1);
  EXPECT_EQ(ran, 0);
  run.Engine().Scenes().LoadScene(u"00Boot");
  run.Engine().Time().SetTimeScale(0.5f);
  run.Engine().Step(0.1);  // 0.15 s of game time so far
  EXPECT_EQ(ran, 0);
  // Half speed adds 0.1 s, giving 0.25 s of game time, past the 0.2 s delay. Counted in real time
  // the call would have come one step earlier, at 0.2 s.
  run.Engine().Step(0.2);
  EXPECT_EQ(ran, 1);
  run.Engine().StepFrames(5);
  EXPECT_EQ(ran, 1);
}

TEST_F(ZuvoPinYinAppHostTest, TheCourseLoadsFromTheAppsContentWhileInstalled) {
  // Held by pointer so the run can end inside the test and the bridge be asked afterwards: tearing
  // the run down must also uninstall the host.
  auto run = std::make_unique<AppRun>(data);
  EXPECT_EQ(&pinyin::Resource::Instance().Assets(), &run->Engine().Assets());
  EXPECT_EQ(Bridge::InstalledHost(), &run->Host());
  auto syllabus = Bridge::LoadResource_zandor_20260608<engine::TextAsset>(u"ZuvoPinYin/SO/总课程");
  EXPECT_NE(syllabus, nullptr);
  run.reset();
  EXPECT_EQ(Bridge::InstalledHost(), nullptr);
}

}  // namespace
}  // namespace zuvo
