// The server actions against an ActionServer: every action through every failure mode (nothing
// stored but the outbox, one line naming the action and the kind), the replies of a working
// server applied key by key, the outbox's retries and bounds, and the mends of the reply
// handlers, each with the input that showed the fault.
#include <gmock/gmock.h>

#include "util/LocalClock.h"
#include "data/MyFlags.h"
#include "sync/ServerOutbox.h"
#include "core/DashboardMono.h"
#include "tests/data/ServerFixture.h"

using namespace zuvo;
using zuvotest::ActionServer;
using zuvotest::kPhone;
using zuvotest::kPhone16;
using zuvotest::kToken;

namespace {

class ServerInteractionTest : public zuvotest::ServerTest {
 public:
  // For the checks of the table rows.
  using ServerTest::CountLogged;
  using ServerTest::Logged;
  using ServerTest::PoseAs;
  using ServerTest::Pref;
};

struct ActionRow {
  const char* name;  // the action
  bool upload;       // waits in the outbox when it fails
  std::function<void()> send;
};

const std::vector<ActionRow>& Actions() {
  static const std::vector<ActionRow> rows = {
      {"getBasicConfig", false, [] { ServerInteraction().GetBasicConfig(); }},
      {"getMyDataCurrentOnFocus", false, [] { ServerInteraction().GetMyDataCurrentOnFocus(); }},
      {"uploadLocalInfoToPHP", true, [] { ServerInteraction().SendToPHP_OnChangeCurrentWord(); }},
      {"uploadSkipWordsAndSoOnToPHP", true,
       [] { ServerInteraction().OnChangeSkipWordsAndFocusWords(u"天", u"人"); }},
      {"finishOnceStudy", true,
       [] { ServerInteraction().OnFinishOnceStudy(u"报告", u"0307：天地人|", u"恭喜", u"100%"); }},
      {"destroyUser", true, [] { ServerInteraction().SendDeleteAccountInfoToPHP(); }},
      {"sendOpListToPHP", false, [] { ServerInteraction().SendOpListToPHP(u"打开AppSNOP <- "); }},
      {"isDebugPhone", false,
       [] { HZuvo::Me().StartLastingCoroutine(ServerInteraction().IsDebugPhone(), "t"); }},
  };
  return rows;
}

enum class Failure { Server, Timeout, Unreachable, Unset };
struct FailureRow {
  const char* name;
  Failure how;
  ActionServer::Mode mode;
  int warmups;       // requests of the action sent first (flaky: the drop before the 503)
  const char* kind;  // in the failure line ("" for the offline line)
};

const FailureRow kFailures[] = {
    {"malformed", Failure::Server, ActionServer::Mode::Malformed, 0, "is not JSON"},
    {"wrong types", Failure::Server, ActionServer::Mode::WrongTypes, 0, "has the wrong type"},
    {"http500 page", Failure::Server, ActionServer::Mode::Http500, 0, "HTTP/1.1 500"},
    {"http500 json", Failure::Server, ActionServer::Mode::Http500Json, 0, "HTTP/1.1 500"},
    {"time-out", Failure::Timeout, ActionServer::Mode::Timeout, 0, "网络超时，运营商网络不佳"},
    {"flaky drop", Failure::Server, ActionServer::Mode::Flaky, 0, "failed: "},
    {"flaky 503", Failure::Server, ActionServer::Mode::Flaky, 1, "HTTP/1.1 503"},
    {"unreachable", Failure::Unreachable, ActionServer::Mode::Normal, 0,
     "请到系统设置：允许App使用网络"},
    {"unset", Failure::Unset, ActionServer::Mode::Normal, 0, ""},
};

TEST_F(ServerInteractionTest, EveryActionThroughEveryFailureStoresNothingButTheOutbox) {
  for (const FailureRow& failure : kFailures) {
    for (const ActionRow& action : Actions()) {
      SCOPED_TRACE(std::string(failure.name) + " × " + action.name);
      store.DeleteAll();
      Relaunch();
      Facade().Dashboard();
      Login({{"current_word", "地"}, {"stone", 7}});
      HPrefs::Me().SetCurrentWord(u"人");
      Drain();
      store.DeleteAll();
      Login({{"current_word", "地"}, {"stone", 7}});
      server.SetMode(action.name, failure.mode);
      for (int i = 0; i < failure.warmups; ++i) {
        action.send();
        Drain();
      }
      store.SetString(engine::ToUtf8(u"待重发的上传"), "");
      if (failure.how == Failure::Unreachable)
        engine::Settings::Current().Set("server", "http://127.0.0.1:1");
      if (failure.how == Failure::Unset) engine::Settings::Current().Set("server", "");
      messages.clear();
      const size_t before = server.RequestsOf(action.name).size();
      action.send();
      auto snapshot = Snapshot();
      if (failure.how == Failure::Timeout) {
        engine.StepSeconds(4.9, kFrame);
        EXPECT_EQ(CountLogged("failed"), 0) << "no time-out before 5 s";
        engine.StepSeconds(0.2, kFrame);
        Step(3);
      } else {
        Drain();
      }
      auto after = Snapshot();
      snapshot.erase(u"待重发的上传");
      after.erase(u"待重发的上传");
      for (auto key : {u"OpList", u"本地OpList"}) {
        snapshot.erase(key);
        after.erase(key);
      }
      EXPECT_EQ(after, snapshot);
      const std::string line = std::string("[ServerInteraction] ") + action.name + " failed";
      if (failure.how == Failure::Unset) {
        EXPECT_EQ(CountLogged("no server set: offline"), 1);
        EXPECT_EQ(CountLogged("failed"), 0);
        EXPECT_EQ(server.RequestsOf(action.name).size(), before);
      } else {
        EXPECT_EQ(CountLogged(line), 1);
        EXPECT_TRUE(Logged(failure.kind)) << failure.kind;
      }
      EXPECT_EQ(OutboxCount(), action.upload ? 1u : 0u);
      server.SetMode(action.name, ActionServer::Mode::Normal);
      engine::Settings::Current().Set("server", server.BaseUrl());
      // A time-out's request is still sleeping on the server: the next row must not see it.
      server.Loopback().WakeSleepers();
      Drain();
    }
  }
}

TEST_F(ServerInteractionTest, ASlowReplyWithinTheTimeOutIsApplied) {
  Login({{"stone", 7}});
  server.SetMode("getBasicConfig", ActionServer::Mode::Slow, 3);
  ServerInteraction().GetBasicConfig();
  EXPECT_TRUE(Pump([&] { return HPrefs::Me().Diamonds() == 7; }, 8));
  EXPECT_FALSE(Logged("failed"));
}

// ---- a working server's replies, key by key ----

struct ConfigRow {
  const char* name;
  nlohmann::json config;
  std::function<void(ServerInteractionTest&)> before;
  std::function<void(ServerInteractionTest&)> check;
};

TEST_F(ServerInteractionTest, ConfigurationRepliesStoreTheirKeys) {
  const ConfigRow rows[] = {
      {"forced minimum above 2.3.10 is kept dotted",
       {{"forceUpdateVersion", "2.4.0"}},
       {},
       [](auto& t) { EXPECT_EQ(t.Pref(u"强制升级的最小版本号"), u"2.4.0"); }},
      {"forced minimum below the app is not kept",
       {{"forceUpdateVersion", "2.3.9"}},
       {},
       [](auto& t) { EXPECT_EQ(t.Pref(u"强制升级的最小版本号"), u""); }},
      {"unreadable forced minimum skips only its step",
       {{"forceUpdateVersion", "2.x"}, {"slogan", "你好"}},
       {},
       [](auto& t) {
         EXPECT_EQ(t.Pref(u"强制升级的最小版本号"), u"");
         EXPECT_EQ(t.Pref(u"口号"), u"你好");
       }},
      {"华为 cut during a HUAWEI review",
       {{"slogan", "华为专享华为"}, {"versionsInReviewing", "2.3.10"}},
       [](auto& t) {
         t.PoseAs("ANDROID", "HUAWEI", "TESTPHONE", "2.3.10");
         HZuvo::Me().Dashboard().InReviewingVersion = u"2.3.9,2.3.10";
       },
       [](auto& t) { EXPECT_EQ(t.Pref(u"口号"), u"专享"); }},
      {"blank slogan stored",
       {{"slogan", ""}},
       [](auto&) { HPrefs::Me().SetSlogan(u"旧"); },
       [](auto& t) { EXPECT_EQ(t.Pref(u"口号"), u""); }},
      {"no stone or opListLength keeps both",
       {{"slogan", "x"}},
       [](auto&) {
         HPrefs::Me().SetDiamonds(5);
         HPrefs::Me().SetOpListMaxLength(120);
       },
       [](auto& t) {
         EXPECT_EQ(HPrefs::Me().Diamonds(), 5);
         EXPECT_EQ(HPrefs::Me().OpListMaxLength(), 120);
       }},
      {"stone and opListLength stored",
       {{"stone", 9}, {"opListLength", 0}},
       {},
       [](auto& t) {
         EXPECT_EQ(HPrefs::Me().Diamonds(), 9);
         EXPECT_EQ(HPrefs::Me().OpListMaxLength(), 0);
       }},
      {"check-in date today",
       {},
       {},
       [](auto& t) { EXPECT_EQ(t.Pref(u"上次签到日期"), u"20260307"); }},
      {"banner 0.402 after install: preset 2",
       {{"alphaMaskBanner", "0.402"}},
       [](auto&) { HZuvo::Me().SetFlagIntoDict(MyFlags::ConfigGameButtonsByPHP, true); },
       [](auto& t) {
         EXPECT_FALSE(HZuvo::Me().GetFlagFromDict(MyFlags::ConfigGameButtonsByPHP));
         EXPECT_TRUE(HPrefs::Me().ShowBtnMove());
         EXPECT_TRUE(HPrefs::Me().ShowBtnJump());
         EXPECT_FALSE(HPrefs::Me().ShowBtnAttack());
         EXPECT_EQ(t.Pref(u"路面上会有怪物_bool"), u"False");
       }},
      {"banner 0.4 clears the flag only",
       {{"alphaMaskBanner", "0.4"}},
       [](auto&) { HZuvo::Me().SetFlagIntoDict(MyFlags::ConfigGameButtonsByPHP, true); },
       [](auto& t) {
         EXPECT_FALSE(HZuvo::Me().GetFlagFromDict(MyFlags::ConfigGameButtonsByPHP));
         EXPECT_EQ(t.Pref(u"路面上显示跳跃按钮_bool"), u"");
       }},
      {"blank banner keeps the flag",
       {{"alphaMaskBanner", ""}},
       [](auto&) { HZuvo::Me().SetFlagIntoDict(MyFlags::ConfigGameButtonsByPHP, true); },
       [](auto& t) { EXPECT_TRUE(HZuvo::Me().GetFlagFromDict(MyFlags::ConfigGameButtonsByPHP)); }},
      {"banner digit that is no digit skips its step",
       {{"alphaMaskBanner", "0.40x"}, {"stone", 3}},
       [](auto&) { HZuvo::Me().SetFlagIntoDict(MyFlags::ConfigGameButtonsByPHP, true); },
       [](auto& t) {
         EXPECT_EQ(t.Pref(u"路面上显示前进按钮_bool"), u"");
         EXPECT_EQ(HPrefs::Me().Diamonds(), 3);
       }},
      {"own phone listed: one device report",
       {{"backtracePhoneCommands", std::string("13900000000,") + kPhone}},
       {},
       [](auto& t) { EXPECT_EQ(t.CountLogged("开始主动上报设备详情"), 1); }},
      {"a longer number holding the phone is no entry",
       {{"backtracePhoneCommands", std::string(kPhone) + "1"}},
       {},
       [](auto& t) {
         EXPECT_EQ(t.CountLogged("开始主动上报设备详情"), 0);
         EXPECT_TRUE(t.Logged("backtracePhoneCommands: 1 entries"));
       }},
      {"trigger words",
       {{"sendNowIfContains", "SNOP,登录"}},
       {},
       [](auto&) { EXPECT_EQ(AllConst::SEND_NOW_IF_CONTAINS, u"SNOP,登录"); }},
      {"review list",
       {{"versionsInReviewing", "2.3.15"}},
       {},
       [](auto&) {
         EXPECT_EQ(HZuvo::Me().Dashboard().InReviewingVersion, u"2.3.15");
         EXPECT_FALSE(HZuvo::Me().IsInReviewing()) << "2.3.10 is no entry of 2.3.15";
       }},
      {"a 2 MB slogan refuses the reply, naming the key",
       {{"slogan", std::string(2 * 1024 * 1024, 'a')}, {"stone", 4}},
       [](auto&) {
         HPrefs::Me().SetSlogan(u"旧");
         HPrefs::Me().SetDiamonds(5);
       },
       [](auto& t) {
         EXPECT_EQ(t.Pref(u"口号"), u"旧");
         EXPECT_EQ(HPrefs::Me().Diamonds(), 5);
         EXPECT_TRUE(t.Logged("getBasicConfig failed: 返回数据解析异常 (key \"slogan\" is longer "
                              "than 4096 bytes)"));
       }},
      {"a 15 MB reply is refused before it is read",
       {{"slogan", std::string(15 * 1024 * 1024, 'a')}},
       [](auto&) { HPrefs::Me().SetSlogan(u"旧"); },
       [](auto& t) {
         EXPECT_EQ(t.Pref(u"口号"), u"旧");
         EXPECT_TRUE(t.Logged("getBasicConfig failed: Response body is larger than the cap"));
       }},
      {"contact text and comment",
       {{"sayWhenContactUs", "加微信"}, {"sayHowUserComment", "好用"}},
       {},
       [](auto& t) {
         EXPECT_EQ(t.Pref(u"联系我们处提示的营销内容"), u"加微信");
         EXPECT_EQ(t.Pref(u"功能卡片展示的用户评论"), u"好用");
       }},
      {"a blank comment keeps the stored one",
       {{"sayHowUserComment", " \n "}},
       [](auto&) { HPrefs::Me().SetsayHowUserComment(u"旧评论"); },
       [](auto& t) { EXPECT_EQ(t.Pref(u"功能卡片展示的用户评论"), u"旧评论"); }},
  };
  for (const ConfigRow& row : rows) {
    SCOPED_TRACE(row.name);
    store.DeleteAll();
    Relaunch();
    Facade().Dashboard();
    Login();
    for (const std::string key : {"forceUpdateVersion", "slogan", "versionsInReviewing", "stone",
                                  "opListLength", "alphaMaskBanner", "backtracePhoneCommands",
                                  "sendNowIfContains", "sayWhenContactUs", "sayHowUserComment"})
      server.RemoveConfig(key);
    for (const auto& [key, value] : row.config.items()) server.SetConfig(key, value);
    PoseAs("ANDROID", "Xiaomi", "TESTPHONE", "2.3.10");
    if (row.before) row.before(*this);
    messages.clear();
    ServerInteraction().GetBasicConfig();
    Drain();
    StepSeconds(1.2);  // a device report goes out a second later
    row.check(*this);
  }
}

TEST_F(ServerInteractionTest, OnFocusWithoutAPhoneSendsNothing) {
  ServerInteraction().GetMyDataCurrentOnFocus();
  Drain();
  EXPECT_TRUE(Logged("用户手机号为空，不发送请求"));
  EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(ServerInteractionTest, OnFocusReplyFollowsTheSceneItFinds) {
  WriteScene("03识字模块");
  WriteScene("02家长界面");
  WriteScene("01首页面");
  WriteScene("02游乐场");
  struct Row {
    const char* scene;
    bool dialog;
    const char* line;
  } rows[] = {
      {"03识字模块", true, "在识字场景，当前字不同于云端，需要校正"},
      {"02家长界面", false, "在家长界面，已回填currentWord，保留当前场景不跳首页"},
      {"02游乐场", false, "其它场景的，都选择重新加载首页面"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.scene);
    store.DeleteAll();
    HPrefs::Me().EmptyCurrentWordAvailable();
    Login({{"current_word", "地"}});
    HPrefs::Me().SetCurrentWord(u"天");
    Drain();
    server.SetAccountField(kPhone, "current_word", "地");  // changed on another device
    Enter(engine::ToUtf16(row.scene));
    messages.clear();
    ServerInteraction().GetMyDataCurrentOnFocus();
    Drain();
    EXPECT_EQ(HPrefs::Me().CurrentWord(), u"地");
    EXPECT_TRUE(Logged(row.line));
    EXPECT_EQ(CountOnCanvas(u"弹窗-小型-单按钮") > 0, row.dialog);
    Step(2);
    if (!row.dialog && std::string(row.scene) == "02游乐场")
      EXPECT_EQ(Facade().Dashboard().currentScene(), u"01首页面");
    if (std::string(row.scene) == "02家长界面")
      EXPECT_EQ(Facade().Dashboard().currentScene(), u"02家长界面");
  }
}

TEST_F(ServerInteractionTest, AnOnFocusReplyAfterTheStudySceneClosedFollowsTheSceneItFinds) {
  WriteScene("03识字模块");
  WriteScene("01首页面");
  Login({{"current_word", "地"}});
  HPrefs::Me().SetCurrentWord(u"天");
  Drain();
  server.SetAccountField(kPhone, "current_word", "地");
  Enter(u"03识字模块");
  server.SetMode("getMyDataCurrentOnFocus", ActionServer::Mode::Slow, 0.5);
  ServerInteraction().GetMyDataCurrentOnFocus();
  Step(2);
  Enter(u"01首页面");
  Drain();
  EXPECT_TRUE(Logged("其它场景的，都选择重新加载首页面"));
  EXPECT_FALSE(Logged("在识字场景"));
}

TEST_F(ServerInteractionTest, CommitTimeMovesOnlyForward) {
  struct Row {
    const char* name;
    const char* stored;
    const char* echo;
    const char16_t* expected;
  } rows[] = {
      {"later echo stored", "2026-03-07 08:00:00", "2026-03-07 10:00:00", u"2026-03-07 10:00:00"},
      {"earlier echo ignored", "2026-03-07 10:00:00", "2026-03-07 08:00:00",
       u"2026-03-07 10:00:00"},
      {"blank echo ignored", "2026-03-07 10:00:00", "", u"2026-03-07 10:00:00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Login();
    HPrefs::Me().SetRecentCommitTimeKnownByMe(engine::ToUtf16(row.stored));
    server.SetClock([] { return int64_t{0}; });  // the server's "now" is long past
    server.SetAccountField(kPhone, "commit_time", row.echo);
    ServerInteraction().OnFinishOnceStudy(u"r", u"s", u"m", u"1%");
    Drain();
    EXPECT_EQ(HPrefs::Me().RecentCommitTimeKnownByMe(), row.expected);
  }
}

TEST_F(ServerInteractionTest, AnAcceptedCurrentCharacterUploadEmptiesJustLearnedWord) {
  Login();
  Facade().Dashboard().justLearnedWord = u"天";
  HPrefs::Me().SetCurrentWord(u"地");
  Drain();
  ASSERT_EQ(server.RequestsOf("uploadLocalInfoToPHP").size(), 1u);
  EXPECT_EQ(server.RequestsOf("uploadLocalInfoToPHP")[0].Field("just_learned_word"), "天");
  EXPECT_EQ(Facade().Dashboard().justLearnedWord, u"");
  EXPECT_EQ(server.Account(kPhone)["current_word"], "地");
}

TEST_F(ServerInteractionTest, DebugPermissionFollowsTheReplysText) {
  struct Row {
    const char* name;
    nlohmann::json value;
    bool before;
    bool expected;
  } rows[] = {
      {"true", "true", false, true},
      {"TRUE", "TRUE", false, true},
      {"false", "false", true, false},
      {"blank keeps", "", true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Login();
    server.Loopback().Route(
        "/api/sendaction",
        zuvotest::LoopbackRoute::Reply(200, nlohmann::json{{"isDebugPhone", row.value}}.dump()));
    ServerInteraction interaction;
    interaction.SetRequestPhone(kPhone16);
    Facade().Dashboard().isDebugPhone = row.before;
    interaction.DealIsDebugPhoneAction(
        engine::ToUtf16(nlohmann::json{{"isDebugPhone", row.value}}.dump()), u"网络正常");
    EXPECT_EQ(Facade().Dashboard().isDebugPhone, row.expected);
  }
}

TEST_F(ServerInteractionTest, RequestsCarryTheirFieldsInOrderAndTheBearerOfTheirAccount) {
  Login();
  HPrefs::Me().SetLoginTimes(u"4");
  HPrefs::Me().SetRecentCommitTimeKnownByMe(u"2026-03-01 08:00:00");
  ServerInteraction().GetBasicConfig();
  Drain();
  const auto requests = server.RequestsOf("getBasicConfig");
  ASSERT_EQ(requests.size(), 1u);
  std::vector<std::string> names;
  for (const auto& [name, value] : requests[0].form) names.push_back(name);
  EXPECT_THAT(names, ::testing::ElementsAre("action", "version", "phone", "login_times",
                                            "commit_time", "equip_num", "equip_types"));
  EXPECT_EQ(requests[0].Field("version"), "2.3.10");
  EXPECT_EQ(requests[0].Field("equip_types"), "TESTPHONE");
  EXPECT_EQ(requests[0].Header("Authorization"), std::string("Bearer ") + kToken);
  EXPECT_EQ(requests[0].path, "/api/sendaction");
}

TEST_F(ServerInteractionTest, WithoutItsTokenAnAccountGetsTheConfigurationOnly) {
  Login({{"stone", 7}});
  HPrefs::Me().SetLoginToken(u"");
  server.SetConfig("slogan", "口号");
  ServerInteraction().GetBasicConfig();
  Drain();
  EXPECT_EQ(Pref(u"口号"), u"口号");
  EXPECT_EQ(HPrefs::Me().Diamonds(), 0);
  EXPECT_TRUE(server.RequestsOf("getBasicConfig")[0].Header("Authorization").empty());
}

// ---- mends: replies for another account, a late reply after logout ----

TEST_F(ServerInteractionTest, AReplyNamingAnotherPhoneIsIgnored) {
  Login({{"stone", 7}});
  server.SetAccountField(kPhone, "phone", "13900000000");
  ServerInteraction().GetBasicConfig();
  Drain();
  EXPECT_EQ(HPrefs::Me().UserPhoneNumber(), kPhone16);
  EXPECT_EQ(HPrefs::Me().Diamonds(), 0);
  EXPECT_TRUE(Logged("reply names another account: ignored"));
}

TEST_F(ServerInteractionTest, AReplyForAnAccountNoLongerStoredChangesNothing) {
  Login({{"stone", 7}, {"current_word", "地"}});
  server.SetMode("getBasicConfig", ActionServer::Mode::Slow, 0.3);
  ServerInteraction().GetBasicConfig();
  Step();
  Facade().OffLine();
  Drain();
  EXPECT_EQ(HPrefs::Me().UserPhoneNumber(), u"") << "no re-login by a late reply";
  EXPECT_EQ(HPrefs::Me().Diamonds(), 0);
  EXPECT_TRUE(Logged("reply for an account no longer stored"));
}

TEST_F(ServerInteractionTest, AnAdoptedCharacterInNoTraceModeDoesNotSwallowTheNextRealUpload) {
  Login();
  Facade().SetFlagIntoDict(MyFlags::NoTraceMode, true);
  Facade().CheckAndCorrectCurrenWordFromPHP(u"地");
  Facade().SetFlagIntoDict(MyFlags::NoTraceMode, false);
  HPrefs::Me().EmptyCurrentWordAvailable();
  ASSERT_TRUE(Facade().GetFlagFromDict(MyFlags::IsDataFromPHP));
  HPrefs::Me().SetCurrentWord(u"人");
  Drain();
  ASSERT_EQ(server.RequestsOf("uploadLocalInfoToPHP").size(), 1u);
  EXPECT_EQ(server.RequestsOf("uploadLocalInfoToPHP")[0].Field("current_word"), "人");
  // The adopted character itself is not sent back.
  Facade().CheckAndCorrectCurrenWordFromPHP(u"地");
  Drain();
  EXPECT_EQ(server.RequestsOf("uploadLocalInfoToPHP").size(), 1u);
  EXPECT_TRUE(Logged("当前字是从PHP端返回的数据，不重新上传"));
}

TEST_F(ServerInteractionTest, ASnopEntryBeforeTheFirstReplyGoesOnceTheWordsAreKnown) {
  Login();
  Facade().AddOpListIntoCloud(u"打开AppSNOP");
  Drain();
  EXPECT_EQ(server.RequestsOf("sendOpListToPHP").size(), 0u) << "no trigger words yet";
  server.SetConfig("sendNowIfContains", "SNOP");
  ServerInteraction().GetBasicConfig();
  Drain();
  ASSERT_EQ(server.RequestsOf("sendOpListToPHP").size(), 1u);
  EXPECT_THAT(server.RequestsOf("sendOpListToPHP")[0].Field("op_list"),
              ::testing::HasSubstr("打开AppSNOP"));
  EXPECT_EQ(HPrefs::Me().OpListForCloud(), u"") << "confirmed";
  EXPECT_FALSE(Facade().IsOpListSendPending());
}

TEST_F(ServerInteractionTest, AnOpListUploadThatFailsOrIsStoppedKeepsTheList) {
  Login();
  server.SetMode("sendOpListToPHP", ActionServer::Mode::Http500);
  AllConst::SEND_NOW_IF_CONTAINS = u"SNOP";
  Facade().AddOpListIntoCloud(u"一SNOP");
  EXPECT_TRUE(Facade().IsOpListSendPending());
  Drain();
  EXPECT_FALSE(Facade().IsOpListSendPending());
  EXPECT_THAT(engine::ToUtf8(HPrefs::Me().OpListForCloud()), ::testing::HasSubstr("一SNOP"));
  // Stopped before any answer: the upload still ends.
  server.SetMode("sendOpListToPHP", ActionServer::Mode::Timeout);
  Facade().AddOpListIntoCloud(u"二SNOP");
  ASSERT_TRUE(Facade().IsOpListSendPending());
  engine::Destroy(Facade().Dashboard().gameObject());
  Step(2);
  EXPECT_FALSE(Facade().IsOpListSendPending());
  server.Loopback().WakeSleepers();
}

// ---- the outbox ----

TEST_F(ServerInteractionTest, AFailedLessonIsSentOnceAfterTheNextConfigurationAndSurvivesRestart) {
  Login();
  server.SetMode("finishOnceStudy", ActionServer::Mode::Http500);
  ServerInteraction().OnFinishOnceStudy(u"报告", u"0307：天地人|", u"恭喜", u"100%");
  Drain();
  ASSERT_EQ(OutboxCount(), 1u);
  EXPECT_FALSE(store.GetString("待重发的上传").empty());
  // A restart: a fresh facade over the same store.
  Relaunch();
  server.SetMode("finishOnceStudy", ActionServer::Mode::Normal);
  ServerInteraction().GetBasicConfig();
  Drain();
  ServerInteraction().GetBasicConfig();
  Drain();
  const auto lessons = server.RequestsOf("finishOnceStudy");
  ASSERT_EQ(lessons.size(), 2u) << "the failed one and one retry";
  EXPECT_EQ(lessons[1].Field("learnedWords"), "0307：天地人|");
  EXPECT_EQ(lessons[1].Header("Authorization"), std::string("Bearer ") + kToken);
  EXPECT_EQ(OutboxCount(), 0u);
}

TEST_F(ServerInteractionTest, WaitingUploadsOfAnotherPhoneStayUnsent) {
  Login();
  server.SetMode("finishOnceStudy", ActionServer::Mode::Http500);
  ServerInteraction().OnFinishOnceStudy(u"r", u"s", u"m", u"1%");
  Drain();
  ASSERT_EQ(OutboxCount(), 1u);
  server.SetMode("finishOnceStudy", ActionServer::Mode::Normal);
  HPrefs::Me().SetUserPhoneNumber(u"13900000000");
  ServerInteraction().GetBasicConfig();
  Drain();
  EXPECT_EQ(server.RequestsOf("finishOnceStudy").size(), 1u);
  EXPECT_EQ(OutboxCount(), 1u);
}

TEST_F(ServerInteractionTest, ARefusedRetryIsDropped) {
  Login();
  server.SetMode("finishOnceStudy", ActionServer::Mode::Http500);
  ServerInteraction().OnFinishOnceStudy(u"r", u"s", u"m", u"1%");
  Drain();
  server.SetMode("finishOnceStudy", ActionServer::Mode::Normal);
  server.AddAccount(kPhone, "another-token");  // the kept token no longer counts
  ServerInteraction().GetBasicConfig();
  Drain();
  EXPECT_EQ(OutboxCount(), 0u);
  EXPECT_TRUE(Logged("[ServerOutbox] dropped finishOnceStudy: refused by the server"));
}

TEST_F(ServerInteractionTest, AnOfflineCharacterSurvivesRelaunchAndIsSent) {
  Login({{"current_word", "地"}, {"commit_time", "2026-03-07 12:00:00"}});
  engine::Settings::Current().Set("server", "");
  HPrefs::Me().SetCurrentWord(u"人");
  Drain();
  ASSERT_EQ(OutboxCount(), 1u);
  // Relaunch with the server back: the merge keeps 人, the retry sends it.
  Relaunch();
  HPrefs::Me().EmptyCurrentWordAvailable();
  engine::Settings::Current().Set("server", server.BaseUrl());
  ServerInteraction().GetBasicConfig();
  Drain();
  EXPECT_EQ(HPrefs::Me().CurrentWord(), u"人");
  EXPECT_EQ(server.Account(kPhone)["current_word"], "人");
  EXPECT_EQ(OutboxCount(), 0u);
}

TEST_F(ServerInteractionTest, AnOfflineLogoutKeepsTheUploadsForTheAccountsNextLogin) {
  Login();
  engine::Settings::Current().Set("server", "");  // the forced logout comes without a network
  ServerInteraction().OnFinishOnceStudy(u"r", u"0307：天地人|", u"m", u"1%");
  ServerInteraction().SendDeleteAccountInfoToPHP();
  Drain();
  ASSERT_EQ(OutboxCount(), 2u);
  Facade().OffLine();
  Drain();
  EXPECT_EQ(OutboxCount(), 2u) << "nothing waiting is dropped by the logout";
  EXPECT_EQ(Pref(u"登录令牌"), u"");
  EXPECT_EQ(Pref(u"手机号"), u"") << "the logout still resets what it resets";
  EXPECT_TRUE(Logged("[ServerOutbox] 2 uploads wait for the account's next login"));
  // The same account logs in again (with a new token): its lesson goes with that token.
  engine::Settings::Current().Set("server", server.BaseUrl());
  HPrefs::Me().SetUserPhoneNumber(kPhone16);
  HPrefs::Me().SetLoginToken(u"fresh-token-2");
  server.AddAccount(kPhone, "fresh-token-2");
  ServerInteraction::AfterLogin();
  Drain();
  const auto lessons = server.RequestsOf("finishOnceStudy");
  ASSERT_EQ(lessons.size(), 1u);
  EXPECT_EQ(lessons[0].Field("learnedWords"), "0307：天地人|");
  EXPECT_EQ(lessons[0].Header("Authorization"), "Bearer fresh-token-2");
  EXPECT_EQ(OutboxCount(), 0u);
}

TEST_F(ServerInteractionTest, AnotherAccountsLoginDropsTheWaitingUploadsWithALine) {
  Login();
  engine::Settings::Current().Set("server", "");
  ServerInteraction().OnFinishOnceStudy(u"r", u"s", u"m", u"1%");
  Drain();
  Facade().OffLine();
  engine::Settings::Current().Set("server", server.BaseUrl());
  HPrefs::Me().SetUserPhoneNumber(u"13900000000");
  ServerInteraction::AfterLogin();
  Drain();
  EXPECT_EQ(OutboxCount(), 0u);
  EXPECT_TRUE(Logged("[ServerOutbox] dropped finishOnceStudy: another account logged in"));
  EXPECT_EQ(server.RequestsOf("finishOnceStudy").size(), 0u);
}

// Every upload is on disk before its request leaves, without a token, and leaves only on a
// success; a bad answer or none keeps it, whatever the server does.
TEST_F(ServerInteractionTest, UploadsAreStoredBeforeTheyLeaveAndGoOnlyOnSuccess) {
  struct Mode {
    const char* name;
    ActionServer::Mode mode;
    size_t waiting;  // after the reply
  } modes[] = {
      {"accepted", ActionServer::Mode::Normal, 0},
      {"500", ActionServer::Mode::Http500, 1},
      {"truncated", ActionServer::Mode::Malformed, 1},
      {"wrong types", ActionServer::Mode::WrongTypes, 1},
      {"dropped connection", ActionServer::Mode::Flaky, 1},
  };
  const std::vector<std::pair<const char*, std::function<void()>>> uploads = {
      {"finishOnceStudy",
       [] { ServerInteraction().OnFinishOnceStudy(u"报告", u"0307：天地人|", u"恭喜", u"100%"); }},
      {"uploadLocalInfoToPHP", [] { HPrefs::Me().SetCurrentWord(u"人"); }},
      {"uploadSkipWordsAndSoOnToPHP",
       [] { ServerInteraction().OnChangeSkipWordsAndFocusWords(u"天", u"人"); }},
  };
  for (const Mode& mode : modes) {
    for (const auto& [action, send] : uploads) {
      SCOPED_TRACE(std::string(mode.name) + " × " + action);
      store.DeleteAll();
      Relaunch();
      HPrefs::Me().EmptyCurrentWordAvailable();
      Facade().Dashboard();
      Login();
      server.SetMode(action, mode.mode);
      const size_t before = server.RequestsOf(action).size();
      send();
      // Before any frame (so before any reply is handled) the upload is stored already.
      const std::string stored = store.GetString("待重发的上传");
      EXPECT_THAT(stored, ::testing::HasSubstr(action));
      EXPECT_EQ(stored.find(kToken), std::string::npos) << "no token in the outbox";
      Drain();
      EXPECT_EQ(server.RequestsOf(action).size(), before + 1);
      EXPECT_EQ(OutboxCount(), mode.waiting);
      server.SetMode(action, ActionServer::Mode::Normal);
    }
  }
}

TEST_F(ServerInteractionTest, AResentLessonKeepsItsCommitTimeAndIsNotSentTwiceWhileOut) {
  Login();
  HPrefs::Me().SetRecentCommitTimeKnownByMe(u"2026-03-01 08:00:00");
  server.SetMode("finishOnceStudy", ActionServer::Mode::Http500);
  ServerInteraction().OnFinishOnceStudy(u"r", u"0307：天地人|", u"m", u"1%");
  Drain();
  ASSERT_EQ(OutboxCount(), 1u);
  HPrefs::Me().SetRecentCommitTimeKnownByMe(u"2026-03-05 09:00:00");  // moved on meanwhile
  // The retry is held by the server while another configuration reply comes in.
  server.SetMode("finishOnceStudy", ActionServer::Mode::Slow, 0.4);
  ServerInteraction().GetBasicConfig();
  ASSERT_TRUE(Pump([&] { return server.RequestsOf("finishOnceStudy").size() == 2; }));
  ServerInteraction().GetBasicConfig();
  Drain();
  const auto lessons = server.RequestsOf("finishOnceStudy");
  ASSERT_EQ(lessons.size(), 2u) << "the one held is not sent again";
  EXPECT_EQ(lessons[1].Field("commit_time"), "2026-03-01 08:00:00");
  EXPECT_EQ(lessons[1].form, lessons[0].form) << "the same fields, in the same order";
  EXPECT_EQ(OutboxCount(), 0u);
}

}  // namespace
