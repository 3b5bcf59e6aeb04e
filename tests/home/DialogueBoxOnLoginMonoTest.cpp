// The login dialog over the loopback ActionServer: the number pad and fields, the checks before
// anything is sent, a code only the server checks (a reply naming the code is plain text and
// typing it logs nothing in), wrong then right codes, malformed and late replies, the requests'
// fields in order, and masked phones (the fixture's TearDown checks every log line for the
// phone, the token and each code used).
#include "home/DialogueBoxOnLoginMono.h"

#include <gmock/gmock.h>

#include "core/PhoneMask.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Shadow.h"
#include "home/FlowLineParentsLogin.h"
#include "home/HomeComponents.h"
#include "services/MyToggle.h"
#include "tests/data/ServerFixture.h"

namespace zuvotest {
namespace {

using zuvo::DialogueBoxOnLoginMono;
using zuvo::FlowLineParentsLogin;

// Fixture that works the dialog as a user would, by focusing a field and pressing keys on the pad,
// against a server whose next code, reply text and failure mode each test sets. Since replies
// arrive later, tests wait with Pump or Shows for a result and use Drain to let the outstanding
// requests finish before checking that nothing more happened. A test that uses a code adds it to
// codes, so that the base TearDown looks for it in the log.
class DialogueBoxOnLoginMonoTest : public ServerTest {
 protected:
  // The login flow is a single shared instance, so it is uninstalled before each test as well as
  // after, and no dialog or step from an earlier test is carried in.
  void SetUp() override {
    ServerTest::SetUp();
    zuvo::HomeComponents::Register();
    engine::ComponentType::Register<zuvo::MyToggle>("MyToggle");
    FlowLineParentsLogin::Uninstall();
  }
  void TearDown() override {
    // Outstanding replies are let in while the flow is still installed. The base comes last,
    // because it checks the log lines those replies may have written.
    Drain();
    FlowLineParentsLogin::Uninstall();
    ServerTest::TearDown();
  }

  // One step lets the new dialog start up. The result is what the flow has recorded as its dialog,
  // and can be null.
  DialogueBoxOnLoginMono* Open() {
    Facade().CreateBox_Login();
    Step();
    return Box();
  }
  // Asks the flow each time instead of keeping a pointer, so it gives null once the dialog has
  // gone; tests rely on that to see it close.
  DialogueBoxOnLoginMono* Box() { return FlowLineParentsLogin::Instance().loginBox.Get(); }
  void Focus(zuvo::Note* field) { Box()->FocusOnNumField(field->gameObject()); }
  // Keys are found by object name, either a digit or "删除". The pad writes into the focused field,
  // so a field must have the focus first.
  void Press(std::u16string_view key) {
    engine::GameObject* k = Box()->myKeyboard->Find(key);
    ASSERT_NE(k, nullptr) << engine::ToUtf8(key);
    k->GetComponent<engine::Button>()->Press();
  }
  void Type(std::u16string_view digits) {
    // Each character becomes a one-character key name: "42" presses "4" and then "2".
    for (char16_t d : digits) Press(std::u16string(1, d));
    Step();
  }
  void TypePhone() {
    Focus(Box()->phoneNum.Get());
    Type(kPhone16);
  }
  void Consent() { Box()->aggreePrivacy->SetIsOn(true); }
  // Until the message line has typed `text` in full.
  bool Shows(std::u16string_view text) {
    // The dialog is fetched again on each try because it may close during the wait, and a missing
    // one simply does not match. Only the full text counts, so a line that is half typed keeps the
    // wait going.
    return Pump([&] {
      DialogueBoxOnLoginMono* b = Box();
      return b && b->permanentTipText->text == text;
    });
  }
  std::vector<std::string> Actions() const { return server.Actions(); }
  // The operation log as kept on the device (cloud entries marked "[Cloud]"); the cloud list
  // itself may have been uploaded and emptied meanwhile.
  std::string OpListForCloud() { return engine::ToUtf8(zuvo::HPrefs::Me().OplistForLocal()); }
  // Every field value the server received, apart from the phone fields of the two requests.
  std::string SentElsewhere() const {
    // Each value ends with a line break, so the end of one and the start of the next cannot join
    // into something that looks like a phone number.
    std::string all;
    for (const auto& r : server.Requests())
      for (const auto& [key, value] : r.form)
        if (key != "phone") all += value + "\n";
    return all;
  }
  bool LoggedIn() { return Facade().IsLogin(); }
};

TEST_F(DialogueBoxOnLoginMonoTest, TheLastPhoneIsFilledInAndTheCaretBlinks) {
  // Stored before Open, because the dialog fills the field when it starts.
  zuvo::HPrefs::Me().SetPreviousPhoneNumber(kPhone16);
  DialogueBoxOnLoginMono* box = Open();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->PhoneText(), kPhone16);
  EXPECT_FALSE(box->phoneNum->Sibling(0)->ActiveSelf()) << "placeholder hidden";
  EXPECT_FALSE(box->myKeyboard->ActiveSelf()) << "the pad comes with the first focus";
  Focus(box->codeNum.Get());
  EXPECT_TRUE(box->myKeyboard->ActiveSelf());
  EXPECT_TRUE(box->codeNum->gameObject()->GetComponent<engine::Shadow>()->Enabled());
  EXPECT_FALSE(box->phoneNum->gameObject()->GetComponent<engine::Shadow>()->Enabled());
  // The children around a field are reached by position: 0 is the placeholder and 2 is the caret.
  engine::GameObject* caret = box->codeNum->Sibling(2);
  EXPECT_TRUE(caret->ActiveSelf());
  EXPECT_FALSE(box->phoneNum->Sibling(2)->ActiveSelf());
  // The blink is sampled twice: fully opaque 0.3 seconds after the focus, and already paler at
  // 0.9.
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(caret->GetComponent<engine::Image>()->color.a, 1) << "faded in";
  StepSeconds(0.6);
  EXPECT_LT(caret->GetComponent<engine::Image>()->color.a, 1) << "fading out";
}

TEST_F(DialogueBoxOnLoginMonoTest, DeletingTheLastCharacterBringsThePlaceholderBack) {
  DialogueBoxOnLoginMono* box = Open();
  Focus(box->codeNum.Get());
  Type(u"7");
  EXPECT_EQ(box->CodeText(), u"7");
  EXPECT_FALSE(box->codeNum->Sibling(0)->ActiveSelf());
  Press(u"删除");
  EXPECT_EQ(box->CodeText(), u"");
  // The text changes with the key press itself, while the placeholder is checked only after a
  // step.
  Step();
  EXPECT_TRUE(box->codeNum->Sibling(0)->ActiveSelf());
  Press(u"删除");  // nothing to delete: nothing happens
  EXPECT_EQ(box->CodeText(), u"");
  TypePhone();
  box->btnClearPhoneNum->Press();
  EXPECT_EQ(box->PhoneText(), u"");
  EXPECT_EQ(box->CurrentField(), box->phoneNum.Get());
}

TEST_F(DialogueBoxOnLoginMonoTest, NothingIsSentWithoutAPhoneOrWithoutConsent) {
  DialogueBoxOnLoginMono* box = Open();
  // Neither a phone nor consent is given yet, and the missing phone is what gets reported. The
  // login button gives the same answer below, where consent is on.
  box->OnClickGetSMSCode();
  EXPECT_EQ(box->Message(), DialogueBoxOnLoginMono::kEmptyPhone);
  EXPECT_EQ(box->CurrentField(), box->phoneNum.Get());
  Consent();
  box->OnClickConfirmLogin();
  EXPECT_EQ(box->Message(), DialogueBoxOnLoginMono::kEmptyPhone);
  // Message() holds the text at once; the line on screen types it out, hence the wait.
  EXPECT_TRUE(Shows(DialogueBoxOnLoginMono::kEmptyPhone)) << "typed in on the message line";

  // With the phone and code filled in, consent is now the only thing missing, so the highlight and
  // the box can come from nothing else.
  box->aggreePrivacy->SetIsOn(false);
  TypePhone();
  Focus(box->codeNum.Get());
  Type(u"1234");
  // The boxes are counted before the click, so the check is for one more and does not depend on
  // what the canvas already held.
  const int boxesBefore = CountOnCanvas(u"弹窗-小型-单按钮");
  box->OnClickConfirmLogin();
  Step();
  engine::Shadow* attention = box->aggreePrivacy->myContent->GetComponent<engine::Shadow>();
  EXPECT_TRUE(attention->Enabled()) << "the consent is highlighted";
  EXPECT_EQ(CountOnCanvas(u"弹窗-小型-单按钮"), boxesBefore + 1);
  EXPECT_FALSE(box->btnLoginConfirm->GetComponent<engine::Shadow>()->Enabled());
  Consent();
  EXPECT_FALSE(attention->Enabled());
  // Gives a request time to reach the server, so that an empty list of actions means something.
  StepSeconds(0.5);
  EXPECT_TRUE(Actions().empty()) << "neither request was sent";
  EXPECT_FALSE(LoggedIn()) << "switching consent on does not log in";
}

TEST_F(DialogueBoxOnLoginMonoTest, ACodeInTheReplyIsShownAsTextAndTypingItLogsNothingIn) {
  server.SetNextCode(kPhone, "1234");
  server.SetSmsCodeReplyText("验证码<size=90>1234</size>已发送");
  // Registers the code for the log check in the base TearDown.
  codes.push_back("1234");
  DialogueBoxOnLoginMono* box = Open();
  Consent();
  TypePhone();
  box->OnClickGetSMSCode();
  // The focus moves on the click itself, before a reply has come.
  EXPECT_EQ(box->CurrentField(), box->codeNum.Get()) << "the code field takes the focus";
  ASSERT_TRUE(Shows(u"验证码<size=90>1234</size>已发送"));
  EXPECT_FALSE(box->permanentTipText->richText) << "the server's tags are text";
  // Typing the right code without pressing the button must send nothing, so the server still knows
  // only the code request. The same code then logs in once the button is pressed.
  Type(u"1234");
  StepSeconds(0.5);
  EXPECT_THAT(Actions(), ::testing::ElementsAre("getSmsCode"));
  EXPECT_FALSE(LoggedIn());
  box->OnClickConfirmLogin();
  ASSERT_TRUE(Pump([&] { return LoggedIn(); }));
  // The login is known before the dialog has gone; two steps give it time to close.
  Step(2);
  EXPECT_EQ(Box(), nullptr) << "an accepted login closes the dialog";
  EXPECT_EQ(server.LoginCount(kPhone), 1);
  EXPECT_EQ(zuvo::HPrefs::Me().PreviousPhoneNumber(), kPhone16);
}

TEST_F(DialogueBoxOnLoginMonoTest, AWrongCodeThenTheRightOne) {
  server.SetNextCode(kPhone, "2468");
  // The wrong code is listed too, since neither may appear in the log.
  codes = {"2468", "1111"};
  DialogueBoxOnLoginMono* box = Open();
  Consent();
  TypePhone();
  box->OnClickGetSMSCode();
  ASSERT_TRUE(Shows(u"验证码已发送"));
  Type(u"1111");
  box->OnClickConfirmLogin();
  ASSERT_TRUE(Shows(u"验证码错误"));
  EXPECT_FALSE(LoggedIn());
  // Month and day as the log writes them: on 20 December the entry reads "验证码错误1220SNOP".
  const std::string mmdd = engine::ToUtf8(zuvo::LocalClock::NowText(u"MMdd"));
  EXPECT_THAT(OpListForCloud(), ::testing::HasSubstr("验证码错误" + mmdd + "SNOP"));
  // A refused code stays in the field. Without the four deletions the new digits would be added to
  // "1111".
  for (int i = 0; i < 4; ++i) Press(u"删除");
  Type(u"2468");
  box->OnClickConfirmLogin();
  ASSERT_TRUE(Pump([&] { return LoggedIn(); }));
  EXPECT_THAT(OpListForCloud(), ::testing::HasSubstr("登录成功" + mmdd + "SNOP"));
  // The entry before each login: the device model and the masked phone, never a code.
  EXPECT_THAT(OpListForCloud(), ::testing::HasSubstr("TESTPHONE发送登录信息到后台138****8000"));
  EXPECT_THAT(OpListForCloud(), ::testing::Not(::testing::HasSubstr(kPhone)));
  for (const std::string& code : codes)
    EXPECT_THAT(OpListForCloud(), ::testing::Not(::testing::HasSubstr(code)));
  EXPECT_EQ(server.LoginCount(kPhone), 1);
  EXPECT_THAT(SentElsewhere(), ::testing::Not(::testing::HasSubstr(kPhone)))
      << "the uploaded operation log carries the phone masked";
}

TEST_F(DialogueBoxOnLoginMonoTest, BothRequestsPostTheirFieldsInOrder) {
  server.SetNextCode(kPhone, "5791");
  codes.push_back("5791");
  // Values set here must come back unchanged in the login form: the 12 diamonds as the text "12"
  // under "stone", the gender under "sex".
  zuvo::HPrefs::Me().SetNickname(u"小明");
  zuvo::HPrefs::Me().SetPlayerGender(u"男");
  zuvo::HPrefs::Me().SetDiamonds(12);
  DialogueBoxOnLoginMono* box = Open();
  Consent();
  Focus(box->phoneNum.Get());
  Type(kPhone16);
  box->OnClickGetSMSCode();
  ASSERT_TRUE(Shows(u"验证码已发送"));
  Type(u"5791");
  box->OnClickConfirmLogin();
  ASSERT_TRUE(Pump([&] { return LoggedIn(); }));
  using Fields = std::vector<std::pair<std::string, std::string>>;
  const auto sms = server.RequestsOf("getSmsCode");
  ASSERT_EQ(sms.size(), 1u);
  EXPECT_EQ(sms[0].path, ActionServer::kPriorityPath);
  // A vector of pairs is compared, not a map, so an extra, missing, repeated or misplaced field
  // fails the test.
  EXPECT_EQ(sms[0].form, (Fields{{"action", "getSmsCode"},
                                 {"phone", kPhone},
                                 {"version", "2.3.10"},
                                 {"equip_types", "TESTPHONE"},
                                 {"equip_num", "device-1"}}));
  const auto login = server.RequestsOf("login");
  ASSERT_EQ(login.size(), 1u);
  EXPECT_EQ(login[0].path, ActionServer::kPriorityPath);
  EXPECT_EQ(login[0].form,
            (Fields{{"action", "login"},
                    {"phone", kPhone},
                    {"code", "5791"},
                    {"poetry_level", engine::ToUtf8(zuvo::HPrefs::Me().CurrentPoetryTitle_Click())},
                    {"current_word", engine::ToUtf8(zuvo::HPrefs::Me().CurrentWord())},
                    {"equip_types", "TESTPHONE"},
                    {"version", "2.3.10"},
                    {"equip_num", "device-1"},
                    {"nickname", "小明"},
                    {"stone", "12"},
                    {"sex", "男"},
                    {"round_level", "1"},
                    {"equip_name", "TESTPHONE"}}));
}

// A failed exchange shows the no-network tip: never "网络正常" over a reply that did not read, nor
// a raw status line or client text.
TEST_F(DialogueBoxOnLoginMonoTest, FailedRepliesShowTheNetworkTipNeverARawText) {
  // Each row is run for both actions, eight exchanges in all, on one dialog that has to stay
  // usable throughout.
  struct Row {
    const char* name;
    ActionServer::Mode mode;
    bool again;  // the mode's second reply (Flaky: dropped first, then 503)
  };
  const Row rows[] = {
      {"truncated reply", ActionServer::Mode::Malformed, false},
      {"malformed record", ActionServer::Mode::WrongTypes, false},
      {"dropped connection", ActionServer::Mode::Flaky, false},
      {"503", ActionServer::Mode::Flaky, true},
  };
  DialogueBoxOnLoginMono* box = Open();
  Consent();
  TypePhone();
  for (const std::string action : {"getSmsCode", "login"}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(action + ": " + row.name);
      // The last row must follow the one before it: both belong to a single Flaky setting, whose
      // first request is dropped and whose second gets the 503. Setting the mode again would break
      // that pairing.
      if (!row.again) server.SetMode(action, row.mode);
      // Resets the message, so the wait below cannot be satisfied by the tip from the previous
      // row.
      box->ShowThenHideTextInfo(u"", true);
      const size_t before = server.RequestsOf(action).size();
      if (action == "getSmsCode")
        box->OnClickGetSMSCode();
      else
        box->OnClickConfirmLogin();
      ASSERT_TRUE(Pump([&] {
        return server.RequestsOf(action).size() == before + 1 && !box->Message().empty();
      }));
      // Once everything outstanding is done the count is taken again, which would show a retry.
      Drain();
      EXPECT_EQ(box->Message(), zuvo::HZuvo::kTipNoNetwork);
      EXPECT_EQ(server.RequestsOf(action).size(), before + 1) << "sent once";
    }
  }
  EXPECT_FALSE(LoggedIn());
  EXPECT_EQ(Box(), box) << "the dialog stays";
}

TEST_F(DialogueBoxOnLoginMonoTest, ALoginReplyForAnotherPhoneIsRefused) {
  server.SetNextCode(kPhone, "8642");
  codes.push_back("8642");
  server.AddAccount(kPhone, "");
  // The account is found under the phone that asks, but the record sent back carries a different
  // one, which is the mismatch the client must refuse.
  server.SetAccountField(kPhone, "phone", "13900000000");
  DialogueBoxOnLoginMono* box = Open();
  Consent();
  TypePhone();
  box->OnClickGetSMSCode();
  ASSERT_TRUE(Shows(u"验证码已发送"));
  Type(u"8642");
  box->OnClickConfirmLogin();
  // The refusal is recognised by its log line. Drain then settles whatever is left, so the checks
  // that no phone or token was stored see the final state.
  ASSERT_TRUE(Pump([&] { return Logged("login reply names another account: refused"); }));
  Drain();
  EXPECT_FALSE(LoggedIn());
  EXPECT_EQ(zuvo::HPrefs::Me().UserPhoneNumber(), u"");
  EXPECT_EQ(zuvo::HPrefs::Me().LoginToken(), u"");
  EXPECT_EQ(Box(), box) << "the dialog stays";
  EXPECT_NE(box->Message(), u"登录成功");
  EXPECT_FALSE(box->Message().empty()) << "the network tip";
}

TEST_F(DialogueBoxOnLoginMonoTest, OnlyTheNewestCodeRequestIsAnswered) {
  server.SetMode("getSmsCode", ActionServer::Mode::Slow, 1.0);
  server.SetSmsCodeReplyText("旧的回复");
  DialogueBoxOnLoginMono* box = Open();
  TypePhone();
  box->OnClickGetSMSCode();
  // The first request must have reached the server before the mode changes, or it could be
  // answered at normal speed and the replies would not overlap.
  ASSERT_TRUE(Pump([&] { return server.Requests().size() == 1; }));
  server.SetMode("getSmsCode", ActionServer::Mode::Normal);
  server.SetSmsCodeReplyText("新的回复");
  box->OnClickGetSMSCode();
  ASSERT_TRUE(Shows(u"新的回复"));
  // Lets the slow first reply arrive, and the 0.6 seconds after it would give its text time to
  // appear on the line.
  Drain();
  StepSeconds(0.6);
  EXPECT_EQ(server.RequestsOf("getSmsCode").size(), 2u);
  EXPECT_EQ(box->permanentTipText->text, u"新的回复") << "the first reply was dropped";
}

TEST_F(DialogueBoxOnLoginMonoTest, LateRepliesChangeNothingOnScreenButTheLoginStillApplies) {
  server.SetNextCode(kPhone, "3579");
  codes.push_back("3579");
  DialogueBoxOnLoginMono* box = Open();
  Consent();
  TypePhone();
  box->OnClickGetSMSCode();
  ASSERT_TRUE(Shows(u"验证码已发送"));
  Type(u"3579");
  // Only the login is slowed, after the code has been sent, so the dialog can be closed while that
  // reply is still on its way.
  server.SetMode("login", ActionServer::Mode::Slow, 0.5);
  box->OnClickConfirmLogin();
  zuvo::DialogueBox* frame = box->GetComponent<zuvo::DialogueBox>();
  PressLeft(frame);  // closed before the reply
  StepSeconds(0.3);
  EXPECT_EQ(Box(), nullptr);
  Drain();
  EXPECT_TRUE(LoggedIn()) << "the account's record is applied all the same";
  EXPECT_EQ(Box(), nullptr);

  // A code reply after the dialog closed.
  server.SetMode("getSmsCode", ActionServer::Mode::Slow, 0.5);
  box = Open();
  box->OnClickGetSMSCode();
  // Closed directly after the click, so the reply finds no dialog and must not bring one back.
  box->GetComponent<zuvo::DialogueBox>()->HideMyself();
  Drain();
  EXPECT_EQ(Box(), nullptr);
}

TEST_F(DialogueBoxOnLoginMonoTest, WithoutAServerNothingIsSentAndTheTipIsShown) {
  engine::Settings::Current().Set("server", "");
  DialogueBoxOnLoginMono* box = Open();
  Consent();
  TypePhone();
  box->OnClickGetSMSCode();
  ASSERT_TRUE(Shows(zuvo::HZuvo::kTipNoNetwork));
  box->OnClickConfirmLogin();
  // Resets the line between the two requests, so the tip seen next belongs to the login and not to
  // the code request.
  box->ShowThenHideTextInfo(u"", true);
  ASSERT_TRUE(Shows(zuvo::HZuvo::kTipNoNetwork));
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(DialogueBoxOnLoginMonoTest, TheScreenStepsAreUsedWhenTheParentsScreenFillsThem) {
  std::vector<std::string> calls;
  // With these steps filled in, the dialog hands its texts to the screen and sends nothing itself.
  // The lambdas refer to locals of this test, so they are valid only while its body runs.
  FlowLineParentsLogin::seams().RunGetCodeStep = [&](std::u16string phone) {
    calls.push_back("code " + zuvo::PhoneMask::MaskPhone(engine::ToUtf8(phone)));
  };
  FlowLineParentsLogin::seams().RunLoginStep = [&](std::u16string phone, std::u16string code) {
    calls.push_back("login " + zuvo::PhoneMask::MaskPhone(engine::ToUtf8(phone)) + " " +
                    engine::ToUtf8(code));
  };
  DialogueBoxOnLoginMono* box = Open();
  Consent();
  TypePhone();
  box->OnClickGetSMSCode();
  Type(u"42");
  box->OnClickConfirmLogin();
  EXPECT_THAT(calls, ::testing::ElementsAre("code 138****8000", "login 138****8000 42"));
  StepSeconds(0.3);
  EXPECT_TRUE(server.Requests().empty());

  // An accepted reply runs the screen's success step; a closed screen shows nothing.
  int successes = 0;
  // Captured by reference, so changing the variable later changes the answer without installing
  // the step again.
  bool screenOpen = false;
  FlowLineParentsLogin::seams().LoginReturnSuccess = [&] { ++successes; };
  FlowLineParentsLogin::seams().ParentsScreenOpen = [&] { return screenOpen; };
  box->ShowThenHideTextInfo(u"", true);
  // The reply is handed over directly, with the phone it was asked for. Its record names that same
  // phone, so it is accepted; the login and the success step go ahead even though the closed
  // screen shows no message.
  FlowLineParentsLogin::Instance().DealLoginAction(
      uR"({"status":"true","errorCode":"登录成功","phone":"13800138000"})", u"网络正常", kPhone16);
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(LoggedIn());
  EXPECT_EQ(box->Message(), u"") << "the screen is closed";
  screenOpen = true;
  FlowLineParentsLogin::Instance().DealLoginAction(uR"({"status":"false","errorCode":"不对"})",
                                                   u"网络正常", kPhone16);
  EXPECT_EQ(box->Message(), u"不对");
  EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace zuvotest
