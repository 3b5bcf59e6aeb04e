// The parents' area over the app's own scene file and the loopback ActionServer: the tab a
// request opens, the settings and how they are stored, the version tip, logout, account deletion
// and clearing the study record, the quit box, the back key and the steps without a screen.
#include "home/FlowLineParentsInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "home/FlowLineParentsInterfaceMono.h"
#include "home/FlowLineParentsLogin.h"
#include "home/HomeComponents.h"
#include "services/BackEventManager.h"
#include "core/DashboardMono.h"
#include "services/MyButton.h"
#include "services/MyToggle.h"
#include "tests/data/ServerFixture.h"
#include "services/DialogueBoxOnParentControl.h"

namespace fs = std::filesystem;
using zuvo::EnumSceneParents;
using zuvo::FlowLineParentsInterface;
using zuvo::FlowLineParentsInterfaceMono;
using zuvo::HPrefs;

namespace zuvotest {
namespace {

constexpr char16_t kScene[] = u"02家长界面";

// Fixture that opens the real parents' scene beside a plain home scene, to which tests return to
// make the screen go away. Controls are found by path and pressed directly; the results are read
// from the stored preferences, the fake device and the requests the server received. Both flows
// are shared instances, so they are uninstalled around each test.
class ParentsAreaTest : public ServerTest {
 protected:
  // The types are registered before the scene that uses them is opened, and the two scene files
  // must be in place before RegisterScenesInContent runs.
  void SetUp() override {
    ServerTest::SetUp();
    zuvo::HomeComponents::Register();
    engine::ComponentType::Register<zuvo::MyToggle>("MyToggle");
    engine::ComponentType::Register<zuvo::MyButton>("MyButton");
    engine::ComponentType::Register<engine::UIDissolve>("UIDissolve");
    FlowLineParentsInterface::Uninstall();
    zuvo::FlowLineParentsLogin::Uninstall();
    zuvo::HZuvo::InstallDialogSeams();
    const fs::path content = ZUVO_CONTENT_DIR;
    fs::create_directories(root / "scenes");
    fs::copy_file(content / "scenes/02家长界面.json", root / "scenes/02家长界面.json",
                  fs::copy_options::overwrite_existing);
    // Gives LoadScene_StartingPage_01 somewhere to go without needing the app's real home page.
    WriteScene("01首页面");
    engine.Scenes().RegisterScenesInContent();
    lockReloads = 0;
    // Counts how often the eye lock is told to read its time again.
    zuvo::DashboardMono::seams().UpdateLockTime = [this] { ++lockReloads; };
  }
  void TearDown() override {
    FlowLineParentsInterface::Uninstall();
    zuvo::FlowLineParentsLogin::Uninstall();
    ServerTest::TearDown();
  }

  // A request is handed over before the load because the opening screen consumes it. An empty one
  // is not handed over at all, so the default tab applies.
  void Open(std::u16string_view tabRequest = {}) {
    if (!tabRequest.empty()) Facade().SetOpeningTabInParentInterface(tabRequest);
    Facade().LoadScene_ParentsInterface_02();
    Step();
    Step();
  }
  // Null before the first opening and again once the scene has been left.
  FlowLineParentsInterfaceMono* Screen() {
    return FlowLineParentsInterface::Instance().myMono.Get();
  }
  template <class T>
  T* Find(std::u16string_view path) {
    engine::GameObject* g = engine::GameObject::FindInScenes(path);
    return g ? g->GetComponent<T>() : nullptr;
  }
  engine::Text* TextAt(std::u16string_view path) { return Find<engine::Text>(path); }
  // An object under the canvas, active or not ("页-账号/未登录").
  static engine::GameObject* Under(std::u16string_view path) {
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    return c ? c->Find(path) : nullptr;
  }
  // Reads the object's own active flag. A missing object also counts as not shown, so a false
  // result does not prove that it exists.
  static bool Shown(std::u16string_view path) {
    engine::GameObject* g = Under(path);
    return g && g->ActiveSelf();
  }
  // The tab indexes the table directly, so it must be 0, 1 or 2.
  bool PageShown(int tab) {
    static constexpr const char16_t* kPages[] = {u"Canvas/页-账号", u"Canvas/页-进度",
                                                 u"Canvas/页-联系"};
    engine::GameObject* g = engine::GameObject::FindInScenes(kPages[tab]);
    return g && g->ActiveSelf();
  }
  int Sent(const std::string& action) { return int(server.RequestsOf(action).size()); }
  // The gate on the canvas answered right.
  void AnswerGate() {
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    ASSERT_NE(c, nullptr);
    engine::GameObject* g = c->Find(u"弹窗-家长控制");
    ASSERT_NE(g, nullptr);
    auto* gate = g->GetComponent<zuvo::DialogueBoxOnParentControl>();
    ASSERT_NE(gate, nullptr);
    // Lets the gate get ready before its answer is read. The digits are then pressed one at a time
    // with a pause between them, and the final half second leaves time for the step behind the
    // gate to run.
    Step();
    for (char16_t d : gate->Answer()) {
      engine::GameObject* key = gate->keyboards->Find(std::u16string(1, d));
      ASSERT_NE(key, nullptr);
      key->GetComponent<engine::Button>()->Press();
      StepSeconds(0.12);
    }
    StepSeconds(0.5);
  }
  // Null when no such box is on the canvas, so it also serves to check that one appeared.
  zuvo::DialogueBox* BoxOnCanvas(std::u16string_view name) {
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    engine::GameObject* g = c ? c->Find(name) : nullptr;
    return g ? g->GetComponent<zuvo::DialogueBox>() : nullptr;
  }

  int lockReloads = 0;
};

TEST_F(ParentsAreaTest, TheTabRequestOpensItsTabOrTabOneAndIsConsumed) {
  // Requests count from one and tabs from zero: "tab1" opens 0 and "tab3" opens 2. A number out of
  // range, a missing number and one too large for an int all fall back to tab 1.
  const struct {
    const char16_t* request;
    int tab;
  } rows[] = {{u"", 1},     {u"tab1", 0}, {u"tab2", 1},          {u"tab3", 2},
              {u"tab9", 1}, {u"tab", 1},  {u"tab99999999999", 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.request));
    Open(row.request);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->OpenedTab(), row.tab);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(PageShown(t), t == row.tab) << "page " << t;
    EXPECT_TRUE(Dashboard().toOpenWhichTabAtParentInterface.empty()) << "consumed";
    // Leaving for the home page makes the next row open a new screen instead of reusing this one.
    Facade().LoadScene_StartingPage_01();
    Step();
  }
  Open();
  EXPECT_EQ(Screen()->OpenedTab(), 1) << "the next opening is the default again";
}

TEST_F(ParentsAreaTest, TheProgressTabShowsTheCourseAndSendsOneVersionRequest) {
  HPrefs::Me().SetCurrentWord(u"天");
  Open();
  EXPECT_EQ(TextAt(u"Canvas/页-进度/进度/当前字")->text, u"\u201C天\u201D");
  // The index starts at 0 and the screen counts from 1, so the first character is shown as "1".
  EXPECT_EQ(TextAt(u"Canvas/页-进度/进度/第几个")->text,
            engine::ToUtf16(std::to_string(Facade().GetWordIdxInWholeContent(u"天") + 1)));
  EXPECT_NE(TextAt(u"Canvas/页-进度/进度/总字数")->text, u"0");
  EXPECT_EQ(TextAt(u"Canvas/页-进度/版本/本机版本")->text, u"本机版本是 2.3.10");
  // The first request is finished before the tabs change. Going to the account tab and back opens
  // the progress tab a second time, which must not send another.
  Drain();
  Screen()->tabs[0]->SetIsOn(true);
  Screen()->tabs[1]->SetIsOn(true);
  Drain();
  EXPECT_EQ(Sent("getNewVersion"), 1) << "the second opening only re-evaluates the tip";
  const auto request = server.RequestsOf("getNewVersion").at(0);
  EXPECT_EQ(request.Field("version"), "2.3.10");
}

TEST_F(ParentsAreaTest, TheVersionTipFollowsTheReply) {
  // Each row sets up the server through its serve function and names the tip expected. The first
  // is an update because the second part decides, 2 against 3, although 10 is greater than 0 in
  // the third.
  const struct {
    const char* name;
    const char* local;
    std::function<void(ActionServer&)> serve;
    const char16_t* tip;  // "" none
  } rows[] = {
      {"1.2.10 against 1.3.0", "1.2.10",
       [](ActionServer& s) { s.SetConfig("android_version", "1.3.0"); },
       u"，软件商店里 1.3.0。请点击更新"},
      {"equal", "1.3.0", [](ActionServer& s) { s.SetConfig("android_version", "1.3.0"); }, u""},
      {"empty", "1.2.10", [](ActionServer& s) { s.SetConfig("android_version", ""); }, u""},
      {"malformed reply", "1.2.10",
       [](ActionServer& s) {
         s.SetConfig("android_version", "1.3.0");
         s.SetMode("getNewVersion", ActionServer::Mode::Malformed);
       },
       u""},
      {"\"false\" as the version", "1.2.10",
       [](ActionServer& s) { s.SetConfig("android_version", "false"); }, u""},
      {"refused", "1.2.10",
       [](ActionServer& s) {
         s.SetConfig("android_version", "1.3.0");
         s.SetConfig("status", "false");
       },
       u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The newest version is static and outlives the screen, and the server keeps its settings
    // between rows. All of it is put back here, or a row expecting no tip could see the 1.3.0 of
    // an earlier one.
    zuvo::AllConst::newestVersion.clear();
    server.RemoveConfig("status");
    server.SetMode("getNewVersion", ActionServer::Mode::Normal);
    PoseAs("ANDROID", "Generic", "TESTPHONE", row.local);
    row.serve(server);
    Open();
    Drain();
    EXPECT_EQ(TextAt(u"Canvas/页-进度/版本/更新/提示")->text, row.tip);
    Facade().LoadScene_StartingPage_01();
    Step();
  }
}

TEST_F(ParentsAreaTest, AVersionReplyAfterTheScreenWentChangesNothingOnScreen) {
  PoseAs("ANDROID", "Generic", "TESTPHONE", "1.2.10");
  server.SetConfig("android_version", "1.3.0");
  // The delay leaves time to go back to the home page before the reply comes.
  server.SetMode("getNewVersion", ActionServer::Mode::Slow, 0.3);
  Open();
  Facade().LoadScene_StartingPage_01();
  Step();
  Drain();
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(zuvo::AllConst::newestVersion, u"1.3.0") << "the newest version stays known";
}

TEST_F(ParentsAreaTest, StoredMinutesShowClampedAndPlusMinusStopAtTheEnds) {
  // A stored 0 or a text that is not a number shows the default of 20, and 75 is cut to 60. The
  // lowest allowed value, 1, is kept as it is.
  const struct {
    const char16_t* stored;
    const char16_t* shown;
  } rows[] = {{u"0", u"20"}, {u"75", u"60"}, {u"abc", u"20"}, {u"1", u"1"}, {u"33", u"33"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.stored));
    SetPref(u"想学习时长分钟_int", row.stored);
    Open();
    EXPECT_EQ(TextAt(u"Canvas/页-进度/护眼/分钟数")->text, row.shown);
    Facade().LoadScene_StartingPage_01();
    Step();
  }
  SetPref(u"想学习时长分钟_int", u"60");
  Open();
  auto* plus = Find<zuvo::MyButton>(u"Canvas/页-进度/护眼/加");
  auto* minus = Find<zuvo::MyButton>(u"Canvas/页-进度/护眼/减");
  ASSERT_TRUE(plus && minus);
  // Pressed at the upper end and never released, so it neither changes the number nor adds to the
  // reload count, which is 1 below.
  plus->onPointDown.Invoke();
  EXPECT_EQ(TextAt(u"Canvas/页-进度/护眼/分钟数")->text, u"60") << "stops at 60";
  minus->onPointDown.Invoke();
  // Pressing changes the number on screen; the release stores it and tells the eye lock.
  minus->onPointUp.Invoke();
  EXPECT_EQ(Pref(u"想学习时长分钟_int"), u"59") << "stored on release";
  EXPECT_EQ(lockReloads, 1) << "the eye lock re-reads it";
  EXPECT_EQ(store.PendingChanges(), 0u) << "flushed at once";
  // From 59 down to 1 takes 58 single steps, so 70 repeats run well past the end and show that the
  // value stops there.
  for (int i = 0; i < 70; ++i) minus->onLongPress.Invoke();
  minus->onPointUp.Invoke();
  EXPECT_EQ(Pref(u"想学习时长分钟_int"), u"1") << "stops at 1";
}

TEST_F(ParentsAreaTest, NicknameTogglesStoreWholePartsAndShowTheStoredOne) {
  // The stored name is split at "、" and compared part by part. A plain text search would wrongly
  // switch 小明 on, because 小明明 contains it.
  SetPref(u"昵称", u"小明明、朵朵");
  Open();
  auto toggle = [&](const char16_t* name) {
    return Find<engine::Toggle>(u"Canvas/页-进度/昵称/" + std::u16string(name));
  };
  EXPECT_FALSE(toggle(u"小明")->IsOn()) << "小明 is only part of 小明明";
  EXPECT_TRUE(toggle(u"朵朵")->IsOn());
  EXPECT_EQ(TextAt(u"Canvas/页-进度/昵称/昵称显示")->text, u"小明明、朵朵");
  // The nickname is rebuilt from the toggles that are on, so 小明明, which none of them stands for,
  // drops out and leaves "宝宝、朵朵".
  toggle(u"宝宝")->SetIsOn(true);
  EXPECT_EQ(Pref(u"昵称"), u"宝宝、朵朵");
  EXPECT_EQ(store.PendingChanges(), 0u);
  toggle(u"宝宝")->SetIsOn(false);
  toggle(u"朵朵")->SetIsOn(false);
  EXPECT_EQ(Pref(u"昵称"), u"") << "no toggle: an empty nickname";
}

TEST_F(ParentsAreaTest, GenderRotationAndPhoneOptInAreStoredAndFlushed) {
  Login();
  Open();
  auto* male = Find<engine::Toggle>(u"Canvas/页-进度/性别/男");
  auto* female = Find<engine::Toggle>(u"Canvas/页-进度/性别/女");
  ASSERT_TRUE(male && female);
  EXPECT_TRUE(female->IsOn()) << "default 女";
  auto effectOf = [](engine::Toggle* t) {
    return t->gameObject()->GetComponentInChildren<engine::UiEffect>(true);
  };
  // At rest neither card dissolves (a still dissolve is noise); the card going off plays it.
  EXPECT_FALSE(effectOf(female)->Enabled());
  EXPECT_FALSE(effectOf(male)->Enabled());
  // Switching one card on turns the other off, so 女 is the card that dissolves.
  male->SetIsOn(true);
  // Samples the dissolve part of the way through; 0.6 seconds after the switch it is over and its
  // factor is back at 0.
  StepSeconds(0.1);
  EXPECT_TRUE(effectOf(female)->Enabled());
  EXPECT_GT(effectOf(female)->effectFactor, 0.0f);
  EXPECT_FALSE(effectOf(male)->Enabled());
  StepSeconds(0.5);
  EXPECT_EQ(Pref(u"性别"), u"男");
  EXPECT_FALSE(effectOf(male)->Enabled());
  EXPECT_FALSE(effectOf(female)->Enabled()) << "the dissolve ends with the switch";
  EXPECT_EQ(effectOf(female)->effectFactor, 0.0f);

  auto* rotate = Find<engine::Toggle>(u"Canvas/页-进度/屏幕与报告/不允许自动翻转");
  EXPECT_TRUE(rotate->IsOn()) << "default true";
  // The toggle means "do not allow turning", so switching it off stores "False" and lets the
  // screen turn both ways; switching it on again leaves only the left.
  rotate->SetIsOn(false);
  EXPECT_EQ(Pref(u"不允许自动翻转_bool"), u"False");
  EXPECT_EQ(device->LastDetail("SetAutoRotation"), "left=1 right=1") << "turning over allowed";
  rotate->SetIsOn(true);
  EXPECT_EQ(device->LastDetail("SetAutoRotation"), "left=1 right=0");

  auto* optIn = Find<engine::Toggle>(u"Canvas/页-进度/屏幕与报告/报告显示手机号");
  EXPECT_FALSE(optIn->IsOn()) << "off by default";
  EXPECT_FALSE(HPrefs::Me().ReportsShowPhoneNumber());
  optIn->SetIsOn(true);
  EXPECT_TRUE(HPrefs::Me().ReportsShowPhoneNumber());
  EXPECT_EQ(store.PendingChanges(), 0u);
}

TEST_F(ParentsAreaTest, LogoutAndTheLoggedInView) {
  Login();
  Open(u"tab1");
  EXPECT_FALSE(Shown(u"页-账号/未登录"));
  EXPECT_TRUE(Shown(u"页-账号/已登录"));
  EXPECT_NE(TextAt(u"Canvas/页-账号/已登录/说明")->text.find(u"已登录"), std::u16string::npos);
  Find<engine::Button>(u"Canvas/页-账号/已登录/退出登录")->Press();
  // Gives the box time to appear. Its confirm button is the left one, so PressLeft is what logs
  // out.
  StepSeconds(0.3);
  PressLeft(BoxOnCanvas(u"弹窗-小型-确认在左"));
  StepSeconds(0.5);
  EXPECT_FALSE(Facade().IsLogin());
  EXPECT_TRUE(Shown(u"页-账号/未登录"));
  EXPECT_NE(HPrefs::Me().OplistForLocal().find(u"在App点击退出登录TESTPHONESNOP"),
            std::u16string::npos);
}

TEST_F(ParentsAreaTest, DeletingWhileLoggedOutShowsTheBoxAndSendsNothing) {
  Open(u"tab1");
  Find<engine::Button>(u"Canvas/页-账号/注销/注销账号")->Press();
  StepSeconds(0.3);
  zuvo::DialogueBox* box = BoxOnCanvas(u"弹窗-小型-单按钮");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->content->text.find(u"您还没有登录"), std::u16string::npos);
  // Waits for anything already on its way, so that a count of zero is reliable.
  Drain();
  EXPECT_EQ(Sent("destroyUser"), 0);
}

TEST_F(ParentsAreaTest, DeletingSendsDestroyUserWithTheLoggedInPhoneThenLogsOut) {
  Login();
  Open(u"tab1");
  Find<engine::Button>(u"Canvas/页-账号/注销/注销账号")->Press();
  StepSeconds(0.3);
  // Deletion needs two answers in turn, the confirm box and then the gate, and the request goes
  // out only after both.
  PressLeft(BoxOnCanvas(u"弹窗-小型-确认在左"));
  StepSeconds(0.3);
  AnswerGate();
  Drain();
  ASSERT_EQ(Sent("destroyUser"), 1);
  EXPECT_EQ(server.RequestsOf("destroyUser")[0].Field("phone"), kPhone);
  EXPECT_FALSE(Facade().IsLogin());
  EXPECT_TRUE(Shown(u"页-账号/未登录"));
  EXPECT_FALSE(Shown(u"页-账号/已登录"));
}

TEST_F(ParentsAreaTest, ClearingTheRecordSendsNoDestroyUserAndUploadsTheResetCharacter) {
  Login();
  HPrefs::Me().SetCurrentWord(u"人");
  // Uploads set off by the login and the change of character are finished first, so the later
  // difference of one belongs to the clearing.
  Drain();
  const int uploadsBefore = Sent("uploadLocalInfoToPHP");
  SetPref(u"本机已学字", u"2026.12.20=天地人，");
  Open();
  Find<engine::Button>(u"Canvas/页-进度/记录/清除学习记录")->Press();
  StepSeconds(0.3);
  AnswerGate();
  Drain();
  EXPECT_EQ(Sent("destroyUser"), 0) << "clearing is not the account's deletion";
  ASSERT_EQ(Sent("uploadLocalInfoToPHP"), uploadsBefore + 1);
  // The upload must carry this default and not 人, so the reset has to happen before the upload is
  // put together.
  const std::u16string reset(HPrefs::DefaultOf(u"当前字"));
  EXPECT_EQ(engine::ToUtf16(server.RequestsOf("uploadLocalInfoToPHP").back().Field("current_word")),
            reset);
  EXPECT_EQ(Pref(u"本机已学字"), HPrefs::DefaultOf(u"本机已学字"));
  EXPECT_TRUE(Facade().IsLogin());
  EXPECT_EQ(TextAt(u"Canvas/页-进度/进度/当前字")->text, u"\u201C" + reset + u"\u201D");
  EXPECT_NE(BoxOnCanvas(u"弹窗-小型-单按钮"), nullptr);
}

TEST_F(ParentsAreaTest, StepsSixAndSevenWithoutAScreenChangeOnlyTheStoredState) {
  Login();
  FlowLineParentsInterface& flow = FlowLineParentsInterface::Instance();
  // No screen has been opened in this test yet, so both steps run on the flow alone.
  ASSERT_EQ(flow.myMono.Get(), nullptr);
  flow.OnCall(EnumSceneParents::Login_ReturnSuccess);
  EXPECT_TRUE(Facade().IsLogin());
  flow.OnCall(EnumSceneParents::Login_Logout);
  EXPECT_FALSE(Facade().IsLogin()) << "the logout still happens";
  EXPECT_TRUE(Logged("家长界面已不在"));
  // The screen gone after it was open: the Ref tests absent.
  Open();
  Facade().LoadScene_StartingPage_01();
  Step();
  EXPECT_EQ(flow.myMono.Get(), nullptr);
  // Nothing is checked afterwards: the call only has to return without a screen to refresh. The
  // next line passes a number outside the enum, which must be logged and ignored.
  flow.OnCall(EnumSceneParents::RefreshTabTwo_Progress);
  flow.OnCall(static_cast<EnumSceneParents>(42));
  EXPECT_TRUE(Logged("未知步骤 42"));
}

TEST_F(ParentsAreaTest, TheLoginStepsSendTheHandedOverTextsAndSuccessShowsTheLoggedInView) {
  server.SetNextCode(kPhone, "2468");
  codes.push_back("2468");
  Open(u"tab1");
  FlowLineParentsInterface& flow = FlowLineParentsInterface::Instance();
  // The flow takes the phone, and later the code, from these fields of the screen, so each is
  // filled before the step that sends it.
  Screen()->phoneNum = kPhone16;
  flow.OnCall(EnumSceneParents::Login_GetCodeFromPHP);
  Drain();
  ASSERT_EQ(Sent("getSmsCode"), 1);
  EXPECT_EQ(server.RequestsOf("getSmsCode")[0].Field("phone"), kPhone);
  Screen()->codeNum = u"2468";
  flow.OnCall(EnumSceneParents::Login_ConnectPHP);
  Drain();
  ASSERT_EQ(Sent("login"), 1);
  EXPECT_EQ(server.RequestsOf("login")[0].Field("code"), "2468");
  EXPECT_TRUE(Facade().IsLogin()) << "the user record applied";
  // The success step is not called here; the accepted reply has to lead to it by itself.
  EXPECT_TRUE(Shown(u"页-账号/已登录")) << "step 6 ran through the login's success";
}

TEST_F(ParentsAreaTest, QuitBoxQuitsAndTheBackKeyLeaves) {
  Open();
  Find<engine::Button>(u"Canvas/页-进度/其他/退出App")->Press();
  StepSeconds(0.3);
  PressLeft(BoxOnCanvas(u"弹窗-小型-确认在左"));
  Step();
  // Quitting only raises a flag in the test engine, so the same screen can go on to try the back
  // key.
  EXPECT_TRUE(engine.QuitRequested());
  Back();
  Step();
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"01首页面") << "nothing recorded: the home page";
}

}  // namespace
}  // namespace zuvotest
