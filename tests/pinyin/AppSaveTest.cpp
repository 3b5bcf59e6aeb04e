/*
 * Runs the course's save manager against a recording host and checks what it loads, changes and
 * writes back. A run begins with Start(), which builds a new engine and asks for the manager; that
 * loads the host's JSON, falls back to an older file in the data folder or a new document, and
 * then applies the daily login check. Tests prepare the host text, the older file and the clock
 * before Start(), and afterwards compare the live document with the one parsed from the host. The
 * host outlives each engine, which is how one run passes its data to the next.
 */
#include "pinyin/AppSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

#include "PinyinTestSupport.h"
#include "RecordingPinYinHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "pinyin/CourseClock.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo::pinyin {
namespace {

using Bridge = ZuvoPinYinHostBridge_zandor_20260608;
namespace fs = std::filesystem;

// Each Start() is a new run of the app: a fresh engine with the course home active, over the
// same host store, so a run sees what the runs before it saved.
class AppSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::Seed(7);
    // The source reads the member at each call, so a test moves the calendar by assigning to now.
    // It captures the fixture, which is why TearDown has to clear it.
    CourseClock::SetLocalNowSource([this] { return now; });
    // The process id and the test name keep tests that run at the same time from sharing a folder;
    // the folder is emptied first in case an earlier process had the same id.
    legacyFolder = fs::temp_directory_path() /
                   ("zuvo-appsave-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(legacyFolder);
    fs::create_directories(legacyFolder);
    host.dataPath = engine::ToUtf16(legacyFolder.string());
  }
  void TearDown() override {
    // The engine goes first, while the clock, the host and the folder that its objects may use are
    // still there.
    engine_.reset();
    CourseClock::SetLocalNowSource(nullptr);
    fs::remove_all(legacyFolder);
  }

  AppSave* Start() {
    // The old engine is destroyed before the new one is built, so two never exist at once and the
    // manager of the earlier run is gone.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    EnterScene(u"00HomePage");
    // Clearing happens after the scene is entered and before the manager is asked for, so both
    // lists cover just this run's load and daily check. The stored JSON and the kept copies are
    // left, as they carry over between runs.
    host.calls.clear();
    host.savedTexts.clear();
    return AppSave::Instance();
  }
  void EnterScene(const std::u16string& name) {
    engine::World& world = engine_->World();
    world.SetActiveScene(world.CreateScene(name));
  }
  // Parses what the host holds, not the live document, so it shows what the next run would load. A
  // text that does not parse fails the test and yields a default document, which keeps the caller
  // from reading an empty optional.
  UserData Stored() const {
    std::string error;
    std::vector<std::string> warnings;
    auto d = UserData::Parse(engine::ToUtf8(host.userDataJson), error, warnings);
    EXPECT_TRUE(d.has_value()) << error;
    return d.value_or(UserData{});
  }
  void WriteLegacyFile(const std::string& text) {
    // Binary mode keeps the bytes exactly as given, which the later comparisons of the file's
    // content rely on. The temporary stream closes at the end of the statement, before the manager
    // reads the file.
    std::ofstream(legacyFolder / "user_data.json", std::ios::binary) << text;
  }
  // A document of an earlier run: logged in on `lastLogin` with the given streaks.
  static std::u16string EarlierDocument(const std::u16string& lastLogin, int streak, int best,
                                        int days = 4) {
    UserData d;
    d.userId = u"#abcdef01";
    d.firstLoginDate = u"2026-06-01 09:00:00";
    d.lastLoginDate = lastLogin;
    d.currentStreak = streak;
    d.maxStreak = best;
    d.totalActiveDays = days;
    return engine::ToUtf16(d.ToJsonText());
  }

  std::tm now = CourseClock::Make(2026, 6, 10, 8, 30, 0);
  // Member order matters: scoped holds the address of host and so comes after it, and engine_ is
  // last so that it is destroyed before both.
  testing::RecordingPinYinHost host;
  Bridge::ScopedHost scoped{&host};
  fs::path legacyFolder;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(AppSaveTest, FirstRunStartsANewDocumentAndWritesItTwice) {
  testing::LogCatcher log;
  AppSave* save = Start();
  ASSERT_NE(save, nullptr);
  UserData& d = *AppSave::Data();
  // The id is a # and eight lower-case hex digits.
  EXPECT_TRUE(std::regex_match(engine::ToUtf8(d.userId), std::regex("#[0-9a-f]{8}")));
  EXPECT_EQ(d.firstLoginDate, u"2026-06-10 08:30:00");
  EXPECT_EQ(d.lastLoginDate, u"2026-06-10");
  EXPECT_EQ(d.totalActiveDays, 1);
  EXPECT_EQ(d.currentStreak, 1);
  EXPECT_EQ(d.maxStreak, 1);
  // After the id, then at the end of the daily check; each write flushed.
  EXPECT_EQ(host.savedTexts.size(), 2u);
  EXPECT_EQ(host.Count("FlushPreferences save"), 2);
  EXPECT_EQ(Stored().userId, d.userId);
  EXPECT_TRUE(log.Contains("[AppSaveManager] 主工程存档为空，创建新的拼音课用户数据"));
  // The course's own log lines never reach the host.
  EXPECT_TRUE(host.opList.empty());
  EXPECT_TRUE(host.cloudOpList.empty());
}

TEST_F(AppSaveTest, OneManagerPerRunKeptAcrossSceneLoads) {
  AppSave* save = Start();
  EXPECT_EQ(AppSave::Instance(), save);
  EXPECT_EQ(save->gameObject()->Name(), u"AppSave");
  // The manager lives in the kept scene and not in the active one, so loading another scene does
  // not take it away.
  EXPECT_EQ(save->gameObject()->GetScene(), &engine_->World().KeptScene());
  EXPECT_EQ(&*AppSave::Data(), save->CurrentUserData());

  // A second copy destroys its own object when it wakes; the first stays.
  engine::GameObject* other = engine::GameObject::Create(u"另一个");
  other->AddComponent<AppSave>();
  // The duplicate is still there after AddComponent; the step lets its destruction take effect
  // before the lookup.
  engine_->Step(1.0 / 60);
  EXPECT_EQ(engine::GameObject::FindInScenes(u"另一个"), nullptr);
  EXPECT_EQ(AppSave::Instance(), save);
}

TEST_F(AppSaveTest, DailyStreakFollowsTheLocalCalendar) {
  struct Row {
    const char* name;
    std::u16string lastLogin;
    int streak, best;
    std::tm today;
    int streakAfter, bestAfter, daysAfter;
    size_t writes;
  };
  // One day after the last login adds 1 to the streak, and the best follows when it is passed: 2
  // with a best of 5 becomes 3 and 5. A gap of two days or more restarts at 1 and keeps the best.
  // A last date that lies ahead or cannot be read leaves both streaks alone, yet the day is
  // counted, 4 to 5, and written. The same day changes and writes nothing. Calendar dates decide,
  // not hours, so one minute past midnight is already the next day.
  const Row rows[] = {
      {"same day", u"2026-06-10", 3, 3, CourseClock::Make(2026, 6, 10, 20, 0), 3, 3, 4, 0},
      {"next day", u"2026-06-09", 3, 3, CourseClock::Make(2026, 6, 10, 8, 0), 4, 4, 5, 1},
      {"next day below the best", u"2026-06-09", 2, 5, CourseClock::Make(2026, 6, 10), 3, 5, 5, 1},
      {"just after midnight", u"2026-06-09", 1, 1, CourseClock::Make(2026, 6, 10, 0, 1), 2, 2, 5,
       1},
      {"across a month end", u"2026-05-31", 1, 1, CourseClock::Make(2026, 6, 1), 2, 2, 5, 1},
      {"two days later", u"2026-06-08", 6, 6, CourseClock::Make(2026, 6, 10), 1, 6, 5, 1},
      {"weeks later", u"2026-05-01", 6, 9, CourseClock::Make(2026, 6, 10), 1, 9, 5, 1},
      {"clock set back", u"2026-06-12", 3, 4, CourseClock::Make(2026, 6, 10), 3, 4, 5, 1},
      {"unreadable last date", u"yesterday", 3, 4, CourseClock::Make(2026, 6, 10), 3, 4, 5, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    host.userDataJson = EarlierDocument(row.lastLogin, row.streak, row.best);
    now = row.today;
    Start();
    const UserData& d = *AppSave::Data();
    EXPECT_EQ(d.currentStreak, row.streakAfter);
    EXPECT_EQ(d.maxStreak, row.bestAfter);
    EXPECT_EQ(d.totalActiveDays, row.daysAfter);
    EXPECT_EQ(host.savedTexts.size(), row.writes);
    // When the check wrote, the last login is today's date; otherwise the stored text is left as
    // it was.
    EXPECT_EQ(d.lastLoginDate, row.writes ? CourseClock::DateText(row.today) : row.lastLogin);
    EXPECT_EQ(d.firstLoginDate, u"2026-06-01 09:00:00");
    EXPECT_EQ(d.userId, u"#abcdef01");
  }
}

TEST_F(AppSaveTest, OldStampKeyMigratesOnce) {
  host.userDataJson = EarlierDocument(u"2026-06-10", 1, 1);
  // A document of the version before the key was renamed.
  const std::u16string key = u"\"pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609\"";
  const std::u16string pair = key + u": -1";
  // Must hold before the replacement, since std::u16string::replace throws when given npos as its
  // position.
  ASSERT_NE(host.userDataJson.find(pair), std::u16string::npos);
  // Swaps the new key and its -1 for the old key with the value 3, so a 3 read back can have come
  // from the old key alone.
  host.userDataJson.replace(host.userDataJson.find(pair), pair.size(),
                            u"\"justCompletedLessonIndex_zandor_20260604\": 3");
  Start();
  EXPECT_EQ(AppSave::Data()->pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609, 3);
  // Saving writes the document under the new key, so the old one is gone from the host's text.
  ASSERT_TRUE(AppSave::Instance()->Save());
  EXPECT_EQ(host.userDataJson.find(u"justCompletedLessonIndex_zandor_20260604"),
            std::u16string::npos);
  EXPECT_EQ(Stored().pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609, 3);

  // A further run has just the new key to read and still finds 3.
  Start();
  EXPECT_EQ(AppSave::Data()->pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609, 3);

  // With both keys the text is left as it is.
  const std::u16string both = u"{\"justCompletedLessonIndex_zandor_20260604\": 1, " + key + u": 2}";
  EXPECT_EQ(AppSave::MigrateSerializedFieldNames_zandor_20260609(both), both);
  EXPECT_EQ(AppSave::MigrateSerializedFieldNames_zandor_20260609(u""), u"");
}

TEST_F(AppSaveTest, DamagedHostCopyIsKeptThenTheOlderFileMigrated) {
  testing::LogCatcher log;
  host.userDataJson = u"{\"userId\": \"#abcdef01\", \"lessonRecords\": [";  // cut off mid-write
  UserData legacy;
  legacy.userId = u"#00c0ffee";
  legacy.firstLoginDate = u"2026-05-01 07:00:00";
  legacy.lastLoginDate = u"2026-06-09";
  // The last login is the day before the fixture's date, so the daily check in Start() must turn
  // this streak of 2 into 3.
  legacy.currentStreak = legacy.maxStreak = 2;
  legacy.totalActiveDays = 8;
  legacy.lessonRecords = {{u"流程：第一课时", 3, 40, 1}};
  WriteLegacyFile(legacy.ToJsonText());
  // Copied now because Start() overwrites the host's text.
  const std::u16string damaged = host.userDataJson;

  Start();
  // The damaged text is kept, named with the time, before the host copy is cleared.
  ASSERT_EQ(host.keptCopies.size(), 1u);
  EXPECT_EQ(host.keptCopies.begin()->first, u"拼音课用户数据JSON.corrupt-20260610-083000");
  EXPECT_EQ(host.keptCopies.begin()->second, damaged);
  EXPECT_TRUE(host.Called("FlushPreferences clear"));
  EXPECT_TRUE(log.Contains("[AppSaveManager] Load failed from HPrefs, resetting data: "));
  EXPECT_TRUE(log.Contains("kept under \"拼音课用户数据JSON.corrupt-20260610-083000\""));
  EXPECT_TRUE(log.Contains("[AppSaveManager] 旧 user_data.json 已迁移到主工程 HPrefs"));

  const UserData& d = *AppSave::Data();
  EXPECT_EQ(d.userId, u"#00c0ffee");
  ASSERT_EQ(d.lessonRecords.size(), 1u);
  EXPECT_EQ(d.currentStreak, 3);  // the daily check ran on the migrated document
  EXPECT_EQ(Stored().userId, u"#00c0ffee");
  // Order of writes: cleared, migrated document, daily check.
  ASSERT_EQ(host.savedTexts.size(), 3u);
  // The first write is the clearing, and it comes after the copy was kept; the id is checked above
  // in both the live and the stored document.
  EXPECT_EQ(host.savedTexts[0], u"");
  // The older file is only read.
  std::ifstream in(legacyFolder / "user_data.json", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), legacy.ToJsonText());
}

TEST_F(AppSaveTest, DamagedHostCopyWithoutOlderFileStartsFresh) {
  // The first text is not JSON. The other two are valid JSON but not objects, and count as damaged
  // just the same.
  const char* rows[] = {"not json at all", "[1, 2, 3]", "null"};
  for (const char* damaged : rows) {
    SCOPED_TRACE(damaged);
    host.keptCopies.clear();
    host.userDataJson = engine::ToUtf16(damaged);
    // No older file exists in this test, so after the damaged text is kept the load ends with a
    // new document that has one active day.
    Start();
    ASSERT_EQ(host.keptCopies.size(), 1u);
    EXPECT_EQ(host.keptCopies.begin()->second, engine::ToUtf16(damaged));
    const UserData& d = *AppSave::Data();
    EXPECT_EQ(d.totalActiveDays, 1);
    EXPECT_EQ(d.firstLoginDate, u"2026-06-10 08:30:00");
    EXPECT_EQ(Stored().userId, d.userId);
  }
}

TEST_F(AppSaveTest, OlderFileIsReadOnlyWhileTheHostHasNoCopy) {
  UserData legacy;
  legacy.userId = u"#11111111";
  legacy.totalStarsEarned = 9;
  WriteLegacyFile(legacy.ToJsonText());

  Start();  // empty host copy: migrated and written at once, before the daily check
  EXPECT_EQ(AppSave::Data()->totalStarsEarned, 9);
  ASSERT_GE(host.savedTexts.size(), 2u);
  // Equal to the older file's text to the character, so this write happened before the daily check
  // changed anything.
  EXPECT_EQ(host.savedTexts[0], engine::ToUtf16(legacy.ToJsonText()));

  AppSave::Data()->totalStarsEarned = 12;
  AppSave::Instance()->Save();
  Start();  // the host copy wins from now on
  EXPECT_EQ(AppSave::Data()->totalStarsEarned, 12);
  // Start() cleared the call list, so this covers the second run alone: with a host copy present,
  // the folder of the older file is not even asked for.
  EXPECT_EQ(host.Count("PersistentDataPath"), 0);
}

TEST_F(AppSaveTest, DamagedOlderFileIsLeftAloneAndANewDocumentStarts) {
  testing::LogCatcher log;
  WriteLegacyFile("{broken");
  Start();
  // One active day shows that the daily check ran on a new document.
  EXPECT_EQ(AppSave::Data()->totalActiveDays, 1);
  EXPECT_TRUE(log.Contains("[AppSaveManager] Load failed from " +
                           (legacyFolder / "user_data.json").string()));
  EXPECT_TRUE(log.Contains("[AppSaveManager] 主工程存档为空，创建新的拼音课用户数据"));
  std::ifstream in(legacyFolder / "user_data.json", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{broken");
  EXPECT_TRUE(host.keptCopies.empty());  // the file itself is the copy
}

TEST_F(AppSaveTest, LearningTimeCountsOnlyInsideTheCourse) {
  AppSave* save = Start();
  const double frame = 1.0 / 60;
  engine_->StepSeconds(10, frame);  // course home
  EnterScene(u"03小猫场景");        // back in the main app: the manager lives on
  engine_->StepSeconds(20, frame);
  EnterScene(u"01Lesson");
  engine_->StepSeconds(5, frame);
  ASSERT_TRUE(save->Save());
  // 10 seconds at the course home and 5 in the lesson count, the 20 in the main app do not. Two
  // frames of tolerance cover the frames at the scene changes and rounding.
  EXPECT_NEAR(Stored().totalLearningSeconds, 15, 2 * frame);

  // A second save in the same frame adds nothing.
  const float counted = AppSave::Data()->totalLearningSeconds;
  save->Save();
  EXPECT_EQ(AppSave::Data()->totalLearningSeconds, counted);

  // Time while the app is paused never counts; pausing saves.
  const size_t writes = host.savedTexts.size();
  engine_->SetPause(true);
  // Pausing itself makes exactly one write, without a call to Save().
  EXPECT_EQ(host.savedTexts.size(), writes + 1);
  engine_->StepSeconds(100, frame);
  engine_->SetPause(false);
  engine_->Step(300);  // the frame that spans the time away
  engine_->StepSeconds(1, frame);
  save->Save();
  // Of the time since the pause just the last second is added; the 100 seconds paused and the
  // 300-second frame after it are left out.
  EXPECT_NEAR(AppSave::Data()->totalLearningSeconds, counted + 1, 2 * frame);
  // The session's duration counts everything, in or out of the course, paused or not: 436 seconds
  // in all.
  EXPECT_NEAR(save->CurrentSessionDuration(), 10 + 20 + 5 + 100 + 300 + 1, 2 * frame);
}

TEST_F(AppSaveTest, QuitSaves) {
  Start();
  engine_->Step(1.0 / 60);  // engine events reach started components
  // Set without a call to Save(), so finding 17 in the stored text proves that quitting wrote it.
  AppSave::Data()->finalReviewIndex = 17;
  engine_->Quit();
  EXPECT_EQ(Stored().finalReviewIndex, 17);
}

TEST_F(AppSaveTest, FailedSaveIsLoggedAndTheNextSaveWritesEverything) {
  testing::LogCatcher log;
  AppSave* save = Start();
  // Set after Start(), so the writes of the load and the daily check still succeed.
  host.failFlush = true;
  AppSave::Data()->totalStarsEarned = 3;
  EXPECT_FALSE(save->Save());
  EXPECT_TRUE(
      log.Contains("[AppSaveManager] 保存失败: the preference store was not written to disk"));
  // A failed save leaves the live document untouched, which is what lets the next save write the
  // value.
  EXPECT_EQ(AppSave::Data()->totalStarsEarned, 3);
  host.failFlush = false;
  EXPECT_TRUE(save->Save());
  EXPECT_EQ(Stored().totalStarsEarned, 3);
}

TEST_F(AppSaveTest, DeleteSaveFileStartsOver) {
  testing::LogCatcher log;
  AppSave* save = Start();
  AppSave::Data()->lessonRecords.push_back({u"01", 3, 30, 1});
  save->Save();
  save->DeleteSaveFile();
  EXPECT_TRUE(AppSave::Data()->lessonRecords.empty());
  // Stored() also requires the host's text to parse, so the reset must leave a readable document
  // behind and not an empty text.
  EXPECT_TRUE(Stored().lessonRecords.empty());
  EXPECT_TRUE(log.Contains("[AppSaveManager] 主工程拼音课存档已重置"));
}

TEST_F(AppSaveTest, WithoutAHostTheDocumentStillServesThisRun) {
  // Takes the place of the fixture's host for this test, so loading finds nothing and each save
  // fails, while the document in memory is still created and checked.
  Bridge::ScopedHost none(nullptr);
  testing::LogCatcher log;
  Start();
  ASSERT_NE(AppSave::Data(), nullptr);
  EXPECT_EQ(AppSave::Data()->totalActiveDays, 1);
  EXPECT_TRUE(log.Contains("[AppSaveManager] 保存失败: no host installed"));
}

}  // namespace
}  // namespace zuvo::pinyin
