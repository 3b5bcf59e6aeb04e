// The test server's account rules that other tests rely on: the verification code (never in the
// reply, used once, five tries, 300 s on its clock), logins counted with a fresh token, account
// data only with the token, and the debug permission through AskPHPCanOpenDebugNow.
#include <gmock/gmock.h>

#include "diagnostics/PrintMyLogOnScreen.h"
#include "core/DashboardMono.h"
#include "tests/data/ServerFixture.h"

using namespace zuvo;
using zuvotest::kPhone;

namespace {

// Each helper sends one request through the Facade and blocks in Pump until the reply callback has
// run, so a test reads as plain calls in order.
class ActionServerTest : public zuvotest::ServerTest {
 protected:
  // One request on the priority path; the reply body.
  std::string Priority(PHPFields fields) {
    // The callback shares ownership of this slot, so a reply that comes after Pump has given up
    // still writes to live memory. The optional tells an empty reply from none.
    auto body = std::make_shared<std::optional<std::u16string>>();
    Facade().StartLastingCoroutine(
        Facade().PHP_SendAction_Priority(
            std::move(fields), [body](std::u16string data, std::u16string) { *body = data; }),
        "test");
    Pump([&] { return body->has_value(); });
    // With no reply this returns an empty string, which json::parse rejects by throwing, so a lost
    // reply cannot pass as a refused login.
    return body->has_value() ? engine::ToUtf8(**body) : std::string();
  }
  std::string Code() { return Priority({{u"action", u"getSmsCode"}, {u"phone", kPhone16()}}); }
  std::string LoginWith(const std::string& code) {
    return Priority(
        {{u"action", u"login"}, {u"phone", kPhone16()}, {u"code", engine::ToUtf16(code)}});
  }
  static std::u16string kPhone16() { return zuvotest::kPhone16; }
  // The tests give the server a lambda that reads this member, so changing it moves the server's
  // clock at once.
  int64_t now = 1'800'000'000;
};

TEST_F(ActionServerTest, ACodeIsSentWithoutItsDigitsAndLogsInOnce) {
  server.SetClock([this] { return now; });
  server.SetNextCode(kPhone, "4821");
  codes.push_back("4821");
  const std::string sent = Code();
  EXPECT_THAT(sent, ::testing::HasSubstr("验证码已发送"));
  EXPECT_THAT(sent, ::testing::Not(::testing::HasSubstr("4821")));
  EXPECT_EQ(server.Code(kPhone), "4821");
  const nlohmann::json reply = nlohmann::json::parse(LoginWith("4821"));
  EXPECT_EQ(reply["status"], "true");
  EXPECT_FALSE(reply["token"].get<std::string>().empty());
  EXPECT_EQ(reply["token"], server.Token(kPhone));
  EXPECT_EQ(server.LoginCount(kPhone), 1);
  // The digits are still right here; only the earlier login makes them fail, and the refusal must
  // leave the count at 1.
  EXPECT_EQ(nlohmann::json::parse(LoginWith("4821"))["status"], "false") << "used once";
  EXPECT_EQ(server.LoginCount(kPhone), 1);
}

TEST_F(ActionServerTest, FiveWrongTriesOrThreeHundredSecondsEndACode) {
  server.SetClock([this] { return now; });
  server.SetNextCode(kPhone, "1111");
  codes.push_back("1111");
  Code();
  // Five refusals use the code up, so the sixth request fails although it carries the right
  // digits.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(nlohmann::json::parse(LoginWith("9999"))["status"], "false");
  EXPECT_EQ(nlohmann::json::parse(LoginWith("1111"))["status"], "false") << "gone after five tries";
  server.SetNextCode(kPhone, "2222");
  codes.push_back("2222");
  Code();
  // One second past the limit. No wrong try was made on this code, so its age alone ends it.
  now += 301;
  EXPECT_EQ(nlohmann::json::parse(LoginWith("2222"))["status"], "false") << "expired";
  EXPECT_EQ(server.LoginCount(kPhone), 0);
}

TEST_F(ActionServerTest, TheDebugPermissionOpensTheConsole) {
  Login();
  engine::GameObject* state = Facade().Dashboard().gameObject();
  Facade().StartLastingCoroutine(Facade().AskPHPCanOpenDebugNow(), "ask");
  Drain();
  EXPECT_FALSE(Facade().Dashboard().isDebugPhone);
  EXPECT_TRUE(Logged("账号没有权限，不能开"));
  EXPECT_EQ(state->GetComponent<PrintMyLogOnScreen>(), nullptr);
  // The permission changes on the server after the login, and asking again is enough to pick it
  // up.
  server.SetDebugPhone(kPhone, true);
  Facade().StartLastingCoroutine(Facade().AskPHPCanOpenDebugNow(), "ask");
  Drain();
  EXPECT_TRUE(Facade().Dashboard().isDebugPhone);
  EXPECT_NE(state->GetComponent<PrintMyLogOnScreen>(), nullptr);
}

}  // namespace
