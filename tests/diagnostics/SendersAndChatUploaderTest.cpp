// The Markdown and push senders and the chat-platform uploader against loopback relays: fields,
// headers and what never leaves the device; the uploader's archive, its refusals and its
// outcome exactly once.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/HZuvoExtension.h"
#include "diagnostics/Manager/Feishu.h"
#include "engine/archive/ZipArchive.h"
#include "tests/diagnostics/ReporterFixture.h"

using namespace zuvo;
using zuvotest::RecordedRequest;

namespace {

class SendersTest : public zuvotest::ReporterTest {
 protected:
  void SetUp() override {
    ReporterTest::SetUp();
    UseRelays();
    // The device key is part of the push address itself, so any log line quoting that address
    // would show it.
    relays->Route("/push/DEVICEKEY98765", Closing(200, "ok"));
    engine::Settings::Current().Set("push_relay_url", relays->Url("/push/DEVICEKEY98765"));
    engine::Settings::Current().Set("push_sender_label", "识字");
  }
};

// Both senders get one text holding the stored phone number, a second number and the configured
// bot token. All three must be masked in the body, while the token still travels in its own
// header.
TEST_F(SendersTest, MarkdownAndPushTextsGoWithoutSecretsOrPhoneNumbers) {
  const std::string text = "用户 13800138000 和 13912345678, token bot-token-5ecr3t-77";
  // The two coroutines run side by side and their requests may arrive in either order, so each is
  // looked up by path, not by position.
  Facade().StartCoroutine(HZuvoExtension::Zuvo_SendToTelegram(nullptr, text));
  Facade().StartCoroutine(HZuvoExtension::Zuvo_SendToBark(nullptr, text));
  ASSERT_TRUE(Pump([&] { return relays->RequestCount() >= 2; }));
  // Copied by value, because RequestsTo returns a temporary vector that is gone after this line.
  // at(0) throws if no such request came.
  const RecordedRequest markdown = RequestsTo("/bot/sendMessage").at(0);
  // Asserting the count first keeps the indexed reads below in range and also shows that no
  // further field is sent.
  ASSERT_EQ(markdown.form.size(), 3u);
  EXPECT_EQ(markdown.form[0], (std::pair<std::string, std::string>("chat_id", zuvotest::kChatId)));
  EXPECT_EQ(markdown.form[1].first, "parse_mode");
  EXPECT_EQ(markdown.form[1].second, "Markdown");
  EXPECT_EQ(markdown.Field("text"), "用户 138****8000 和 139****5678, token ***");
  EXPECT_EQ(markdown.Header("Telegram-Bot-Token"), zuvotest::kBotToken);
  const RecordedRequest push = RequestsTo("/push/DEVICEKEY98765").at(0);
  ASSERT_EQ(push.form.size(), 3u);
  EXPECT_EQ(push.Field("body"), "用户 138****8000 和 139****5678, token ***");
  EXPECT_EQ(push.Field("title"), "识字");
  EXPECT_EQ(push.Field("group"), "识字");
  for (const auto& m : messages) EXPECT_EQ(m.text.find("DEVICEKEY98765"), std::string::npos);
}

TEST_F(SendersTest, UnsetAddressesSendNothing) {
  // Removes the addresses SetUp stored. The server keeps running, so a request sent in spite of
  // this would still be counted.
  engine::Settings::Current().Clear();
  Facade().StartCoroutine(HZuvoExtension::Zuvo_SendToTelegram(nullptr, "x"));
  Facade().StartCoroutine(HZuvoExtension::Zuvo_SendToBark(nullptr, "x"));
  // There is no event to wait for when nothing should happen, so a fixed stretch of frames gives a
  // stray request time to arrive.
  PumpSeconds(0.3);
  EXPECT_EQ(relays->RequestCount(), 0u);
  EXPECT_EQ(CountLogged("markdown text: report_message_url is not set"), 1);
  EXPECT_EQ(CountLogged("push message: push_relay_url is not set"), 1);
}

// Every relay address set to plain http to another host ("127.1" is no name of this machine's the
// rule knows): nothing is sent, and the log names the setting as refused, never as unset.
TEST_F(SendersTest, PlainHttpToAnotherHostSendsNothingAndLogsTheRefusal) {
  auto elsewhere = [&](std::string_view path) {
    std::string url = relays->Url(path);
    return url.replace(url.find("127.0.0.1"), 9, "127.1");
  };
  const std::string attachment = (dataDir / "details-1.txt").string();
  std::ofstream(attachment) << "details";
  struct Row {
    const char* key;
    std::string path;
    // A function, not a ready Task, so that the coroutine is made inside the loop, after the row's
    // address is set.
    std::function<engine::Task()> send;
  };
  const Row rows[] = {
      {"report_message_url", "/bot/sendMessage",
       [] {
         return HZuvoExtension::Zuvo_SendReportToTelegram_zandor_20260818(nullptr, "正文", "摘要",
                                                                         true, false);
       }},
      {"report_document_url", "/bot/sendDocument",
       [&] {
         return HZuvoExtension::Zuvo_SendToTelegramFile(nullptr, "", {attachment}, {}, "摘要", {});
       }},
      {"image_upload_url", "/uploadImage?filename=",
       [] { return HZuvoExtension::Zuvo_UploadImageToR2(nullptr, "jpeg", "a.jpg", {}); }},
      {"push_relay_url", "/push/DEVICEKEY98765",
       [] { return HZuvoExtension::Zuvo_SendToBark(nullptr, "x"); }},
      {"chat_upload_address", "",
       [&] {
         // The uploader also needs its ids and secret. Without them it would stop as not
         // configured, and the address rule would never be reached.
         engine::Settings& s = engine::Settings::Current();
         s.Set("chat_upload_app_id", "cli_0123456789abcdef");
         s.Set("chat_upload_app_secret", "appsecret0123456789");
         s.Set("chat_upload_chat_id", "oc_0123456789abcdef");
         return Feishu::UploadFile(attachment, {}, {});
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    // Puts the good message, document and image addresses back, so that one spoiled by an earlier
    // row does not carry over.
    UseRelays();
    engine::Settings::Current().Set(row.key, elsewhere(row.path));
    // Requests and log lines are cleared for each row, so the counts of 0 and 1 below belong to
    // this row alone.
    relays->ClearRequests();
    messages.clear();
    Facade().StartCoroutine(row.send());
    PumpSeconds(0.5);
    EXPECT_EQ(relays->RequestCount(), 0u);
    EXPECT_EQ(CountLogged(std::string("refused http address for ") + row.key), 1);
    EXPECT_EQ(CountLogged("is not set"), 0);
    EXPECT_EQ(CountLogged("not configured"), 0);
    // The refusal names the setting's key, but the address itself must stay out of the log.
    for (const auto& m : messages) EXPECT_EQ(m.text.find("127.1"), std::string::npos) << m.text;
  }
}

// The chat uploader: a token, the zipped file, the file message.
class ChatUploaderTest : public zuvotest::ReporterTest {
 protected:
  void SetUp() override {
    ReporterTest::SetUp();
    // A server of its own in place of UseRelays, since the uploader talks to other paths. The
    // answers set next let all three steps succeed; a test calls Answer again to change them.
    relays = std::make_unique<zuvotest::LoopbackServer>();
    Answer(R"({"code":0,"tenant_access_token":"t-tenant42"})",
           R"({"code":0,"data":{"file_key":"file_v2_abc"}})", R"({"code":0})");
    engine::Settings& s = engine::Settings::Current();
    s.Set("chat_upload_address", relays->Url(""));
    s.Set("chat_upload_app_id", "cli_0123456789abcdef");
    s.Set("chat_upload_app_secret", "appsecret0123456789");
    s.Set("chat_upload_chat_id", "oc_0123456789abcdef0123456789abcdef");
  }
  // The status stays 200 even for a refusal, which is told by a non-zero "code" in the body. The
  // uploader therefore has to read the JSON and cannot go by the status.
  void Answer(std::string token, std::string file, std::string post) {
    relays->Route(Feishu::REQUEST_TOKEN_URL, Closing(200, std::move(token)));
    relays->Route(Feishu::REQUEST_UPLOADFILE_URL, Closing(200, std::move(file)));
    // The route is given by path alone; the file-message test compares the full request target.
    relays->Route("/open-apis/im/v1/messages", Closing(200, std::move(post)));
  }
  // Binary mode keeps the bytes as given, which the UTF-16 case depends on. The temporary stream
  // closes at the end of the statement, so the file is complete when its path is returned.
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dataDir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // Runs one upload to its end.
  void Upload(std::string path) {
    done = false;
    // The fixture and path are passed as parameters because a coroutine copies those into its
    // frame. Captures would stay in the lambda object, which is destroyed at the end of this
    // statement while the coroutine still runs.
    Facade().StartCoroutine([](ChatUploaderTest* me, std::string path) -> engine::Task {
      // Made before it is awaited: g++ 12 destroys temporaries of a co_await expression twice.
      engine::Task upload = Feishu::UploadFile(
          std::move(path), [me] { ++me->successes; },
          [me](std::string_view why) { me->errors.emplace_back(why); });
      co_await std::move(upload);
      // Reached after success and failure alike, so the wait ends either way and the tests tell
      // the outcome from successes and errors.
      me->done = true;
    }(this, std::move(path)));
    // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
    // checks.
    ASSERT_TRUE(Pump([&] { return done; }));
  }
  // Counts, not flags, so that an outcome reported twice would show.
  int successes = 0;
  std::vector<std::string> errors;
  bool done = false;
};

// Follows one upload through its three requests, each using the reply before it: the token from
// the first becomes the Bearer header of the second, and the file key from the second goes into
// the message.
TEST_F(ChatUploaderTest, AFileGoesZippedUnderItsOwnNameThenAsAFileMessage) {
  Upload(WriteFile("a.txt", "报错 details\n"));
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(errors.empty());
  // Kept in a named vector because upload and post below are references into it.
  const auto requests = relays->Requests();
  ASSERT_EQ(requests.size(), 3u);
  nlohmann::json credentials = nlohmann::json::parse(requests[0].body);
  EXPECT_EQ(credentials["app_id"], "cli_0123456789abcdef");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json; charset=utf-8");

  const RecordedRequest& upload = requests[1];
  EXPECT_EQ(upload.path, Feishu::REQUEST_UPLOADFILE_URL);
  EXPECT_EQ(upload.Header("Authorization"), "Bearer t-tenant42");
  ASSERT_EQ(upload.parts.size(), 3u);
  EXPECT_EQ(upload.parts[0].name, "file_type");
  EXPECT_EQ(upload.parts[0].bytes, "stream");
  EXPECT_EQ(upload.parts[1].name, "file_name");
  // Only the upload's name takes the .zip ending; the entry inside the archive is still a.txt.
  EXPECT_EQ(upload.parts[1].bytes, "a.zip");
  EXPECT_EQ(upload.parts[2].name, "file");
  std::string error;
  auto zip = engine::ZipArchive::FromBytes(upload.parts[2].bytes, error);
  ASSERT_TRUE(zip) << error;
  EXPECT_EQ(zip->Names(), std::vector<std::string>{"a.txt"});
  EXPECT_EQ(zip->Read("a.txt", 1024, error), "报错 details\n");

  const RecordedRequest& post = requests[2];
  EXPECT_EQ(post.target, Feishu::REQUEST_SENDCHAT_URL);
  // The content field is itself JSON held in a string, so the object with the file key is
  // serialized first and its quotes are then escaped. The comparison is on text, so the order of
  // the keys counts too.
  EXPECT_EQ(post.body,
            R"({"receive_id":"oc_0123456789abcdef0123456789abcdef","content":"{\"file_key\":)"
            R"(\"file_v2_abc\"}","msg_type":"file"})");
  // The app secret and the token from the first reply may travel in requests but must not turn up
  // in the log.
  for (const auto& m : messages) {
    EXPECT_EQ(m.text.find("appsecret0123456789"), std::string::npos);
    EXPECT_EQ(m.text.find("t-tenant42"), std::string::npos);
  }
}

TEST_F(ChatUploaderTest, AnEmptyOrUtf16FileIsOneEntryOfUtf8Text) {
  Upload(WriteFile("empty.log", ""));
  // FF FE is the little-endian byte-order mark and 11 62 is U+6211. The explicit length of 4
  // leaves out the zero bytes after them.
  Upload(WriteFile("wide.txt", std::string("\xFF\xFE\x11\x62\x00\x00", 4)));  // "我"
  ASSERT_EQ(successes, 2);
  std::string error;
  // Requests are not cleared between the two uploads, so index 0 is the empty file and index 1 the
  // wide one. An empty file must still give an archive with an entry.
  auto first = engine::ZipArchive::FromBytes(
      RequestsTo(Feishu::REQUEST_UPLOADFILE_URL)[0].parts[2].bytes, error);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Read("empty.log", 16, error), "");
  auto second = engine::ZipArchive::FromBytes(
      RequestsTo(Feishu::REQUEST_UPLOADFILE_URL)[1].parts[2].bytes, error);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Read("wide.txt", 16, error), "我");
}

TEST_F(ChatUploaderTest, EveryFailureCallsTheErrorActionExactlyOnce) {
  struct Row {
    const char* name;
    std::string token, file, post;
    // How many requests went out before the chain stopped: 1 at the token, 2 at the upload, 3 at
    // the message.
    size_t requests;
    std::string error;
  };
  // A refusal hands the whole reply body to the error action, so the expected error is this same
  // string. A reply with code 0 but no token gives 未知 instead.
  const std::string refused = R"({"code":99991663,"msg":"app secret invalid"})";
  const std::string token = R"({"code":0,"tenant_access_token":"t"})";
  const std::string file = R"({"code":0,"data":{"file_key":"k"}})";
  const Row rows[] = {
      {"a refused token", refused, file, "{}", 1, refused},
      {"a token reply without a token", R"({"code":0})", file, "{}", 1, "未知"},
      {"a refused upload", token, refused, "{}", 2, refused},
      {"a refused message", token, file, refused, 3, refused},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The server and both outcome records last across rows, so they are cleared before each
    // upload.
    relays->ClearRequests();
    errors.clear();
    successes = 0;
    Answer(row.token, row.file, row.post);
    Upload(WriteFile("a.txt", "x"));
    EXPECT_EQ(successes, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], row.error);
    EXPECT_EQ(relays->RequestCount(), row.requests) << "nothing after the failed step";
  }
}

TEST_F(ChatUploaderTest, BadFilesAndMissingSettingsCostNoRequest) {
  struct Row {
    const char* name;
    std::string path;
    std::string error;
  };
  // Nine bytes against a cap of 8, so the file is over by one. The cap applies to the file's own
  // size, as the refusal comes before any request.
  engine::Settings::Current().Set("chat_upload_max_bytes", "8");
  const Row rows[] = {
      {"a missing file", (dataDir / "none.txt").string(), "文件无法打开"},
      {"a file past the cap", WriteFile("big.txt", "123456789"), "文件过大"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    errors.clear();
    Upload(row.path);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], row.error);
  }
  // An empty value counts as not set. The file is readable and within the cap, so only the missing
  // secret can stop this upload.
  engine::Settings::Current().Set("chat_upload_app_secret", "");
  errors.clear();
  Upload(WriteFile("a.txt", "x"));
  EXPECT_EQ(errors, std::vector<std::string>{"未配置"});
  EXPECT_EQ(CountLogged("[Feishu] the chat uploader is not configured; nothing sent"), 1);
  // Nothing was cleared in between, so this zero covers all three uploads of the test.
  EXPECT_EQ(relays->RequestCount(), 0u);
  EXPECT_EQ(successes, 0);
}

}  // namespace
