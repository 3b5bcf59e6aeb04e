#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/Address.h"
#include "engine/net/HttpClient.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using engine::http::FormField;
using engine::http::MultipartPart;
using engine::http::WebRequest;
using engine::http::WebRequestPtr;
using zuvotest::LoopbackRoute;
using zuvotest::LoopbackServer;

namespace {

class Host : public Component {};

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    Log::ClearRecent();
    Settings::Current().Clear();
    listener = Log::AddListener([this](const LogMessage& m) {
      if (m.type == LogType::Exception) exceptions.push_back(m);
    });
  }
  void TearDown() override {
    Log::RemoveListener(listener);
    Settings::Current().Clear();
  }
  // Steps frames of 1/60 s engine time (sleeping a little real time for the network) until
  // `done` holds; false when `maxFrames` went by first.
  bool Pump(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine.Step(1.0 / 60);
      ++frames;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }
  bool PumpUntilDone(const WebRequestPtr& r) {
    return Pump([&] { return r->IsDone(); });
  }
  bool LogHas(const std::string& text) const {
    for (const auto& line : Log::Recent())
      if (line.find(text) != std::string::npos) return true;
    for (const auto& m : exceptions)
      if (m.text.find(text) != std::string::npos || m.stack.find(text) != std::string::npos)
        return true;
    return false;
  }
  // A port on 127.0.0.1 that nothing listens on.
  static int ClosedPort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return ntohs(addr.sin_port);
  }

  // The servers outlive the engine, whose client closes its connections first.
  LoopbackServer server;
  LoopbackServer tls{LoopbackServer::Scheme::Https};
  Engine engine;
  int frames = 0;
  int listener = 0;
  std::vector<LogMessage> exceptions;
};

bool LibcurlMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("libcurl.so") != std::string::npos) return true;
  return false;
}

// libcurl and what it brings take megabytes from the moment they are mapped: a client that sends
// nothing never maps them, its first request does.
TEST_F(WebRequestTest, LibcurlLoadsWithTheFirstRequest) {
  if (LibcurlMapped()) GTEST_SKIP() << "an earlier case in this process sent a request";
  http::HttpClient::For(engine);
  engine.Step(1.0 / 60);
  EXPECT_FALSE(LibcurlMapped());
  server.Route("/ping", LoopbackRoute::Reply());
  auto request = WebRequest::Get(server.Url("/ping"));
  request->Send();
  ASSERT_TRUE(PumpUntilDone(request));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_TRUE(LibcurlMapped());
}

TEST_F(WebRequestTest, FormFieldsArriveInOrderAsUtf8) {
  server.Route("/api/sendaction", LoopbackRoute::Reply());
  const std::vector<FormField> fields = {{"action", "login"}, {"text", "你好"}, {"amp", "a&b"},
                                         {"eq", "x=y"},       {"plus", "1+1"},  {"space", "a b"},
                                         {"empty", ""}};
  auto request = WebRequest::PostForm(server.Url("/api/sendaction"), fields);
  int calls = 0;
  request->Send([&](WebRequest& r) {
    ++calls;
    EXPECT_TRUE(r.IsDone());
  });
  ASSERT_TRUE(PumpUntilDone(request));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Body(), "ok");
  EXPECT_EQ(request->Error(), "");
  EXPECT_TRUE(request->Succeeded());
  ASSERT_EQ(server.RequestCount(), 1u);
  auto got = server.Requests()[0];
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.path, "/api/sendaction");
  EXPECT_EQ(got.Header("Content-Type"), "application/x-www-form-urlencoded");
  ASSERT_EQ(got.form.size(), fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(fields[i].name);
    EXPECT_EQ(got.form[i].first, fields[i].name);
    EXPECT_EQ(got.form[i].second, fields[i].value);
  }
}

TEST_F(WebRequestTest, OutcomesAndTheirExactErrorTexts) {
  server.Route("/missing", LoopbackRoute::Reply(404, "missing"));
  server.Route("/broken", LoopbackRoute::Reply(500, "trace"));
  server.Route("/teapot", LoopbackRoute::Reply(418, ""));
  server.Route("/dropped", LoopbackRoute::Reply(200, "never sent").Dropped());
  tls.Route("/secure", LoopbackRoute::Reply(200, "secret page"));
  struct Row {
    const char* name;
    std::string url;
    bool trustFixtureCa;
    long status;
    std::string body;
    std::string error;  // "*" for any non-empty text of curl's own
  };
  const Row rows[] = {
      {"refused port", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", false, 0, "",
       "Cannot connect to destination host"},
      {"unknown host", "https://no-such-host.invalid/x", false, 0, "",
       "Cannot resolve destination host"},
      {"404 keeps its body", server.Url("/missing"), false, 404, "missing",
       "HTTP/1.1 404 Not Found"},
      {"500 keeps its body", server.Url("/broken"), false, 500, "trace",
       "HTTP/1.1 500 Internal Server Error"},
      {"418", server.Url("/teapot"), false, 418, "", "HTTP/1.1 418 I'm a teapot"},
      {"dropped connection is a failure", server.Url("/dropped"), false, 200, "", "*"},
      {"self-signed TLS refused by default", tls.Url("/secure"), false, 0, "", "*"},
      {"TLS accepted with the fixture's CA", tls.Url("/secure"), true, 200, "secret page", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Settings::Current().Set("ca_file", row.trustFixtureCa ? tls.CaFile() : "");
    auto request = WebRequest::Get(row.url);
    std::string seenError = "(no callback)";
    request->Send([&](WebRequest& r) { seenError = r.Error(); });
    ASSERT_TRUE(PumpUntilDone(request));
    EXPECT_EQ(request->Status(), row.status);
    EXPECT_EQ(request->Body(), row.body);
    if (row.error == "*") {
      EXPECT_FALSE(request->Error().empty());
      EXPECT_FALSE(request->Succeeded());
    } else {
      EXPECT_EQ(request->Error(), row.error);
    }
    EXPECT_EQ(seenError, request->Error());
  }
}

TEST_F(WebRequestTest, TlsRefusalNamesTheCertificate) {
  tls.Route("/", LoopbackRoute::Reply());
  auto request = WebRequest::Get(tls.Url("/"));
  request->Send();
  ASSERT_TRUE(PumpUntilDone(request));
  EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
  EXPECT_EQ(tls.RequestCount(), 0u) << "nothing is sent over an unverified connection";
}

TEST_F(WebRequestTest, TimeOutCountsUnscaledTimeAndEndsWithinTheSecondAndAFrame) {
  server.Route("/slow", LoopbackRoute::Reply().Delayed(3));
  engine.Time().SetTimeScale(0);  // slow motion or a pause does not stretch a time-out
  auto request = WebRequest::Get(server.Url("/slow"));
  request->SetTimeout(1);
  int calls = 0;
  request->Send([&](WebRequest&) { ++calls; });
  const double start = engine.Time().UnscaledTimeSeconds();
  ASSERT_TRUE(PumpUntilDone(request));
  const double took = engine.Time().UnscaledTimeSeconds() - start;
  EXPECT_GE(took, 1.0 - 1e-9);
  EXPECT_LE(took, 1.0 + 1.0 / 60 + 1e-9);
  EXPECT_EQ(request->Error(), "Request timeout");
  EXPECT_EQ(request->Status(), 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, BinaryMultipartArrivesIntactAndInOrder) {
  server.Route("/upload", LoopbackRoute::Reply());
  std::string bytes;
  for (int i = 0; i < 256 * 4; ++i) bytes += static_cast<char>(i & 0xFF);  // NULs included
  auto request = WebRequest::PostMultipart(
      server.Url("/upload"),
      {MultipartPart::Text("chat_id", "42"), MultipartPart::Text("caption", "字 & 图"),
       MultipartPart::File("document", bytes, "report.bin", "application/octet-stream"),
       MultipartPart::File("file", "plain")});
  request->Send();
  ASSERT_TRUE(PumpUntilDone(request));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  ASSERT_EQ(server.RequestCount(), 1u);
  auto got = server.Requests()[0];
  EXPECT_TRUE(got.Header("Content-Type").starts_with("multipart/form-data"));
  ASSERT_EQ(got.parts.size(), 4u);
  EXPECT_EQ(got.parts[0].name, "chat_id");
  EXPECT_EQ(got.parts[0].bytes, "42");
  EXPECT_EQ(got.parts[0].fileName, "");
  EXPECT_EQ(got.parts[1].bytes, "字 & 图");
  EXPECT_EQ(got.parts[2].name, "document");
  EXPECT_EQ(got.parts[2].fileName, "report.bin");
  EXPECT_EQ(got.parts[2].contentType, "application/octet-stream");
  EXPECT_EQ(got.parts[2].bytes.size(), bytes.size());
  EXPECT_EQ(got.parts[2].bytes, bytes);
  EXPECT_EQ(got.parts[3].fileName, "file") << "the client's default file name";
  EXPECT_EQ(got.parts[3].contentType, "application/octet-stream");
}

TEST_F(WebRequestTest, RawBodyGetAndCustomHeaders) {
  server.Route("/json", LoopbackRoute::Reply(200, R"({"code":0})").Typed("application/json"));
  auto post = WebRequest::PostRaw(server.Url("/json"), R"({"app_id":"a"})",
                                  "application/json; charset=utf-8");
  post->SetHeader("Authorization", "Bearer first");
  post->SetHeader("authorization", "Bearer t");  // replaces, whatever the letter case
  post->Send();
  auto get = WebRequest::Get(server.Url("/json?receive_id_type=chat_id"));
  get->Send();
  ASSERT_TRUE(Pump([&] { return post->IsDone() && get->IsDone(); }));
  EXPECT_EQ(post->Body(), R"({"code":0})");
  EXPECT_EQ(post->ResponseHeader("content-type"), "application/json");
  auto got = server.Requests();
  ASSERT_EQ(got.size(), 2u);
  const auto& postSeen = got[0].method == "POST" ? got[0] : got[1];
  const auto& getSeen = got[0].method == "POST" ? got[1] : got[0];
  EXPECT_EQ(postSeen.body, R"({"app_id":"a"})");
  EXPECT_EQ(postSeen.Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(postSeen.Header("Authorization"), "Bearer t");
  EXPECT_EQ(postSeen.Header("Expect"), "") << "no 100-continue round trip";
  EXPECT_EQ(getSeen.method, "GET");
  EXPECT_EQ(getSeen.target, "/json?receive_id_type=chat_id");
}

TEST_F(WebRequestTest, ATaskAwaitsARequest) {
  server.Route("/config", LoopbackRoute::Reply(200, "{}"));
  auto* host = GameObject::Create(u"host")->AddComponent<Host>();
  std::string seen;
  auto body = [&]() -> Task {
    auto request = WebRequest::Get(server.Url("/config"));
    co_await request->Send();
    seen = request->Body();
  };
  host->StartCoroutine(body());
  ASSERT_TRUE(Pump([&] { return !seen.empty(); }));
  EXPECT_EQ(seen, "{}");
}

TEST_F(WebRequestTest, ReleasingARequestInFlightCancelsItWithoutACallback) {
  server.Route("/trickle", LoopbackRoute::Reply(200, std::string(300, 'x')).Trickled());
  auto request = WebRequest::Get(server.Url("/trickle"));
  int calls = 0;
  request->Send([&](WebRequest&) { ++calls; });
  ASSERT_TRUE(Pump([&] { return server.RequestCount() == 1; }));
  Pump([] { return false; }, 10);
  EXPECT_TRUE(request->InFlight());
  request.reset();
  EXPECT_TRUE(server.WaitForDrop(0, 10)) << "the server sees the connection go";
  Pump([] { return false; }, 10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(http::HttpClient::For(engine).InFlight(), 0u);
}

TEST_F(WebRequestTest, AbortEndsItAtOnceWithoutTheCallbackAndWakesAWaitingTask) {
  server.Route("/trickle", LoopbackRoute::Reply(200, std::string(300, 'x')).Trickled());
  auto request = WebRequest::Get(server.Url("/trickle"));
  int calls = 0;
  request->Send([&](WebRequest&) { ++calls; });
  auto* host = GameObject::Create(u"host")->AddComponent<Host>();
  bool resumed = false;
  auto waiter = [&](AsyncOperationPtr op) -> Task {
    co_await op;
    resumed = true;
  };
  host->StartCoroutine(waiter(request));
  ASSERT_TRUE(Pump([&] { return server.RequestCount() == 1; }));
  request->Abort();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_TRUE(Pump([&] { return resumed; }));
  EXPECT_TRUE(server.WaitForDrop(0, 10));
  EXPECT_EQ(calls, 0);
}

TEST_F(WebRequestTest, CallbacksRunInCompletionOrderAndAThrowingOneHurtsNoOther) {
  server.Route("/slow", LoopbackRoute::Reply(200, "slow").Delayed(0.4));
  server.Route("/mid", LoopbackRoute::Reply(200, "mid").Delayed(0.2));
  server.Route("/fast", LoopbackRoute::Reply(200, "fast"));
  std::vector<std::string> order;
  std::vector<WebRequestPtr> requests;
  for (const char* path : {"/slow", "/mid", "/fast"}) {
    auto r = WebRequest::Get(server.Url(path));
    r->Send([&order](WebRequest& done) {
      order.push_back(done.Body());
      if (done.Body() == "fast") throw std::runtime_error("handler bug");
    });
    requests.push_back(r);
  }
  ASSERT_TRUE(Pump([&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<std::string>{"fast", "mid", "slow"}));
  ASSERT_EQ(exceptions.size(), 1u) << "the error hook sees the throw";
  EXPECT_NE(exceptions[0].text.find("handler bug"), std::string::npos);
  // Its frame is where the callback was given.
  EXPECT_NE(exceptions[0].stack.find("WebRequestTest.cpp:"), std::string::npos)
      << exceptions[0].stack;
  EXPECT_NE(exceptions[0].stack.find("(GET http://127.0.0.1:"), std::string::npos)
      << exceptions[0].stack;
}

TEST_F(WebRequestTest, BodiesOverTheirCapsFail) {
  Settings::Current().Set("http_request_max_bytes", "1000");
  Settings::Current().Set("http_response_max_bytes", "100");
  server.Route("/big", LoopbackRoute::Reply(200, std::string(1000, 'b')));
  server.Route("/small", LoopbackRoute::Reply(200, std::string(100, 's')));
  auto upload = WebRequest::PostRaw(server.Url("/small"), std::string(1001, 'u'), "text/plain");
  std::string uploadError;
  upload->Send([&](WebRequest& r) { uploadError = r.Error(); });
  EXPECT_FALSE(upload->IsDone()) << "a refusal still ends in the poll, like any other end";
  auto download = WebRequest::Get(server.Url("/big"));
  download->Send();
  auto atCap = WebRequest::Get(server.Url("/small"));
  atCap->Send();
  ASSERT_TRUE(Pump([&] { return upload->IsDone() && download->IsDone() && atCap->IsDone(); }));
  EXPECT_EQ(uploadError, "Request body is larger than the cap");
  EXPECT_EQ(download->Error(), "Response body is larger than the cap");
  EXPECT_EQ(download->Body(), "");
  EXPECT_TRUE(atCap->Succeeded()) << atCap->Error();
  EXPECT_EQ(atCap->Body().size(), 100u);
  for (const auto& r : server.Requests()) EXPECT_NE(r.method, "POST") << "the upload never left";
}

TEST_F(WebRequestTest, LogsNeverShowHeaderValuesOrAUrlsPath) {
  const std::string port = std::to_string(ClosedPort());
  auto request =
      WebRequest::PostForm("http://user:pw@127.0.0.1:" + port + "/device-key-123/push", {});
  request->SetHeader("Telegram-Bot-Token", "token-value-456");
  request->Send([](WebRequest&) { throw std::runtime_error("x"); });
  ASSERT_TRUE(PumpUntilDone(request));
  request->Send();  // the second Send is logged
  EXPECT_TRUE(LogHas("was sent already"));
  EXPECT_FALSE(LogHas("token-value-456"));
  EXPECT_FALSE(LogHas("device-key-123"));
  EXPECT_FALSE(LogHas("pw@"));
  EXPECT_EQ(request->Origin(), "http://127.0.0.1:" + port);
}

TEST_F(WebRequestTest, OnlyHttpsOrPlainHttpToThisMachineLeaves) {
  struct Row {
    const char* url;
    bool allowed;
  };
  const Row rows[] = {
      {"https://relay.example.com/sendMessage", true},
      {"HTTPS://relay.example.com", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://localhost/x", true},
      {"HTTP://LOCALHOST:9/x", true},
      {"http://[::1]:9000/x", true},
      {"http://user:pw@127.0.0.1:1/x", true},
      {"http://relay.example.com/sendMessage", false},
      {"http://127.0.0.2/x", false},
      {"http://127.0.0.1.example.com/x", false},
      {"http://example.com@127.0.0.1/x", true},  // the host is 127.0.0.1
      {"http://127.0.0.1@example.com/x", false},
      {"ftp://127.0.0.1/x", false},
      {"relay.example.com", false},
      {"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.url);
    EXPECT_EQ(engine::http::IsAllowedAddress(row.url), row.allowed);
  }
  // Refused before any connection: no name is even looked up.
  auto request = WebRequest::PostForm("http://no-such-host.invalid/x", {{"text", "report"}});
  request->Send();
  ASSERT_TRUE(PumpUntilDone(request));
  EXPECT_EQ(request->Error(), WebRequest::kRefusedAddress);
  EXPECT_TRUE(LogHas("refused: plain http to another host"));
  // A setting the rule refuses reads as refused, naming the key, never as unset.
  Settings::Current().Set("report_message_url", "http://relay.example.com/secret-path");
  EXPECT_EQ(engine::http::AddressSetting("report_message_url"), "");
  EXPECT_TRUE(LogHas("refused http address for report_message_url"));
  EXPECT_FALSE(LogHas("secret-path"));
  Settings::Current().Set("report_message_url", "https://relay.example.com/sendMessage");
  EXPECT_EQ(engine::http::AddressSetting("report_message_url"),
            "https://relay.example.com/sendMessage");
}

// libcurl sends a request again by itself when a reused connection dies before any reply byte;
// the server may have acted on the first copy, so only what may repeat is let through.
TEST_F(WebRequestTest, ARequestThatMustNotRepeatIsNeverSentTwiceByTheTransport) {
  server.Route("/warm", LoopbackRoute::Reply(200, "ok"));
  server.Route("/closed", LoopbackRoute::Reply(200, "never sent").Closed());
  struct Row {
    const char* name;
    std::function<WebRequestPtr()> make;
    size_t copies;
  };
  const Row rows[] = {
      {"form POST (login, code request)",
       [&] { return WebRequest::PostForm(server.Url("/closed"), {{"action", "login"}}); }, 1},
      {"multipart POST (report upload)",
       [&] {
         return WebRequest::PostMultipart(server.Url("/closed"),
                                          {MultipartPart::File("document", "bytes")});
       },
       1},
      {"GET may repeat", [&] { return WebRequest::Get(server.Url("/closed")); }, 2},
      {"a POST marked repeatable",
       [&] {
         auto r = WebRequest::PostRaw(server.Url("/closed"), "x", "text/plain");
         r->SetRepeatable(true);
         return r;
       },
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    server.ClearRequests();
    // A kept-alive connection for the request to find.
    auto warm = WebRequest::Get(server.Url("/warm"));
    warm->Send();
    ASSERT_TRUE(PumpUntilDone(warm));
    ASSERT_TRUE(warm->Succeeded()) << warm->Error();
    auto request = row.make();
    request->Send();
    ASSERT_TRUE(PumpUntilDone(request));
    EXPECT_FALSE(request->Succeeded());
    size_t copies = 0;
    for (const auto& r : server.Requests()) copies += r.path == "/closed";
    EXPECT_EQ(copies, row.copies);
  }
}

TEST_F(WebRequestTest, EscapeUrlEncodesEverythingButUnreservedCharacters) {
  struct Row {
    const char* name;
    const char* text;
    const char* escaped;
  };
  const Row rows[] = {
      {"slash too", "login/138.snap.jpg", "login%2F138.snap.jpg"},
      {"space, plus, ampersand", "a b+c&d=e", "a%20b%2Bc%26d%3De"},
      {"UTF-8", "你好", "%E4%BD%A0%E5%A5%BD"},
      {"unreserved kept", "AZaz09-._~", "AZaz09-._~"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(WebRequest::EscapeUrl(row.text), row.escaped);
  }
}

}  // namespace
