// The account state: the settings text, its parse, the merge of a user record and its mends
// (lists only when sent, an unreadable offline limit kept, a waiting upload kept), logout and the
// deleted account's clean-up.
#include <gmock/gmock.h>

#include "data/MyFlags.h"
#include "sync/ServerOutbox.h"
#include "core/DashboardMono.h"
#include "tests/data/ServerFixture.h"

using namespace zuvo;
using zuvotest::kPhone16;

namespace {

// The using lines make these helpers public because the row checks below reach them through a
// HZuvoAccountTest reference, and a TEST_F body, being a derived class, may not use protected
// members that way.
class HZuvoAccountTest : public zuvotest::ServerTest {
 public:
  using ServerTest::Logged;
  using ServerTest::Pref;

 protected:
  // A reply that does not parse fails the test and yields a default one, so the empty result is
  // never dereferenced.
  static PHPReturnInfo Reply(const std::string& json) {
    auto parsed = PHPReturnInfo::Parse(std::string_view(json));
    EXPECT_TRUE(parsed.info) << parsed.Describe();
    return parsed.info ? *parsed.info : PHPReturnInfo();
  }
  // A stored phone number is enough for IsLogin to answer true; no token is needed.
  void StoredLogin() { HPrefs::Me().SetUserPhoneNumber(kPhone16); }
};

TEST_F(HZuvoAccountTest, InfoFromUserAssembleWritesBothSections) {
  HPrefs& prefs = HPrefs::Me();
  std::u16string learned;
  // 57 different characters, counting up from U+4E00. Their number comes back as the score 打怪积分=57
  // in the text.
  for (int i = 0; i < 57; ++i) learned.push_back(static_cast<char16_t>(0x4E00 + i));
  prefs.hooks.GetAllLearnedWordsMaybeRepeat = [learned] { return learned; };
  prefs.SetMaxWordNumByParent(3);
  prefs.SetCurrentIdiom(u"");
  const std::u16string text = Facade().InfoFromUserAssemble();
  // Every field ends with its own comma, also the last before the closing bracket, and an empty
  // idiom still writes its key: 成语故事=，.
  EXPECT_TRUE(text.starts_with(u"myBag=【打怪积分=57，成语故事=，】，myClass=【每节课学几个字=3，"))
      << engine::ToUtf8(text);
  EXPECT_TRUE(text.ends_with(u"，】"));
}

TEST_F(HZuvoAccountTest, InfoFromUserParseKeepsTheLessonSizeItCannotUse) {
  HPrefs& prefs = HPrefs::Me();
  prefs.SetMaxWordNumByParent(4);
  Facade().InfoFromUserParse(u"myBag=【打怪积分=3，】");
  EXPECT_EQ(prefs.MaxWordNumByParent(), 4) << "no myClass: only the score";
  // A lesson size of 0 is refused and 4 stays, but the rest of the section is still taken:
  // 字入场=False reaches the stored configuration.
  Facade().InfoFromUserParse(
      u"myBag=【打怪积分=3，】，myClass=【每节课学几个字=0，字入场=False，】");
  EXPECT_EQ(prefs.MaxWordNumByParent(), 4);
  EXPECT_THAT(engine::ToUtf8(Pref(u"环节配置")), ::testing::HasSubstr("字入场=False"));
  // The class section is also read when no bag section comes before it.
  Facade().InfoFromUserParse(u"myClass=【每节课学几个字=5，】");
  EXPECT_EQ(prefs.MaxWordNumByParent(), 5);
}

TEST_F(HZuvoAccountTest, TheMergeFollowsItsRules) {
  // One case of the merge: the login state, the reply, what is set up beforehand and what must
  // hold afterwards. An empty before is skipped.
  struct Row {
    const char* name;
    bool loggedIn;
    std::string reply;
    std::function<void()> before;
    std::function<void(HZuvoAccountTest&)> check;
  };
  const Row rows[] = {
      {"refused changes nothing",
       true,
       R"({"status":"false","stone":7})",
       {},
       [](auto&) { EXPECT_EQ(HPrefs::Me().Diamonds(), 0); }},
      {"lists replaced when sent", true, R"({"status":"true","focus_words":"天","skip_words":""})",
       [] { HPrefs::Me().SetWordsListOfIgnore(u"人"); },
       [](auto&) {
         // An empty string counts as sent: skip_words clears the stored 人. The next row leaves
         // both keys out, and there both lists stay.
         EXPECT_EQ(HPrefs::Me().WordsListOfNeedFocus(), u"天");
         EXPECT_EQ(HPrefs::Me().WordsListOfIgnore(), u"");
       }},
      {"lists kept when not sent", true, R"({"status":"true"})",
       [] {
         HPrefs::Me().SetWordsListOfIgnore(u"人");
         HPrefs::Me().SetWordsListOfNeedFocus(u"天");
       },
       [](auto&) {
         EXPECT_EQ(HPrefs::Me().WordsListOfIgnore(), u"人");
         EXPECT_EQ(HPrefs::Me().WordsListOfNeedFocus(), u"天");
       }},
      {"unreadable offline limit kept", true, R"({"status":"true","forceOfflineDays":"abc"})",
       [] { HZuvo::Me().Dashboard().MAX_OFFLINE_DAYS = 45; },
       [](auto&) { EXPECT_EQ(HZuvo::Me().Dashboard().MAX_OFFLINE_DAYS, 45); }},
      {"offline limit set",
       true,
       R"({"status":"true","forceOfflineDays":"-1"})",
       {},
       [](auto&) { EXPECT_EQ(HZuvo::Me().Dashboard().MAX_OFFLINE_DAYS, -1); }},
      {"equal commit time leaves the plan", true,
       R"({"status":"true","info_from_user":"myClass=【每节课学几个字=6，】","commit_time":"2026-03-01 08:00:00"})",
       [] { HPrefs::Me().SetRecentCommitTimeKnownByMe(u"2026-03-01 08:00:00"); },
       [](auto& t) { EXPECT_NE(HPrefs::Me().MaxWordNumByParent(), 6); }},
      {"later commit time applies the plan", true,
       R"({"status":"true","info_from_user":"myClass=【每节课学几个字=6，】","commit_time":"2026-03-02 08:00:00"})",
       [] { HPrefs::Me().SetRecentCommitTimeKnownByMe(u"2026-03-01 08:00:00"); },
       [](auto& t) {
         // 03-02 is later than the known 03-01, so the plan's 6 is applied and the known time
         // moves up. In the row above the times are equal and the plan is left alone.
         EXPECT_EQ(HPrefs::Me().MaxWordNumByParent(), 6);
         EXPECT_EQ(HPrefs::Me().RecentCommitTimeKnownByMe(), u"2026-03-02 08:00:00");
       }},
      {"forced logout without a focus request only flags",
       true,
       R"({"status":"true","forceOffline":"true","equip_name":"PAD"})",
       {},
       [](auto&) {
         // Without IsDataFromGetMyData set, the order to go offline only raises a flag and the
         // login stays. The next row sets that flag first, and the same order logs out.
         EXPECT_TRUE(HZuvo::Me().GetFlagFromDict(MyFlags::ForceOffLine));
         EXPECT_TRUE(HZuvo::Me().IsLogin());
         EXPECT_EQ(AllConst::EQUIP_NAME_RECENT_LOGIN, u"PAD");
       }},
      {"forced logout after a focus request logs out", true,
       R"({"status":"true","forceOffline":"true"})",
       [] { HZuvo::Me().SetFlagIntoDict(MyFlags::IsDataFromGetMyData, true); },
       [](auto&) { EXPECT_FALSE(HZuvo::Me().IsLogin()); }},
      {"logged out: online date and limit, no study data",
       false,
       R"({"status":"true","forceOfflineDays":"10","stone":9,"focus_words":"天"})",
       {},
       [](auto& t) {
         // The date comes from the clock pinned by the fixture, 2026-03-07. It and the offline
         // limit are taken without a login, while the reply's stone and focus words are ignored.
         EXPECT_EQ(t.Pref(u"最近一次联网的日期"), u"2026.03.07");
         EXPECT_EQ(HZuvo::Me().Dashboard().MAX_OFFLINE_DAYS, 10);
         EXPECT_EQ(HPrefs::Me().Diamonds(), 0);
         EXPECT_EQ(HPrefs::Me().WordsListOfNeedFocus(), u"");
       }},
      {"login reply keeps phone and token",
       false,
       R"({"status":"true","phone":"13800138000","token":"secret-token-7f3a","login_times":"3"})",
       {},
       [](auto& t) {
         // Nobody is logged in when this reply arrives, so the number and token found here can
         // only come from the reply.
         EXPECT_EQ(HPrefs::Me().UserPhoneNumber(), kPhone16);
         EXPECT_EQ(HPrefs::Me().PreviousPhoneNumber(), kPhone16);
         EXPECT_EQ(t.Pref(u"登录令牌"), u"secret-token-7f3a");
         EXPECT_EQ(HPrefs::Me().LoginTimes(), u"3");
       }},
      {"cloud character adopted, study record and stone",
       true,
       R"({"status":"true","current_word":"地","study_report":"0301：天|","stone":0})",
       {},
       [](auto& t) {
         EXPECT_EQ(HPrefs::Me().CurrentWord(), u"地");
         EXPECT_EQ(t.Pref(u"云端旧的学习记录"), u"0301：天|");
         // Read as raw text because Diamonds() gives 0 for a missing value too; only a stored "0"
         // shows that a stone count of zero was written.
         EXPECT_EQ(t.Pref(u"钻石数_int"), u"0");
         EXPECT_TRUE(t.Logged("From PHP：-1-地"));
       }},
      {"a waiting upload keeps the character and the settings", true,
       R"({"status":"true","current_word":"地","info_from_user":"myClass=【每节课学几个字=6，】","commit_time":"2030-01-01 00:00:00"})",
       [] {
         HPrefs::Me().SetCurrentWord(u"人");
         // An upload still waiting for this same phone means the local state is newer than the
         // cloud's. The reply's commit time of 2030 would otherwise let its plan through, so the
         // waiting entry is what holds it back.
         ServerOutbox::Entry e;
         e.action = u"uploadLocalInfoToPHP";
         e.phone = kPhone16;
         ServerOutbox::Add(e);
       },
       [](auto&) {
         EXPECT_EQ(HPrefs::Me().CurrentWord(), u"人");
         EXPECT_NE(HPrefs::Me().MaxWordNumByParent(), 6);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The store is emptied before the relaunch so that the new engine and its state object start
    // from nothing, and no row sees what an earlier one left.
    store.DeleteAll();
    Relaunch();
    HPrefs::Me().EmptyCurrentWordAvailable();
    Facade().Dashboard();
    engine::Settings::Current().Set("server", "");
    // Login comes before the row's own setup, which may rely on it. The messages are cleared last,
    // so a row's log check sees only lines from the merge itself.
    if (row.loggedIn) StoredLogin();
    if (row.before) row.before();
    messages.clear();
    Facade().DealMyDataOnRestartAndLogin(Reply(row.reply));
    row.check(*this);
  }
}

TEST_F(HZuvoAccountTest, LogoutResetsTheAccountItsCommitTimeAndToken) {
  StoredLogin();
  HPrefs& prefs = HPrefs::Me();
  prefs.SetLoginToken(u"secret-token-7f3a");
  // Far later than the commit time in the reply further down. If logout kept it, that reply would
  // count as old and its lesson size of 6 would not be applied.
  prefs.SetRecentCommitTimeKnownByMe(u"2030-01-01 00:00:00");
  prefs.SetDiamonds(7);
  Facade().OffLine();
  EXPECT_FALSE(Facade().IsLogin());
  EXPECT_EQ(Pref(u"登录令牌"), u"");
  EXPECT_EQ(Pref(u"我所知道的最近一次提交时间"), u"");
  EXPECT_EQ(prefs.Diamonds(), 0);
  EXPECT_TRUE(Logged("退出登录了"));
  // The next account's settings are judged on their own.
  StoredLogin();
  // 2026-03-02 has no earlier commit time to be measured against now, so the plan goes in.
  Facade().DealMyDataOnRestartAndLogin(Reply(
      R"({"status":"true","info_from_user":"myClass=【每节课学几个字=6，】","commit_time":"2026-03-02 08:00:00"})"));
  EXPECT_EQ(prefs.MaxWordNumByParent(), 6);
}

TEST_F(HZuvoAccountTest, LoggedOutLogoutDoesNothingAndDeletionStillClears) {
  HPrefs::Me().SetWordsListOfIgnore(u"人");
  HPrefs::Me().SetDiamonds(7);
  // Without a login this returns with the 7 diamonds untouched and no log line.
  Facade().OffLine();
  EXPECT_EQ(HPrefs::Me().Diamonds(), 7);
  EXPECT_FALSE(Logged("退出登录了"));
  // The clean-up for a deleted account does not depend on being logged in: the ignore list is
  // emptied here although the logout above did nothing.
  Facade().ClearPrefsOnDestroyAccount();
  EXPECT_EQ(HPrefs::Me().WordsListOfIgnore(), u"");
}

}  // namespace
