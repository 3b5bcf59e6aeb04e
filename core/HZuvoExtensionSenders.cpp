// HZuvoExtension's report senders: form posts to the report relays as tasks, each bound by
// unscaled time, none keeping anything of its caller across a wait.
#include <array>
#include <cstdio>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "core/PhoneMask.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/core/Utf.h"
#include "engine/net/Address.h"
#include "engine/net/WebRequest.h"

namespace zuvo {

namespace {
using Debug = IDebug::Debug;
using engine::http::MultipartPart;
using engine::http::WebRequest;

constexpr double kTextTimeout = 3;
constexpr double kDocumentTimeout = 4;
constexpr double kDocumentGiveUp = 6;
constexpr float kDocumentReportBack = 3.5f;
constexpr double kImageTimeout = 2;
constexpr double kPushTimeout = 1;
constexpr size_t kCaptionMax = 1000;
constexpr size_t kSecretMinimum = 6;
constexpr int64_t kAttachmentMaxBytes = 4 * 1024 * 1024;

// Values that must never travel inside a text: credentials and the relays' addresses.
constexpr std::array<const char*, 9> kSecretKeys = {
    "report_chat_id",      "report_bot_token",       "report_message_url",
    "report_document_url", "image_upload_url",       "push_relay_url",
    "chat_upload_app_id",  "chat_upload_app_secret", "chat_upload_chat_id"};

std::string Setting(const char* key) {
  return engine::Settings::Current().Get(key);
}

double Unscaled() {
  return engine::Engine::HasCurrent() ? engine::Engine::Current().Time().UnscaledTimeSeconds() : 0;
}

bool Blank(std::string_view t) {
  return t.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Off: one line naming the setting (never its value).
void Unset(std::string_view sender, const char* key) {
  Debug::Log(std::string("[HZuvoExtension] ") + std::string(sender) + ": " + key +
             " is not set, nothing sent");
}

// The relay address of `key`: "" when unset (one line saying so) or refused by the address rule
// (one line saying that, never "not set").
std::string RelayAddress(std::string_view sender, const char* key) {
  if (!engine::Settings::Current().Has(key)) {
    Unset(sender, key);
    return {};
  }
  return engine::http::AddressSetting(key);
}

// A caller's own address, or the relay setting `key` when it is blank.
std::string TextAddress(std::string_view sender, const std::string& serverURl, const char* key) {
  if (Blank(serverURl)) return RelayAddress(sender, key);
  if (engine::http::IsAllowedAddress(serverURl)) return serverURl;
  Debug::LogWarning(std::string("refused http address for ") + std::string(sender) +
                    " (serverURl)");
  return {};
}

// The first `count` characters (UTF-16 units, a surrogate pair kept whole).
std::string FirstCharacters(std::string_view text, size_t count) {
  std::u16string wide = engine::ToUtf16(text);
  if (wide.size() <= count) return std::string(text);
  size_t cut = count;
  if (cut > 0 && wide[cut - 1] >= 0xD800 && wide[cut - 1] <= 0xDBFF) --cut;
  return engine::ToUtf8(std::u16string_view(wide).substr(0, cut));
}

std::string MimeTypeOf(std::string_view name) {
  if (name.ends_with(".png")) return "image/png";
  if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return "image/jpeg";
  if (name.ends_with(".txt")) return "text/plain";
  return "application/octet-stream";
}

// Whole file, at most `cap` bytes; nothing when it cannot be read or is larger.
std::optional<std::string> ReadCapped(const std::string& path, int64_t cap) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec || static_cast<int64_t>(size) > cap) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (!in) return std::nullopt;
  return bytes;
}

void SetTokenHeader(WebRequest& request, const std::string& token) {
  if (!token.empty()) request.SetHeader("Telegram-Bot-Token", token);
}
}  // namespace

std::string HZuvoExtension::Zuvo_WithoutSecrets(std::string_view text) {
  std::string out(text);
  auto mask = [&out](const std::string& value) {
    if (value.size() < kSecretMinimum) return;
    for (size_t at = out.find(value); at != std::string::npos; at = out.find(value, at + 3))
      out.replace(at, value.size(), "***");
  };
  for (const char* key : kSecretKeys) mask(Setting(key));
  // The account's login token is as secret as the relays' credentials.
  mask(engine::ToUtf8(HPrefs::Me().LoginToken()));
  return out;
}

engine::Task HZuvoExtension::Zuvo_SendReportToTelegram_zandor_20260818(
    engine::Component*, std::string fullText, std::string summary, bool notifyInTelegram,
    bool docExpected, std::string serverURl, std::function<void(bool)> onDone) {
  std::string url = TextAddress("report text", serverURl, "report_message_url");
  if (url.empty()) {
    if (onDone) onDone(false);
    co_return;
  }
  std::vector<engine::http::FormField> fields;
  fields.push_back({"chat_id", Setting("report_chat_id")});
  fields.push_back({"text", Zuvo_WithoutSecrets(fullText)});
  if (!Blank(summary)) fields.push_back({"tg_summary", Zuvo_WithoutSecrets(summary)});
  fields.push_back({"tg_notify", notifyInTelegram ? "true" : "false"});
  fields.push_back({"tg_doc", docExpected ? "1" : "0"});
  auto request = WebRequest::PostForm(std::move(url), std::move(fields));
  SetTokenHeader(*request, Setting("report_bot_token"));
  request->SetTimeout(kTextTimeout);
  co_await request->Send();
  const bool ok = request->Succeeded();
  request.reset();
  if (onDone) onDone(ok);
}

engine::Task HZuvoExtension::Zuvo_SendToTelegramFile(engine::Component*, std::string json,
                                                     std::vector<std::string> attachments,
                                                     std::function<void()> callback,
                                                     std::string caption,
                                                     std::function<void(bool)> onFinished) {
  const double start = Unscaled();
  // Shared with the upload's action, which may run after this frame is gone (a stopped task).
  auto anyOk = std::make_shared<bool>(false);
  std::set<std::string> sent;
  for (const std::string& path : attachments) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      Debug::LogWarning("❌ 附件文件不存在：" + PhoneMask::ForReport(path));
      continue;
    }
    const std::string name = std::filesystem::path(path).filename().string();
    std::string bytes;
    std::string type;
    if (name.ends_with(".json")) {
      bytes = json;
      type = "application/json";
    } else if (auto read = ReadCapped(path, kAttachmentMaxBytes)) {
      bytes = std::move(*read);
      type = MimeTypeOf(name);
    } else {
      Debug::LogWarning("❌ 附件文件读不出或过大：" + PhoneMask::ForReport(name));
      continue;
    }
    if (!sent.insert(name).second) continue;
    if (type == "text/plain" || type == "application/json") bytes = Zuvo_WithoutSecrets(bytes);
    auto reported = std::make_shared<bool>(false);
    // Tasks made before they are awaited: g++ 12 mishandles temporaries passed to a coroutine
    // inside a co_await expression (it destroys them twice).
    std::function<void(bool)> done = [reported, anyOk](bool ok) {
      *reported = true;
      if (ok) *anyOk = true;
    };
    engine::Task upload = SendSingleFileToTelegramWithTimeout(
        std::move(bytes), name, type, Setting("report_chat_id"), Setting("report_bot_token"),
        RelayAddress("report document", "report_document_url"), caption, std::move(done));
    co_await std::move(upload);
    std::function<bool()> reportedBack = [reported] { return *reported; };
    engine::Task wait =
        Zuvo_AwaitWithTimeout(nullptr, std::move(reportedBack), kDocumentReportBack);
    co_await std::move(wait);
    if (!*reported) Debug::LogWarning("⚠️ 超时未完成上传：" + PhoneMask::ForReport(name));
  }
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", Unscaled() - start);
  Debug::Log(std::string("📤 所有文件上传完成，用时 ") + seconds + " 秒");
  if (callback) callback();
  if (onFinished) onFinished(*anyOk);
}

engine::Task HZuvoExtension::SendSingleFileToTelegramWithTimeout(
    std::string fileBytes, std::string fileName, std::string mimeType, std::string chatId,
    std::string botToken, std::string url, std::string caption, std::function<void(bool)> onDone) {
  const std::string shownName = PhoneMask::ForReport(fileName);
  if (url.empty()) {
    if (onDone) onDone(false);
    co_return;
  }
  std::vector<MultipartPart> parts;
  parts.push_back(MultipartPart::Text("chat_id", std::move(chatId)));
  if (!caption.empty())
    parts.push_back(
        MultipartPart::Text("caption", Zuvo_WithoutSecrets(FirstCharacters(caption, kCaptionMax))));
  parts.push_back(MultipartPart::File("document", std::move(fileBytes), fileName, mimeType));
  auto request = WebRequest::PostMultipart(std::move(url), std::move(parts));
  SetTokenHeader(*request, botToken);
  request->SetTimeout(kDocumentTimeout);
  request->Send();
  const double start = Unscaled();
  while (!request->IsDone() && Unscaled() - start < kDocumentGiveUp) co_await engine::NextFrame();
  const bool ok = request->IsDone() && request->Succeeded() && request->Status() < 400;
  if (ok) {
    Debug::Log("✅ Telegram 上传成功：" + shownName + "｜" + std::to_string(request->Status()));
  } else {
    std::string error = request->IsDone() ? request->Error() : WebRequest::kTimeoutError;
    Debug::LogWarning("❌ Telegram 上传失败：" + shownName + "｜" + error);
  }
  if (onDone) onDone(ok);
  request.reset();  // cancels one still running
}

engine::Task HZuvoExtension::Zuvo_UploadImageToR2(engine::Component*, std::string imageData,
                                                  std::string fileName,
                                                  std::function<void(std::string)> onSuccess) {
  const std::string base = RelayAddress("screenshot", "image_upload_url");
  if (base.empty()) {
    if (onSuccess) onSuccess({});
    co_return;
  }
  std::vector<MultipartPart> parts;
  parts.push_back(MultipartPart::File("file", std::move(imageData), fileName, "image/jpeg"));
  auto request =
      WebRequest::PostMultipart(base + WebRequest::EscapeUrl(fileName), std::move(parts));
  request->SetTimeout(kImageTimeout);
  co_await request->Send();
  std::string url;
  bool ok = request->Succeeded();
  if (ok) {
    nlohmann::json reply = nlohmann::json::parse(request->Body(), nullptr, false);
    if (reply.is_object() && reply.contains("url") && reply["url"].is_string())
      url = reply["url"].get<std::string>();
    Debug::Log("✅ 图床上传成功：" + PhoneMask::ForReport(url));
  } else {
    Debug::LogWarning("❌ 图床上传失败: " + request->Error());
  }
  request.reset();
  if (onSuccess) onSuccess(url);
}

engine::Task HZuvoExtension::Zuvo_AwaitWithTimeout(engine::Component*,
                                                   std::function<bool()> predicate,
                                                   float timeoutSeconds) {
  auto holds = [&predicate] { return !predicate || predicate(); };
  double elapsed = 0;
  double last = Unscaled();
  while (!holds() && elapsed < timeoutSeconds) {
    co_await engine::NextFrame();
    double now = Unscaled();
    elapsed += now - last;
    last = now;
  }
  if (!holds()) Debug::LogWarning("⏱ AwaitWithTimeout 超时未完成！");
}

engine::Task HZuvoExtension::Zuvo_SendToTelegram(engine::Component*, std::string message,
                                                 std::string serverURl) {
  std::string url = TextAddress("markdown text", serverURl, "report_message_url");
  if (url.empty()) co_return;
  auto request = WebRequest::PostForm(
      std::move(url), {{"chat_id", Setting("report_chat_id")},
                       {"parse_mode", "Markdown"},
                       {"text", PhoneMask::ForReport(Zuvo_WithoutSecrets(message))}});
  SetTokenHeader(*request, Setting("report_bot_token"));
  request->SetTimeout(kTextTimeout);
  co_await request->Send();
}

engine::Task HZuvoExtension::Zuvo_SendToBark(engine::Component*, std::string message) {
  std::string url = RelayAddress("push message", "push_relay_url");
  if (url.empty()) co_return;
  const std::string label = Setting("push_sender_label");
  auto request = WebRequest::PostForm(std::move(url),
                                      {{"body", PhoneMask::ForReport(Zuvo_WithoutSecrets(message))},
                                       {"title", label},
                                       {"group", label}});
  request->SetTimeout(kPushTimeout);
  co_await request->Send();
}

}  // namespace zuvo
