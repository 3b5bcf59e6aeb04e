// The web-text boxes against a loopback server: the built-in copy at once, the page's text over
// it, a short page, a failed request, a box closed before the reply, and no request at all
// without a server address.
#include <chrono>
#include <functional>
#include <thread>

#include "core/OurWebTexts.h"
#include "engine/core/Settings.h"
#include "tests/core/DialogFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace zuvo;
using zuvotest::LoopbackRoute;
using zuvotest::LoopbackServer;

namespace {

class HZuvoWebTextsTest : public zuvotest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::Settings::Current().Clear();
  }
  void TearDown() override {
    engine::Settings::Current().Clear();
    DialogTest::TearDown();
  }
  void UseServer() { engine::Settings::Current().Set("server_address", server.Url("")); }
  // Frames of 1/60 s with a little real time for the network, until `done` or 600 frames.
  bool Pump(const std::function<bool()>& done) {
    for (int i = 0; i < 600; ++i) {
      if (done()) return true;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  DialogueBox* Box() {
    engine::GameObject* g = canvas->Find(u"弹框-超文本链接");
    return g ? g->GetComponent<DialogueBox>() : nullptr;
  }
  // The page's text as the box shows it: the paragraphs without the first 13 characters.
  static std::u16string Shown(std::u16string_view page) {
    std::u16string text = HZuvo::ParsingWebPageText(page);
    return text.size() > 13 ? text.substr(13) : std::u16string();
  }

  LoopbackServer server;
};

// A reply that closes its connection: the server stops before the engine's client would let a
// kept-alive one go.
LoopbackRoute Page(int status, std::string body) {
  return LoopbackRoute::Reply(status, std::move(body)).WithHeader("Connection", "close");
}

const char kPage[] =
    "<html><body><h1>波莫识字用户协议（网页版）</h1><p>第一条：好好学习。</p>"
    "<p><span style=\"color:red\">第二条</span>：天天向上。</p></body></html>";

TEST_F(HZuvoWebTextsTest, WithoutAServerAddressTheBuiltInCopyStaysAndNothingIsAsked) {
  Facade().CreateBox_UserAgreement();
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->title->text, HZuvo::kAgreementTitle);
  EXPECT_EQ(Box()->content->text, OurWebTexts::kUserAgreement);
  Step(30);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HZuvoWebTextsTest, ThePageReplacesTheBuiltInCopy) {
  server.Route("/useragreement", Page(200, kPage).Typed("text/html"));
  UseServer();
  Facade().CreateBox_UserAgreement();
  EXPECT_EQ(Box()->content->text, OurWebTexts::kUserAgreement) << "at once, while it loads";
  const std::u16string expected = Shown(engine::ToUtf16(kPage));
  ASSERT_FALSE(expected.empty());
  ASSERT_TRUE(Pump([&] { return Box()->content->text == expected; }))
      << engine::ToUtf8(Box()->content->text);
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "GET");
}

TEST_F(HZuvoWebTextsTest, APageOfThirteenCharactersLeavesTheBoxEmpty) {
  server.Route("/privacy", Page(200, "<p>一二三四五六七八九十一二三</p>"));
  UseServer();
  Facade().CreateBox_UserPrivacy();
  EXPECT_EQ(Box()->title->text, HZuvo::kPrivacyTitle);
  EXPECT_EQ(Box()->content->text, OurWebTexts::kPrivacyPolicy);
  ASSERT_TRUE(Pump([&] { return Box()->content->text.empty(); }));
  EXPECT_EQ(server.Requests()[0].path, "/privacy");
}

TEST_F(HZuvoWebTextsTest, AFailedRequestKeepsTheBuiltInCopy) {
  server.Route("/useragreement", Page(500, kPage));
  UseServer();
  Facade().CreateBox_UserAgreement();
  ASSERT_TRUE(Pump([&] { return server.RequestCount() == 1; }));
  Step(60);
  EXPECT_EQ(Box()->content->text, OurWebTexts::kUserAgreement);
}

TEST_F(HZuvoWebTextsTest, ABoxClosedBeforeTheReplyIsLeftAlone) {
  server.Route("/useragreement", Page(200, kPage).Delayed(0.2));
  UseServer();
  Facade().CreateBox_UserAgreement();
  ASSERT_TRUE(Pump([&] { return server.RequestCount() == 1; }));
  Box()->HideMyself();
  StepSeconds(0.3);
  EXPECT_EQ(Box(), nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Step(30);
  EXPECT_EQ(Box(), nullptr) << "nothing written, nothing made again";
  EXPECT_FALSE(Logged("Exception"));
}

}  // namespace
