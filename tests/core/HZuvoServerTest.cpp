// The server transport: outcome texts, which base addresses count, offline runs, the default
// time-out on a hand-stepped clock, an unreachable host, an error page, and the bearer header.
#include "tests/data/ServerFixture.h"

using namespace zuvo;
using zuvotest::ActionServer;

namespace {

class HZuvoServerTest : public zuvotest::ServerTest {
 protected:
  struct Result {
    bool called = false;
    std::u16string body, tip;
  };
  std::shared_ptr<Result> Post(PHPFields fields, int timeOut = -1, std::string token = {}) {
    auto result = std::make_shared<Result>();
    Facade().StartLastingCoroutine(Facade().SendHttpPostRequestToPHP(
                                       HZuvo::urlSendAction(), std::move(fields),
                                       [result](std::u16string body, std::u16string tip) {
                                         result->called = true;
                                         result->body = std::move(body);
                                         result->tip = std::move(tip);
                                       },
                                       timeOut, std::move(token)),
                                   "test");
    return result;
  }
  static PHPFields Config() { return {{u"action", u"getBasicConfig"}, {u"phone", u""}}; }
};

TEST(HZuvoServerTextTest, NetWordErrorReasonMapsTheClientsTexts) {
  struct Row {
    const char16_t* error;
    const char16_t* tip;
  } rows[] = {
      {u"", u"网络正常"},
      {u"  ", u"网络正常"},
      {u"Cannot resolve destination host", u"请到系统设置：允许App使用网络"},
      {u"cannot connect to destination host", u"请到系统设置：允许App使用网络"},
      {u"Unknown Error", u"请到系统设置：允许App使用网络"},
      {u"No Internet Connection", u"请到系统设置：允许App使用网络"},
      {u"REQUEST TIMEOUT", u"网络超时，运营商网络不佳"},
      {u"HTTP/1.1 500 Internal Server Error", u"HTTP/1.1 500 Internal Server Error"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.error));
    EXPECT_EQ(HZuvo::NetWordErrorReason(row.error), row.tip);
  }
}

TEST(HZuvoServerTextTest, OnlyHttpsOrHttpToThisMachineIsAServer) {
  struct Row {
    const char* setting;
    const char* base;
  } rows[] = {
      {"https://api.example.com", "https://api.example.com"},
      {"HTTPS://api.example.com:8443/", "https://api.example.com:8443"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://localhost/", "http://localhost"},
      {"http://[::1]:9000", "http://[::1]:9000"},
      {"http://api.example.com", ""},
      {"http://127.0.0.2", ""},
      {"ftp://api.example.com", ""},
      {"https://user@api.example.com", ""},
      {"https://api.example.com/api", ""},
      {"https://api.example.com:99999999", ""},
      {"https://", ""},
      {"api.example.com", ""},
      {"", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.setting);
    EXPECT_EQ(HZuvo::ServerBaseAddressOf(row.setting), row.base);
  }
}

TEST_F(HZuvoServerTest, OfflineNothingIsSentAndCallbacksGetTheTipNextFrame) {
  engine::Settings::Current().Set("server", "");
  auto first = Post(Config());
  auto second = Post(Config());
  EXPECT_FALSE(first->called) << "never inside the call";
  Step();
  Step();
  EXPECT_TRUE(first->called);
  EXPECT_TRUE(second->called);
  EXPECT_EQ(first->body, u"");
  EXPECT_EQ(first->tip, u"请到系统设置：允许App使用网络");
  EXPECT_EQ(CountLogged("[ServerInteraction] no server set: offline"), 1);
  EXPECT_FALSE(Logged("failed"));
  EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(HZuvoServerTest, TheDefaultTimeOutIsFiveSecondsOfEngineTime) {
  server.SetMode("getBasicConfig", ActionServer::Mode::Timeout);
  auto result = Post(Config(), -1);
  ASSERT_TRUE(Pump([&] { return server.Requests().size() == 1; }, 10, true));
  engine.StepSeconds(4.9, kFrame);
  EXPECT_FALSE(result->called);
  engine.StepSeconds(0.2, kFrame);
  Step(2);
  ASSERT_TRUE(result->called);
  EXPECT_EQ(result->body, u"");
  EXPECT_EQ(result->tip, u"网络超时，运营商网络不佳");
  EXPECT_TRUE(Logged("[ServerInteraction] getBasicConfig failed: 网络超时，运营商网络不佳"));
  server.Loopback().WakeSleepers();
}

TEST_F(HZuvoServerTest, AnUnreachableHostReportsNoNetworkWithAnEmptyBody) {
  engine::Settings::Current().Set("server", "http://127.0.0.1:1");
  auto result = Post(Config());
  ASSERT_TRUE(Pump([&] { return result->called; }));
  EXPECT_EQ(result->body, u"");
  EXPECT_EQ(result->tip, u"请到系统设置：允许App使用网络");
}

TEST_F(HZuvoServerTest, AnErrorPageIsNeverHandedOn) {
  for (auto mode : {ActionServer::Mode::Http500, ActionServer::Mode::Http500Json}) {
    server.SetMode("getBasicConfig", mode);
    auto result = Post(Config());
    ASSERT_TRUE(Pump([&] { return result->called; }));
    EXPECT_EQ(result->body, u"");
    EXPECT_EQ(result->tip, u"HTTP/1.1 500 Internal Server Error");
  }
}

TEST_F(HZuvoServerTest, FieldsGoInOrderWithTheBearerAndARequestWithoutCallbackEnds) {
  auto result = Post({{u"action", u"getBasicConfig"}, {u"z", u"1"}, {u"a", u"空 格&="}}, -1, "abc");
  ASSERT_TRUE(Pump([&] { return result->called; }));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_EQ(requests[0].form.size(), 3u);
  EXPECT_EQ(requests[0].form[1].first, "z");
  EXPECT_EQ(requests[0].form[2].second, "空 格&=");
  EXPECT_EQ(requests[0].Header("Authorization"), "Bearer abc");
  EXPECT_EQ(result->tip, u"网络正常");
  engine::TaskHandle bare = Facade().StartLastingCoroutine(
      Facade().SendHttpPostRequestToPHP(HZuvo::urlSendAction(), Config(), {}, -1), "bare");
  EXPECT_TRUE(Pump([&] { return !bare.IsRunning(); }));
}

}  // namespace
