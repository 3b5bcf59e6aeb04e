// Versions and the start-up hooks: the store's version per brand, review entries, the update
// notice compared part by part, forced updates, first install, relaunch and update, the offline
// rule, the forced logout, the month-day text and the once-per-run home hook.
#include <gmock/gmock.h>

#include "util/LocalClock.h"
#include "data/MyFlags.h"
#include "diagnostics/PrintMyLogOnScreen.h"
#include "core/DashboardMono.h"
#include "tests/data/ServerFixture.h"

using namespace zuvo;
using zuvotest::kPhone16;

namespace {

class HZuvoStartupTest : public zuvotest::ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // Comes after the base SetUp, so whatever that step may have put under "server" is overwritten
    // before a test body runs.
    engine::Settings::Current().Set("server", "");
  }
  // When the parse yields no info the caller gets a default-built PHPReturnInfo, so a mistyped
  // JSON literal in a row shows up as a failed expectation about an empty reply and not as a crash
  // on a missing value.
  static PHPReturnInfo Reply(const std::string& json) {
    auto parsed = PHPReturnInfo::Parse(std::string_view(json));
    return parsed.info ? *parsed.info : PHPReturnInfo();
  }
  // std::tm counts years from 1900 and months from 0: Day(2026, 3, 5) stores tm_year 126, tm_mon 2
  // and tm_mday 5. Minutes and seconds stay zero through the value initialisation.
  static std::tm Day(int year, int month, int day, int hour = 9) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    return t;
  }
};

TEST_F(HZuvoStartupTest, TheStoresVersionFollowsTheBrand) {
  struct Row {
    const char* brand;
    const char* reply;
    const char16_t* version;
  } rows[] = {
      {"HUAWEI", R"({"android_version":"2.5.0","huawei_version":""})", u"2.5.0"},
      {"HUAWEI", R"({"android_version":"2.5.0","huawei_version":"2.4.9"})", u"2.4.9"},
      {"Xiaomi", R"({"android_version":"2.5.0","xiaomi_version":"2.5.1"})", u"2.5.1"},
      {"vivo", R"({})", u"2.3.10"},
  };
  // A filled brand field wins even when it is lower (2.4.9 over 2.5.0), and an empty one falls
  // back to android_version. With neither field, as in the vivo row, the result is the version the
  // device was posed with, 2.3.10, so PoseAs must run before the call.
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.brand) + row.reply);
    PoseAs("ANDROID", row.brand, "M1", "2.3.10");
    EXPECT_EQ(Facade().GetVersionForAndroidAndPc(Reply(row.reply)), row.version);
  }
}

// 2.3.1 is the beginning of 2.3.15, so a plain substring search would wrongly report the first row
// as in review. The lists are split at the full-width comma, and both review queries must give the
// same answer.
TEST_F(HZuvoStartupTest, ReviewAndRelaxedDevicesTakeWholeEntries) {
  struct Row {
    const char* version;
    const char16_t* list;
    bool inReview;
  } rows[] = {
      {"2.3.1", u"2.3.15", false},
      {"2.3.15", u"2.3.1，2.3.15", true},
      {"2.3.1", u"2.3.1", true},
      {"2.3.1", u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.version);
    PoseAs("ANDROID", "HUAWEI", "M1", row.version);
    Facade().Dashboard().InReviewingVersion = row.list;
    EXPECT_EQ(Facade().IsInReviewing(), row.inReview);
    EXPECT_EQ(Facade().IsInHuaWeiReviewing(), row.inReview);
  }
  // This list is split at an ASCII comma, unlike the review list above.
  HPrefs::Me().SetIsSpecialXXLDevices(u"M1,PAD");
  PoseAs("ANDROID", "HUAWEI", "", "2.3.1");
  EXPECT_FALSE(Facade().IsSpecialXXLDevice_zandor_20260428()) << "a blank model never counts";
  // Lower-case "pad" matches the stored "PAD": the model is compared without regard to case.
  PoseAs("ANDROID", "HUAWEI", "pad", "2.3.1");
  EXPECT_TRUE(Facade().IsSpecialXXLDevice_zandor_20260428());
}

// Parts are compared as numbers. For 10.0 against 9.5.0 the first parts decide, 10 over 9, where a
// text comparison would put "1" before "9"; the two versions need not have the same number of
// parts. A part that is no number, as in 2.x, gives no notice.
TEST_F(HZuvoStartupTest, TheUpdateNoticeComparesPartByPartAndAnnouncesOnce) {
  struct Row {
    const char* name;
    const char* local;
    const char* server;
    bool notice;
  } rows[] = {
      {"2.4.0 above 2.3.10", "2.3.10", "2.4.0", true},
      {"10.0 above 9.5.0", "9.5.0", "10.0", true},
      {"same version", "2.4.0", "2.4.0", false},
      {"older server version", "2.4.0", "2.3.10", false},
      {"unreadable server version", "2.3.10", "2.x", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // An announced version is remembered, so both the store and the flag are reset here; otherwise
    // a row could inherit the outcome of the one before.
    store.DeleteAll();
    Facade().SetFlagIntoDict(MyFlags::HasNewVersion, false);
    PoseAs("ANDROID", "Xiaomi", "M1", row.local);
    const PHPReturnInfo reply = Reply(std::string(R"({"android_version":")") + row.server +
                                      R"(","update_content":"新内容"})");
    ServerInteraction::SaveNewVersionInfo(reply);
    EXPECT_EQ(Facade().GetFlagFromDict(MyFlags::HasNewVersion), row.notice);
    // Rows without a notice end here, because the version and text checked below are expected only
    // when a notice was raised.
    if (!row.notice) continue;
    EXPECT_EQ(AllConst::newestVersion, engine::ToUtf16(row.server));
    EXPECT_EQ(AllConst::updateContent, u"新内容");
    // The flag is lowered by hand and the same reply saved again. It stays down, which shows that
    // the memory of the announcement is kept apart from the flag.
    Facade().SetFlagIntoDict(MyFlags::HasNewVersion, false);
    ServerInteraction::SaveNewVersionInfo(reply);
    EXPECT_FALSE(Facade().GetFlagFromDict(MyFlags::HasNewVersion)) << "announced once";
  }
}

// The comparison is strict and by parts: 2.3.10 is below 2.4.0 because 3 is less than 4, while an
// equal minimum forces nothing. A minimum that cannot be read as a version forces nothing either.
TEST_F(HZuvoStartupTest, ForcedUpdateThresholds) {
  struct Row {
    const char* name;
    const char* local;
    const char16_t* minimum;  // nullptr: the default
    bool forced;
  } rows[] = {
      {"default minimum", "2026.08.18", nullptr, false},
      {"later minimum", "2026.08.18", u"2026.09.01", true},
      {"2.3.10 below 2.4.0", "2.3.10", u"2.4.0", true},
      {"2.4.0 not below 2.3.10", "2.4.0", u"2.3.10", false},
      {"unreadable minimum", "2.3.10", u"new", false},
      {"minimum equal", "2.4.0", u"2.4.0", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    store.DeleteAll();
    // Lowered by hand, so that a true left by the previous row cannot pass for this row's result.
    Facade().SetFlagIntoDict(MyFlags::ForceUpdate, false);
    PoseAs("ANDROID", "Xiaomi", "M1", row.local);
    // With nullptr the preference stays unwritten after DeleteAll, so the hook reads the built-in
    // default, which must not force 2026.08.18.
    if (row.minimum) HPrefs::Me().SetMinVersionForForceUpdate(row.minimum);
    Facade().DoWhenFirstEnter00Load();
    EXPECT_EQ(Facade().GetFlagFromDict(MyFlags::ForceUpdate), row.forced);
  }
}

// One install is followed through its whole life, so the order of calls matters: the install hook,
// the first load, the after-update hook, then a relaunch with the same version and one with a
// newer version.
TEST_F(HZuvoStartupTest, FirstInstallRelaunchAndUpdate) {
  PoseAs("ANDROID", "Xiaomi", "M1", "2026.12.26");
  Facade().DoWhenFirstInstall();
  EXPECT_TRUE(Facade().GetFlagFromDict(MyFlags::RequiredNotesForParents));
  EXPECT_TRUE(Facade().GetFlagFromDict(MyFlags::ConfigGameButtonsByPHP));
  Facade().DoWhenFirstEnter00Load();
  EXPECT_TRUE(Facade().GetFlagFromDict(MyFlags::FirstEnterStartScene));
  // The stamp 0307-09:05 comes from the fixture's fixed clock, which stands at 2026-03-07
  // 09:05:07; the full time appears in the next check.
  EXPECT_THAT(engine::ToUtf8(HPrefs::Me().OpListForCloud()),
              ::testing::HasSubstr("打开App0307-09:05：M1@2026.12.26SNOP"));
  EXPECT_EQ(Pref(u"进入后台时间"), u"2026-03-07 09:05:07");
  // Neither hook called so far stores the app version, so a first install still counts as an
  // update at this point.
  ASSERT_TRUE(Facade().IsFromNewUpdate()) << "first install: nothing stored yet";
  Facade().DoWhenFirstOpenAppAfterUpdate();
  // Nothing stands between 从 and 到 because no earlier version was stored. After this hook the
  // current version is known, which is why IsFromNewUpdate turns false below.
  EXPECT_THAT(engine::ToUtf8(HPrefs::Me().OpListForCloud()),
              ::testing::HasSubstr("M1更新了App，从到2026.12.26"));
  EXPECT_TRUE(Logged("update"));
  EXPECT_FALSE(Facade().IsFromNewUpdate()) << "relaunch with the same version";
  PoseAs("ANDROID", "Xiaomi", "M1", "2027.01.05");
  EXPECT_TRUE(Facade().IsFromNewUpdate());
}

// The skip list is compared as a set of characters: appended repeats do not prevent the clearing,
// but one missing character does. A user's own list such as 天地人 must survive the update.
TEST_F(HZuvoStartupTest, TheUpdateClearsOnlyTheOldPoemSkipList) {
  struct Row {
    const char* name;
    std::u16string skip;
    bool cleared;
  } rows[] = {
      {"the 75-character list", std::u16string(HZuvo::kUpdateSkipListToClear), true},
      {"the list with repeats", std::u16string(HZuvo::kUpdateSkipListToClear) + u"咏鹅", true},
      {"another list", u"天地人", false},
      {"the list short of one", std::u16string(HZuvo::kUpdateSkipListToClear).substr(1), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    store.DeleteAll();
    // The account has to be set before the hook runs, as the waiting upload is looked up further
    // down under this phone number.
    HPrefs::Me().SetUserPhoneNumber(kPhone16);
    HPrefs::Me().SetWordsListOfIgnore(row.skip);
    HPrefs::Me().SetWordsListOfNeedFocus(u"天");
    Facade().DoWhenFirstOpenAppAfterUpdate();
    // Drained before the checks, so that they look at the state after the hook's work and not in
    // the middle of it.
    Drain();
    EXPECT_EQ(HPrefs::Me().WordsListOfIgnore().empty(), row.cleared);
    // Offline the change waits in the outbox: the skip and focus lists as sent.
    EXPECT_EQ(OutboxCount(), row.cleared ? 1u : 0u);
    if (row.cleared) {
      auto waiting = ServerOutbox::Waiting(u"uploadSkipWordsAndSoOnToPHP", kPhone16);
      ASSERT_TRUE(waiting);
      // The upload's fields are read by position: index 3 holds the untouched focus list 天, index
      // 4 the skip list, already emptied when the upload was put together. A change in the order
      // of the fields breaks these two lines.
      EXPECT_EQ(waiting->fields[3].second, u"天");
      EXPECT_EQ(waiting->fields[4].second, u"");
    }
  }
}

// Days are counted to the fixture's 7 March 2026. From 5 February it is 23 days to the 28th plus
// 7, so 30, which is still within a limit of 30; from 4 February it is 31 and the user is logged
// out. A limit of -1 switches the rule off even for a date in 2020. The dashed date would be 31
// days old, but since it cannot be read nobody is logged out.
TEST_F(HZuvoStartupTest, TheOfflineRule) {
  struct Row {
    const char* name;
    const char16_t* lastOnline;
    int limit;
    bool loggedOut;
    const char* cloudEntry;  // "" none
  } rows[] = {
      {"30 days, limit 30", u"2026.02.05", 30, false, ""},
      {"31 days, limit 30", u"2026.02.04", 30, true, "离线超过31天被强制下线"},
      {"limit off", u"2020.01.01", -1, false, ""},
      {"unreadable date", u"2026-02-04", 30, false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    store.DeleteAll();
    // A fresh login for each row, because DeleteAll and a logout in an earlier row both take the
    // account away.
    HPrefs::Me().SetUserPhoneNumber(kPhone16);
    HPrefs::Me().SetTheLastestOnlineTime(row.lastOnline);
    Facade().Dashboard().MAX_OFFLINE_DAYS = row.limit;
    messages.clear();
    Facade().DoWhenFirstOpenAppThisTime();
    EXPECT_EQ(!Facade().IsLogin(), row.loggedOut);
    if (*row.cloudEntry)
      // (logout empties the cloud list; the local log keeps its copy)
      EXPECT_THAT(engine::ToUtf8(HPrefs::Me().OplistForLocal()),
                  ::testing::HasSubstr(std::string("[Cloud]") + row.cloudEntry));
    // The one-button dialog must appear exactly when the user was logged out, so a silent logout
    // fails as well.
    EXPECT_EQ(CountOnCanvas(u"弹窗-小型-单按钮") > 0, row.loggedOut);
    // The index loop relies on Destroy only marking a child until the frame ends: if children left
    // the canvas at once, the indexes would shift and some would be skipped. The Step below
    // carries the removal out, so the next row counts dialogs on an empty canvas.
    for (int i = 0; i < static_cast<int>(canvas->ChildCount()); ++i)
      engine::Destroy(canvas->Child(i));
    Step();
  }
}

TEST_F(HZuvoStartupTest, ForcedLogoutFlagAndTwoHomeEntries) {
  HPrefs::Me().SetUserPhoneNumber(kPhone16);
  // Last online today, so the offline rule cannot be the cause of the logout; the ForceOffLine
  // flag alone must bring it about.
  HPrefs::Me().SetTheLastestOnlineTime(u"2026.03.07");
  Facade().SetFlagIntoDict(MyFlags::ForceOffLine, true);
  Facade().SetFlagIntoDict(MyFlags::FirstEnterStartScene, true);
  Facade().DoWhenFirstOpenAppThisTime();
  EXPECT_FALSE(Facade().IsLogin());
  EXPECT_TRUE(Logged("被强制下线啦"));
  EXPECT_FALSE(Facade().GetFlagFromDict(MyFlags::ForceOffLine));
  // The hook uses up both flags it was given and raises NeedEnterDailyReview in the same call.
  EXPECT_FALSE(Facade().GetFlagFromDict(MyFlags::FirstEnterStartScene));
  EXPECT_TRUE(Facade().GetFlagFromDict(MyFlags::NeedEnterDailyReview));
  // No account, no flag: nothing happens.
  messages.clear();
  Facade().DoWhenFirstOpenAppThisTime();
  EXPECT_FALSE(Logged("被强制下线啦"));
}

TEST_F(HZuvoStartupTest, MonthDayNoticesRotationAndNoTrace) {
  // Replaces the fixture's clock for this test. The single-digit month and day show the zero
  // padding: 5 March gives 0305.
  LocalClock::Set([] { return Day(2026, 3, 5); });
  EXPECT_EQ(Facade().GetCurrentMonthDay(), u"0305");
  // 家长必读 is stored as an entry already read, so the hook must not raise the parents' notes flag.
  HPrefs::Me().SetBurnAfterReading(u"家长必读");
  Facade().DoWhenIfHasNewReading();
  EXPECT_FALSE(Facade().GetFlagFromDict(MyFlags::RequiredNotesForParents));
  EXPECT_TRUE(Facade().GetFlagFromDict(MyFlags::HideBtnMonster));
  // The left orientation stays allowed in both cases; the stored ForbidAutoFlip switch governs the
  // right one, and it counts as on until it is set to false.
  Facade().SmartForbidRotate();
  EXPECT_EQ(device->LastDetail("SetAutoRotation"), "left=1 right=0");
  HPrefs::Me().SetForbidAutoFlip(false);
  Facade().SmartForbidRotate();
  EXPECT_EQ(device->LastDetail("SetAutoRotation"), "left=1 right=1");
  HPrefs::Me().SetCurrentWord(u"天");
  Facade().EnterNoTraceMode();
  // Written during no-trace mode: the new character is readable at once, yet leaving the mode
  // brings back 天, the one set before entering.
  HPrefs::Me().SetCurrentWord(u"地");
  EXPECT_EQ(HPrefs::Me().CurrentWord(), u"地");
  Facade().DoWhenExitNoTraceMode();
  EXPECT_EQ(HPrefs::Me().CurrentWord(), u"天");
}

TEST_F(HZuvoStartupTest, TheHomeHookOpensTheConsoleOnlyOnATestDevice) {
  HPrefs::Me().SetTheLastestOnlineTime(u"2026.03.07");
  // The state object is fetched once and used for both checks, so the second one proves that the
  // console was added to the same object.
  engine::GameObject* state = Facade().Dashboard().gameObject();
  Facade().DoWhenFirstOpenAppThisTime();
  EXPECT_EQ(state->GetComponent<PrintMyLogOnScreen>(), nullptr);
  engine::Settings::Current().Set("test_device_marker", "测试机_");
  // The marker 测试机_ stands in the middle of the model name, so it is looked for anywhere in the
  // name and not just at its start.
  PoseAs("ANDROID", "Xiaomi", "波莫识字测试机_07", "2.3.10");
  Facade().DoWhenFirstOpenAppThisTime();
  EXPECT_NE(state->GetComponent<PrintMyLogOnScreen>(), nullptr);
}

}  // namespace
