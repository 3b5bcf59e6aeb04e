// The server transport: outcome texts, which base addresses count, offline runs, the default
// time-out on a hand-stepped clock, an unreachable host, an error page, and the bearer header.
#include <optional>

#include "engine/net/WebRequest.h"
#include "tests/data/ServerFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace zuvo;
using zuvotest::ActionServer;

namespace {

// Requests run as coroutines on the facade against the fixture's local server. Post() returns
// before any reply exists, so a test has to step or pump the engine before it reads the Result.
class HZuvoServerTest : public zuvotest::ServerTest {
 protected:
  struct Result {
    bool called = false;
    std::u16string body, tip;
  };
  // The Result is shared by the test and the callback, so it stays alive whichever lets go of it
  // first. A timeOut of -1 selects the default, and an empty token is the case without a bearer.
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

// A blank error means success, known client texts become one of two tips whatever their letter
// case, and anything else passes through unchanged. That last case is why a status line can still
// arrive as a tip.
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

// This is the second stage, for text shown to the user: the time-out tip is kept, and every other
// row ends as the network settings tip. Even the tip for a normal network is replaced, since a
// reply may arrive and still be unreadable.
TEST(HZuvoServerTextTest, AFailureShowsOneOfTheTwoNetworkTipsNeverARawText) {
  struct Row {
    const char16_t* tip;
    const char16_t* shown;
  } rows[] = {
      {u"网络正常", u"请到系统设置：允许App使用网络"},  // a reply that did not read
      {u"请到系统设置：允许App使用网络", u"请到系统设置：允许App使用网络"},
      {u"网络超时，运营商网络不佳", u"网络超时，运营商网络不佳"},
      {u"HTTP/1.1 503 Service Unavailable", u"请到系统设置：允许App使用网络"},
      {u"transfer closed with 1 bytes remaining to read", u"请到系统设置：允许App使用网络"},
      {u"Response body is larger than the cap", u"请到系统设置：允许App使用网络"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.tip));
    EXPECT_EQ(HZuvo::FailureTip(row.tip), row.shown);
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

// Being offline is treated as a normal state: both requests get an empty body and the network tip,
// nothing is logged as failed, and the notice appears once for two requests.
TEST_F(HZuvoServerTest, OfflineNothingIsSentAndCallbacksGetTheTipNextFrame) {
  engine::Settings::Current().Set("server", "");
  auto first = Post(Config());
  auto second = Post(Config());
  // Callers may rely on the callback not running before the call returns, even when no network
  // work is needed.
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

// The time-out follows engine time, so the test steps to 4.9 seconds, sees no callback, then
// crosses the limit at 5.1 without really waiting.
TEST_F(HZuvoServerTest, TheDefaultTimeOutIsFiveSecondsOfEngineTime) {
  server.SetMode("getBasicConfig", ActionServer::Mode::Timeout);
  auto result = Post(Config(), -1);
  // The request has to reach the server before the clock is stepped; otherwise the steps might
  // pass while it is still being connected.
  ASSERT_TRUE(Pump([&] { return server.Requests().size() == 1; }, 10, true));
  engine.StepSeconds(4.9, kFrame);
  EXPECT_FALSE(result->called);
  engine.StepSeconds(0.2, kFrame);
  Step(2);
  ASSERT_TRUE(result->called);
  EXPECT_EQ(result->body, u"");
  EXPECT_EQ(result->tip, u"网络超时，运营商网络不佳");
  EXPECT_TRUE(Logged("[ServerInteraction] getBasicConfig failed: 网络超时，运营商网络不佳"));
  // The server is still holding the unanswered request, so it is woken before the test ends.
  server.Loopback().WakeSleepers();
}

TEST_F(HZuvoServerTest, AnUnreachableHostReportsNoNetworkWithAnEmptyBody) {
  // This address passes the base address rules, being http to this machine, so the failure comes
  // from the connection itself and not from a refused setting.
  engine::Settings::Current().Set("server", "http://127.0.0.1:1");
  auto result = Post(Config());
  ASSERT_TRUE(Pump([&] { return result->called; }));
  EXPECT_EQ(result->body, u"");
  EXPECT_EQ(result->tip, u"请到系统设置：允许App使用网络");
}

// An error status empties the body even when the page holds JSON, so a handler cannot mistake it
// for a reply. The tip keeps the raw status line; FailureTip() is what turns such a line into a
// text for display.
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
  // The names z and a are out of alphabetical order, so sorted fields would be noticed. The value
  // contains a space, & and =, which must be escaped: a bare & would split the field and break the
  // count of three.
  auto result = Post({{u"action", u"getBasicConfig"}, {u"z", u"1"}, {u"a", u"空 格&="}}, -1, "abc");
  ASSERT_TRUE(Pump([&] { return result->called; }));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_EQ(requests[0].form.size(), 3u);
  EXPECT_EQ(requests[0].form[1].first, "z");
  EXPECT_EQ(requests[0].form[2].second, "空 格&=");
  EXPECT_EQ(requests[0].Header("Authorization"), "Bearer abc");
  EXPECT_EQ(result->tip, u"网络正常");
  // An empty callback must not be invoked, and the coroutine still has to finish.
  engine::TaskHandle bare = Facade().StartLastingCoroutine(
      Facade().SendHttpPostRequestToPHP(HZuvo::urlSendAction(), Config(), {}, -1), "bare");
  EXPECT_TRUE(Pump([&] { return !bare.IsRunning(); }));
}

// The caller sees the same tip as when no server is set, but the log tells the two cases apart.
// The refused address itself stays out of the log.
TEST_F(HZuvoServerTest, APlainHttpServerElsewhereIsLoggedAsRefusedNotAsUnset) {
  engine::Settings::Current().Set("server", "http://api.example.com");
  auto result = Post(Config());
  ASSERT_TRUE(Pump([&] { return result->called; }));
  EXPECT_EQ(result->tip, u"请到系统设置：允许App使用网络");
  EXPECT_EQ(CountLogged("refused http address for server"), 1);
  EXPECT_FALSE(Logged("no server set"));
  EXPECT_FALSE(Logged("api.example.com"));
  EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(HZuvoServerTest, RepliesAreBoundedAndALargeOneIsReadOffTheMainThread) {
  // 15 MB: refused while it arrives, never read.
  server.SetConfig("slogan", std::string(15 * 1024 * 1024, 'a'));
  auto huge = Post(Config());
  ASSERT_TRUE(Pump([&] { return huge->called; }, 30));
  EXPECT_EQ(huge->body, u"");
  EXPECT_TRUE(Logged("[ServerInteraction] getBasicConfig failed: Response body is larger than "
                     "the cap"));
  // 200 KB: read on a worker thread; the handler's own read gets the ready record.
  server.SetConfig("slogan", "口号");
  server.SetConfig("study_report", std::string(200 * 1024, 'r'));
  std::optional<PHPReturnInfo> seen;
  // The callback parses the body itself, as an ordinary handler would, and the wait ends once a
  // record has been read from it.
  Facade().StartLastingCoroutine(
      Facade().SendHttpPostRequestToPHP(HZuvo::urlSendAction(), Config(),
                                        [&](std::u16string body, std::u16string) {
                                          seen = PHPReturnInfo::Parse(body).info;
                                        },
                                        -1),
      "large");
  ASSERT_TRUE(Pump([&] { return seen.has_value(); }, 30));
  EXPECT_EQ(seen->slogan, u"口号");
  EXPECT_EQ(seen->study_report.size(), 200u * 1024);
}

// HTTP clients may silently resend a request when a reused connection closes without an answer.
// For a login that would submit the same code twice, so exactly one POST may arrive and the caller
// must be told of the failure.
TEST_F(HZuvoServerTest, ALoginIsPostedOnceWhenItsConnectionDiesUnanswered) {
  codes.push_back("2468");
  zuvotest::LoopbackServer other;
  other.Route("/warm", zuvotest::LoopbackRoute::Reply(200, "ok"));
  other.Route("/api/sendaction-priority", zuvotest::LoopbackRoute::Reply(200, "{}").Closed());
  // This first request leaves an open connection that the login can reuse, which is the situation
  // in which a client might resend.
  auto warm = engine::http::WebRequest::Get(other.Url("/warm"));
  warm->Send();
  ASSERT_TRUE(Pump([&] { return warm->IsDone(); }));
  auto result = std::make_shared<Result>();
  Facade().StartLastingCoroutine(
      Facade().SendHttpPostRequestToPHP(other.Url("/api/sendaction-priority"),
                                        {{u"action", u"login"}, {u"code", u"2468"}},
                                        [result](std::u16string body, std::u16string tip) {
                                          result->called = true;
                                          result->tip = std::move(tip);
                                        },
                                        -1),
      "login");
  ASSERT_TRUE(Pump([&] { return result->called; }));
  size_t posts = 0;
  // Only POSTs are counted, as the warm-up GET is in the same list; each comparison adds 0 or 1.
  for (const auto& r : other.Requests()) posts += r.method == "POST";
  EXPECT_EQ(posts, 1u);
  EXPECT_NE(result->tip, u"网络正常");
}

}  // namespace
