// Delivery of reports to loopback relays: the order of posts and their fields, the fallback, the
// clean-up, the outbox across failures and restarts, and what must never leave the device.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/HZuvoExtension.h"
#include "diagnostics/ZuvoBacktraceReporter.h"
#include "tests/diagnostics/ReporterFixture.h"

using namespace zuvo;
using Reporter = ZuvoBacktraceReporter;
using zuvotest::LoopbackRoute;
using zuvotest::LoopbackServer;
using zuvotest::RecordedRequest;

namespace {

// Each test starts with the relays set and one live reporter. A test that needs another route or
// setting changes it before it raises the crash that depends on it.
class DeliveryTest : public zuvotest::ReporterTest {
 protected:
  void SetUp() override {
    ReporterTest::SetUp();
    UseRelays();
    MakeReporter();
  }
  // Hides the base helper of the same name, hence the qualified call inside. The report is a local
  // that dies on return, while delivery runs in later frames, so whatever delivery needs has to be
  // taken during OnIntercept.
  void Crash(std::string message) {
    Reporter::CrashReport r = ReporterTest::Crash(std::move(message), "Game.Update on \"x\"");
    reporter->OnIntercept(&r);
  }
  std::filesystem::path Folder() const { return dataDir / "error-reports"; }
  // Gives bare names, not paths. The iterator throws when the folder does not exist, so call this
  // only after something has been written there.
  std::vector<std::string> FolderFiles() const {
    std::vector<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(Folder()))
      names.push_back(f.path().filename().string());
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
  }
  // The posts of the text relay, in order.
  std::vector<RecordedRequest> Texts() const { return RequestsTo("/bot/sendMessage"); }
};

TEST_F(DeliveryTest, AGuestReportIsOneTextPostWithNotification) {
  // An empty phone number is what makes the user a guest.
  SetPref(u"手机号", u"");
  Crash("游客的错");
  ASSERT_TRUE(PumpUntilDelivered(1));
  // Half a second more gives an unwanted second post time to arrive before the requests are
  // counted.
  PumpSeconds(0.5);
  ASSERT_EQ(relays->RequestCount(), 1u);
  // Texts() returns a temporary vector, so the post is copied out of it rather than kept as a
  // reference.
  const RecordedRequest post = Texts().at(0);
  EXPECT_EQ(post.method, "POST");
  // Must stop the test on failure, since the loop below indexes five fields.
  ASSERT_EQ(post.form.size(), 5u);
  const char* names[] = {"chat_id", "text", "tg_summary", "tg_notify", "tg_doc"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(post.form[i].first, names[i]) << "fields in order";
  EXPECT_EQ(post.Field("chat_id"), zuvotest::kChatId);
  EXPECT_TRUE(post.Field("text").starts_with("👤 *游客用户错误上报*"));
  // Nothing follows this text, so it carries the notification itself: tg_notify is true and tg_doc
  // is 0. A text with a document behind it has the two values reversed.
  EXPECT_EQ(post.Field("tg_notify"), "true");
  EXPECT_EQ(post.Field("tg_doc"), "0");
  EXPECT_EQ(post.Header("Telegram-Bot-Token"), zuvotest::kBotToken);
  EXPECT_FALSE(Logged("🧹")) << "no document, no clean-up";
}

TEST_F(DeliveryTest, TelemetryGoesAsOneNotifiedText) {
  // The phone number is left as the fixture sets it, so this is a registered user. The [MEM] tag
  // alone makes the message go without a document.
  reporter->SendErrorToMonitoring(u"[MEM][LOW_MEMORY]", u"scene=x");
  ASSERT_TRUE(PumpUntilDelivered(1));
  PumpSeconds(0.5);
  ASSERT_EQ(relays->RequestCount(), 1u);
  EXPECT_EQ(Texts().at(0).Field("tg_notify"), "true");
  EXPECT_EQ(Texts().at(0).Field("tg_doc"), "0");
  EXPECT_TRUE(Texts().at(0).Field("tg_summary").starts_with("📋断言 [MEM][LOW_MEMORY]"));
}

TEST_F(DeliveryTest, ADocumentFollowsItsTextWithTheSummaryAsCaption) {
  Crash("注册用户的错");
  // Two requests: the text, then the document.
  ASSERT_TRUE(PumpUntilDelivered(2));
  PumpSeconds(0.5);
  ASSERT_EQ(Texts().size(), 1u) << "no fallback";
  EXPECT_EQ(Texts()[0].Field("tg_notify"), "false");
  EXPECT_EQ(Texts()[0].Field("tg_doc"), "1");
  auto docs = RequestsTo("/bot/sendDocument");
  ASSERT_EQ(docs.size(), 1u);
  ASSERT_EQ(docs[0].parts.size(), 3u);
  EXPECT_EQ(docs[0].parts[0].name, "chat_id");
  EXPECT_EQ(docs[0].parts[1].name, "caption");
  // The caption must equal the summary sent with the text, so the two posts can be matched.
  EXPECT_EQ(docs[0].parts[1].bytes, Texts()[0].Field("tg_summary"));
  EXPECT_EQ(docs[0].parts[2].name, "document");
  EXPECT_EQ(docs[0].parts[2].contentType, "text/plain");
  // The masked number 138****8000 shows as 138-8000 in a file name, because the run of stars
  // becomes a single hyphen.
  EXPECT_TRUE(docs[0].parts[2].fileName.starts_with("138-8000_details_NullReferenceException_"))
      << docs[0].parts[2].fileName;
  // The document repeats the whole text first and adds its sections after it, so it can be read
  // without the post.
  EXPECT_TRUE(docs[0].parts[2].bytes.starts_with(Texts()[0].Field("text")));
  EXPECT_EQ(docs[0].Header("Telegram-Bot-Token"), zuvotest::kBotToken);
  EXPECT_TRUE(Logged("✅ Telegram 上传成功：138-8000_details_"));
  const auto path = Folder() / docs[0].parts[2].fileName;
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0) << "kept for the clean-up's four newest";
  // The mask drops the file type bits. Only the owner may read or write the document.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(DeliveryTest, AFailedDocumentGetsTheFallbackText) {
  relays->Route("/bot/sendDocument", Closing(500, "no"));
  Crash("附件会失败");
  // Three requests: the text, the document post answered with 500, and the fallback text.
  ASSERT_TRUE(PumpUntilDelivered(3));
  ASSERT_EQ(Texts().size(), 2u);
  // The fallback repeats the same text and marks the failure at the end of its summary. It also
  // takes over the notification, since the first text was sent as one with a document to come.
  EXPECT_EQ(Texts()[1].Field("text"), Texts()[0].Field("text"));
  EXPECT_TRUE(Texts()[1].Field("tg_summary").ends_with("｜⚠️附件上传失败"));
  EXPECT_EQ(Texts()[1].Field("tg_notify"), "true");
  EXPECT_EQ(Texts()[1].Field("tg_doc"), "0");
  EXPECT_TRUE(Logged("⚠️ 附件上传失败，降级补发一条纯文本摘要"));
  EXPECT_TRUE(Logged("❌ Telegram 上传失败："));
}

TEST_F(DeliveryTest, ADocumentRemovedBeforeDeliveryCountsAsNone) {
  Crash("文档没了");
  // The entry is in the outbox as soon as OnIntercept returns, before any frame has run, which
  // leaves room to remove its file first.
  ASSERT_EQ(reporter->Outbox().Count(), 1u);
  // The entry stores just the file name, so the folder has to be put in front of it.
  std::filesystem::remove(Folder() / reporter->Outbox().Entries()[0].document);
  ASSERT_TRUE(PumpUntilDelivered(1));
  PumpSeconds(0.5);
  ASSERT_EQ(relays->RequestCount(), 1u);
  // The document existed when the report was queued, yet the post says there is none. The fields
  // are therefore settled at sending time, and a text never announces a document that cannot
  // follow.
  EXPECT_EQ(Texts()[0].Field("tg_notify"), "true");
  EXPECT_EQ(Texts()[0].Field("tg_doc"), "0");
}

TEST_F(DeliveryTest, TheCleanUpKeepsTheFourNewestOfItsOwnFiles) {
  std::filesystem::create_directories(Folder());
  const auto now = std::filesystem::file_time_type::clock::now();
  // Seven old documents, from old0 at 10 hours old to old6 at 4 hours. The write times are set by
  // hand because files made in one quick loop could share a time and leave the order open.
  for (int i = 0; i < 7; ++i) {
    auto p = Folder() / ("old" + std::to_string(i) + "_details_x.txt");
    std::ofstream(p) << i;
    std::filesystem::last_write_time(p, now - std::chrono::hours(10 - i));
  }
  // Two files the clean-up must leave alone: this one is in the folder but lacks "_details_" in
  // its name, the next has it but lies one level up.
  std::ofstream(Folder() / "notes.txt") << "mine";
  std::ofstream(dataDir / "user_details_elsewhere.txt") << "not the reporter's";
  Crash("清理");
  ASSERT_TRUE(PumpUntilDelivered(2));
  std::vector<std::string> files = FolderFiles();
  std::vector<std::string> details;
  for (const auto& f : files)
    if (f.find("_details_") != std::string::npos) details.push_back(f);
  // Seven old documents and the new one make eight. The new one, old6, old5 and old4 stay.
  ASSERT_EQ(details.size(), 4u);
  EXPECT_EQ(std::count(details.begin(), details.end(), "old6_details_x.txt"), 1);
  EXPECT_EQ(std::count(details.begin(), details.end(), "old4_details_x.txt"), 1);
  EXPECT_EQ(std::count(details.begin(), details.end(), "old3_details_x.txt"), 0);
  EXPECT_EQ(std::count_if(details.begin(), details.end(),
                          [](const std::string& f) { return f.starts_with("138-8000"); }),
            1)
      << "the current document among them";
  EXPECT_TRUE(std::filesystem::exists(Folder() / "notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(dataDir / "user_details_elsewhere.txt"))
      << "nothing outside the reporter's folder";
  // Eight documents less the four kept: old0 to old3 are deleted, with one log line each.
  EXPECT_EQ(CountLogged("🧹 删除旧附件文件："), 4);
}

TEST_F(DeliveryTest, SenderFieldsCaptionAndBlankSummary) {
  engine::Component* host = reporter;
  // The summary is two spaces, which counts as blank.
  host->StartCoroutine(
      HZuvoExtension::Zuvo_SendReportToTelegram_zandor_20260818(host, "正文", "  ", true, false),
      "test");
  // The caption is 1200 characters, over the limit checked below.
  host->StartCoroutine(HZuvoExtension::SendSingleFileToTelegramWithTimeout(
                           "bytes", "a.txt", "text/plain", "c", "t",
                           relays->Url("/bot/sendDocument"), std::string(1200, 'c'), {}),
                       "test");
  // Both coroutines are under way together, so the wait is for a total of two requests and the
  // checks go by path, not by arrival order.
  ASSERT_TRUE(Pump([&] { return relays->RequestCount() >= 2; }));
  PumpSeconds(0.2);
  ASSERT_EQ(Texts().size(), 1u);
  // The usual five fields less tg_summary.
  EXPECT_EQ(Texts()[0].form.size(), 4u);
  EXPECT_EQ(Texts()[0].Field("tg_summary"), "") << "a blank summary leaves the field out";
  auto docs = RequestsTo("/bot/sendDocument");
  ASSERT_EQ(docs.size(), 1u);
  // The caption is cut from 1200 to 1000 characters and the document is still sent.
  EXPECT_EQ(docs[0].Field("caption"), std::string(1000, 'c'));
}

TEST_F(DeliveryTest, NetworkBoundsEndEvenWhileTheGameIsPaused) {
  // The reply is held for 30 s, far beyond the 3 s bound, so the post can end in time only by its
  // own limit.
  relays->Route("/bot/sendMessage", LoopbackRoute::Reply(200).Delayed(30));
  // With a time scale of 0 scaled time stands still, and a limit counted in it would never run
  // out.
  engine.Time().SetTimeScale(0);
  SetPref(u"手机号", u"");
  Crash("暂停中");
  ASSERT_TRUE(Pump([&] { return relays->RequestCount() >= 1; }));
  PumpSeconds(3.5);
  // The timed-out post counts as a failed attempt and the entry stays for a retry.
  ASSERT_EQ(reporter->Outbox().Count(), 1u);
  EXPECT_EQ(reporter->Outbox().Entries()[0].attempts, 1) << "the 3 s bound ended the post";
  bool done = false;
  // The flag is passed as a parameter, not captured: the lambda object is gone after this
  // statement while the coroutine lives on. A parameter is kept in the coroutine's frame, and the
  // flag it refers to outlives the pumping below.
  reporter->StartCoroutine(
      [](bool& d) -> engine::Task {
        // A condition that never holds, so the wait can end only through its 1 s limit, well
        // within the 1.2 s pumped below.
        std::function<bool()> never = [] { return false; };
        engine::Task wait = HZuvoExtension::Zuvo_AwaitWithTimeout(nullptr, never, 1.0f);
        co_await std::move(wait);
        d = true;
      }(done),
      "wait");
  PumpSeconds(1.2);
  EXPECT_TRUE(done) << "the wait counts unscaled time";
  EXPECT_TRUE(Logged("⏱ AwaitWithTimeout 超时未完成！"));
  // Releases the reply still held by the 30 s delay.
  relays->WakeSleepers();
}

TEST_F(DeliveryTest, AFailedSendIsKeptRetriedAndArrivesOnceAfterARestart) {
  SetPref(u"手机号", u"");
  relays->Route("/bot/sendMessage", Closing(500, "busy"));
  Crash("要重试的错");
  // Waits until the first attempt has failed: the entry is still queued and has counted one
  // attempt.
  ASSERT_TRUE(Pump([&] {
    return reporter->Outbox().Count() == 1 && reporter->Outbox().Entries()[0].attempts == 1;
  }));
  EXPECT_EQ(Texts().size(), 1u);
  PumpSeconds(9);
  EXPECT_EQ(Texts().size(), 1u) << "the first retry waits 10 s";
  const int port = relays->Port();
  relays.reset();  // now nothing listens
  // With the 9 s above this makes 11 s, past the 10 s wait, so the second attempt falls in this
  // stretch and finds no listener.
  PumpSeconds(2);
  ASSERT_TRUE(Pump([&] { return reporter->Outbox().Entries()[0].attempts == 2; }));
  // The entry has to be on disk by now, as the next reporter knows nothing else about it.
  EXPECT_TRUE(std::filesystem::exists(Folder() / "outbox.json"));

  // A restart: the reporter goes, a new one reads the outbox, and the relay is back.
  engine::DestroyImmediate(reporter->gameObject());
  UseRelays();
  // A different port shows that the queued entry goes to the address set now, not to the one in
  // force when the crash happened.
  ASSERT_NE(relays->Port(), port);
  MakeReporter();
  ASSERT_EQ(reporter->Outbox().Count(), 1u);
  ASSERT_TRUE(PumpUntilDelivered(1));
  // Longer than the 10 s retry wait, so an entry that was sent but not removed would show up as a
  // second post.
  PumpSeconds(12);
  ASSERT_EQ(Texts().size(), 1u) << "arrives once";
  EXPECT_NE(Texts()[0].Field("text").find("要重试的错"), std::string::npos);
}

// Everything a request carries except the token header.
std::string Everything(const RecordedRequest& r) {
  // Joins the raw body and the decoded form fields, since URL encoding in the body could hide a
  // match that the decoded value shows.
  std::string all = r.target + "\n";
  for (const auto& [k, v] : r.headers)
    if (k != "Telegram-Bot-Token" && k != "telegram-bot-token") all += k + ": " + v + "\n";
  all += r.body + "\n";
  for (const auto& [k, v] : r.form) all += k + "=" + v + "\n";
  for (const auto& p : r.parts) all += p.name + "|" + p.fileName + "|" + p.bytes + "\n";
  return all;
}

TEST_F(DeliveryTest, NoSecretOrPhoneNumberLeaves) {
  // The key is part of the address path, so the test looks for the key by itself and would also
  // find it outside the full address.
  const std::string pushUrl = "https://push.example/DEVICEKEY98765/";
  engine::Settings::Current().Set("push_relay_url", pushUrl);
  engine::Settings::Current().Set("chat_upload_app_secret", "appsecret0123456789");
  // The operation list goes into the document, so it is filled with another phone number, the push
  // address and the bot token.
  SetPref(u"本地OpList",
          u"[03-07 09:00:00] 登录 13912345678 <- 推送 https://push.example/DEVICEKEY98765/ <- "
          u"token bot-token-5ecr3t-77");
  engine::Log::Info("[Login] 手机号 13912345678 登录, 本机 13800138000, 密钥 appsecret0123456789");
  // A picture is on offer, so the missing upload below is due to the missing agreement. The length
  // of 6 is the two escaped bytes plus "jpeg"; the second escape ends before "j", which is no hex
  // digit.
  Reporter::seams().CaptureJpeg = [] { return std::string("\xFF\xD8jpeg", 6); };
  Crash("错误里有 13912345678");
  reporter->SendErrorToMonitoring(u"断言 13800138000", u"细节 13912345678");
  // The crash and the message each give a text and a document.
  ASSERT_TRUE(PumpUntilDelivered(4));
  PumpSeconds(0.5);
  EXPECT_TRUE(RequestsTo("/uploadImage").empty()) << "no screenshot without the agreement";
  for (const RecordedRequest& r : relays->Requests()) {
    SCOPED_TRACE(r.target);
    const std::string all = Everything(r);
    for (const char* secret : {zuvotest::kPhone, "13912345678", zuvotest::kBotToken,
                               "DEVICEKEY98765", "appsecret0123456789"})
      EXPECT_EQ(all.find(secret), std::string::npos) << secret << "\n" << all;
  }
  // The masked form must be there, which shows that the number was replaced and the message not
  // simply dropped.
  EXPECT_NE(Everything(Texts().at(0)).find("139****5678"), std::string::npos);

  // With the parent's agreement the own number shows as the texts say; others stay masked.
  relays->ClearRequests();
  HPrefs::Me().SetReportsShowPhoneNumber(true);
  Crash("同意之后");
  // Three requests now: the picture, the text and the document.
  ASSERT_TRUE(PumpUntilDelivered(3));
  PumpSeconds(0.5);
  const std::string text = Texts().at(0).Field("text");
  EXPECT_NE(text.find("phone.number: *13800138000*"), std::string::npos);
  EXPECT_NE(text.find("#ph13800138000"), std::string::npos);
  EXPECT_NE(text.find("📸 [screenshot](https://view.example/login/13800138000.Pixel.7 Pro.snap."),
            std::string::npos)
      << text;
  // The agreement covers the user's own number only, so the other number stays masked.
  EXPECT_EQ(text.find("13912345678"), std::string::npos);
  auto docs = RequestsTo("/bot/sendDocument");
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_TRUE(docs[0].parts[2].fileName.starts_with("13800138000_details_"));
  auto images = RequestsTo("/uploadImage");
  ASSERT_EQ(images.size(), 1u);
  // The name is percent-encoded in the query: "/" becomes %2F and the space %20, while dots stay.
  EXPECT_TRUE(
      images[0].target.starts_with("/uploadImage?filename=login%2F13800138000.Pixel.7%20Pro.snap."))
      << images[0].target;
  ASSERT_EQ(images[0].parts.size(), 1u);
  EXPECT_EQ(images[0].parts[0].name, "file");
  EXPECT_EQ(images[0].parts[0].contentType, "image/jpeg");
  EXPECT_EQ(images[0].parts[0].bytes, std::string("\xFF\xD8jpeg", 6));
  EXPECT_TRUE(Logged("✅ 图床上传成功：https://view.example/x.jpg"));
}

TEST_F(DeliveryTest, WithoutRelaysNothingIsSentAtAll) {
  // Removes the relay addresses from the settings while the server keeps running, so a count of 0
  // means that nothing was sent, not that nobody listened.
  engine::Settings::Current().Clear();
  HPrefs::Me().SetReportsShowPhoneNumber(true);
  Crash("离线");
  reporter->SendErrorToMonitoring(u"离线断言", u"");
  // The qualified call is needed because this fixture's own Crash sends at once and returns
  // nothing.
  Reporter::CrashReport guest = ReporterTest::Crash("游客离线", "g");
  SetPref(u"手机号", u"");
  reporter->OnIntercept(&guest);
  PumpSeconds(2);
  EXPECT_EQ(relays->RequestCount(), 0u);
  // The registered user's crash, the message and the guest's crash.
  EXPECT_EQ(reporter->Kept().size(), 3u) << "still built and kept for inspection";
  EXPECT_EQ(reporter->Outbox().Count(), 0u);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "outbox.json"));
  // Three reports, but the missing setting is logged once.
  EXPECT_EQ(CountLogged("report_message_url is not set"), 1);
}

}  // namespace
