/*
 * Runs the upload as one coroutine in which each step supplies what the next needs: file bytes,
 * archive, token, file key, message. Any failure reports through one local function and ends the
 * task, so later steps can rely on the earlier results.
 */
#include "diagnostics/Manager/Feishu.h"

#include <filesystem>
#include <fstream>
#include <source_location>

#include <nlohmann/json.hpp>

#include "core/HZuvo.h"
#include "core/PhoneMask.h"
#include "engine/archive/ZipWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/Address.h"
#include "engine/core/Utf.h"
#include "engine/net/WebRequest.h"

namespace zuvo {

namespace {
using engine::http::MultipartPart;
using engine::http::WebRequest;

constexpr const char* kJson = "application/json; charset=utf-8";

// The reply's "code" (0 when absent), and the JSON itself.
int Code(const nlohmann::json& reply) {
  // A reply that is no JSON object, or has no integer code, also counts as 0. The token and upload
  // steps catch such a reply by the empty text they then read from it.
  if (reply.is_object() && reply.contains("code") && reply["code"].is_number_integer())
    return reply["code"].get<int>();
  return 0;
}

std::string Text(const nlohmann::json& reply, std::initializer_list<const char*> path) {
  const nlohmann::json* at = &reply;
  for (const char* key : path) {
    // The key is tested before the const operator[], which must not be used with a missing key.
    if (!at->is_object() || !at->contains(key)) return {};
    at = &(*at)[key];
  }
  return at->is_string() ? at->get<std::string>() : std::string();
}
}  // namespace

std::string Feishu::TextAsUtf8(std::string bytes) {
  auto starts = [&bytes](std::string_view mark) { return bytes.starts_with(mark); };
  if (starts("\xEF\xBB\xBF")) return bytes.substr(3);
  const bool little = starts("\xFF\xFE");
  const bool big = starts("\xFE\xFF");
  if (!little && !big) return bytes;
  std::u16string wide;
  // Starts past the two mark bytes; an odd last byte is dropped. Little-endian 2D 4E gives U+4E2D.
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // Without the unsigned cast, bytes from 0x80 up could turn negative and spoil the combined
    // value.
    auto lo = static_cast<unsigned char>(bytes[little ? i : i + 1]);
    auto hi = static_cast<unsigned char>(bytes[little ? i + 1 : i]);
    wide += static_cast<char16_t>(lo | (hi << 8));
  }
  return engine::ToUtf8(wide);
}

void Feishu::Send(std::string filePath, SuccessAction onSuccess, ErrorAction onError) {
  HZuvo::Me().StartCoroutine(
      UploadFile(std::move(filePath), std::move(onSuccess), std::move(onError)),
      std::source_location::current());
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once Send has returned.
engine::Task Feishu::UploadFile(std::string filePath, SuccessAction onSuccess,
                                ErrorAction onError) {
  bool reported = false;  // the error action runs once at most
  // Only reports: each call must be followed by co_return, or the task would go on.
  auto fail = [&](std::string_view why) {
    if (reported) return;
    reported = true;
    if (onError) onError(why);
  };
  const engine::Settings& settings = engine::Settings::Current();
  const std::string address = engine::http::AddressSetting("chat_upload_address");
  const std::string appId = settings.Get("chat_upload_app_id");
  const std::string appSecret = settings.Get("chat_upload_app_secret");
  const std::string chatId = settings.Get("chat_upload_chat_id");
  if (address.empty() || appId.empty() || appSecret.empty() || chatId.empty()) {
    // An address that is set yet came back empty was refused, which is told apart from one never
    // configured.
    if (address.empty() && settings.Has("chat_upload_address")) {
      fail("地址被拒绝");  // refused http address, logged by AddressSetting
      co_return;
    }
    engine::Log::Info("[Feishu] the chat uploader is not configured; nothing sent");
    fail("未配置");
    co_return;
  }

  // The file first: a bad one costs no token.
  const int64_t cap = settings.GetInt("chat_upload_max_bytes", kDefaultMaxBytes);
  const std::filesystem::path path(filePath);
  std::error_code ec;
  // The error_code overload reports a missing file through `ec` instead of throwing. `size` means
  // nothing until `ec` has been tested.
  const auto size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) {
    engine::Log::Warning("[Feishu] cannot open the file to send");
    fail("文件无法打开");
    co_return;
  }
  // Tested before the buffer is allocated. The cap applies to the bytes on disk; UTF-16 text can
  // grow by half as UTF-8.
  if (static_cast<int64_t>(size) > cap) {
    engine::Log::Warning("[Feishu] the file is larger than chat_upload_max_bytes");
    fail("文件过大");
    co_return;
  }
  std::string bytes(size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A short read also fails here, for instance when the file shrank after its size was taken.
  if (!in) {
    fail("文件读取失败");
    co_return;
  }
  in.close();
  engine::ZipWriter zip;
  zip.Add(path.filename().string(), TextAsUtf8(std::move(bytes)));
  std::string zipError;
  std::string archive = zip.Finish(zipError);
  if (archive.empty()) {
    fail("压缩失败: " + zipError);
    co_return;
  }

  // 1. Token.
  std::string token;
  {
    nlohmann::json body = {{"app_id", appId}, {"app_secret", appSecret}};
    auto request = WebRequest::PostRaw(address + REQUEST_TOKEN_URL, body.dump(), kJson);
    co_await request->Send();
    if (!request->Succeeded()) {
      fail(request->Error());
      co_return;
    }
    // With exceptions off, a body that is no JSON gives a discarded value, which leaves `token`
    // empty and ends in the test below.
    nlohmann::json reply = nlohmann::json::parse(request->Body(), nullptr, false);
    // The platform can refuse a request in the reply's own code, so a transfer that succeeded is
    // not enough.
    if (Code(reply) != 0) {
      fail(request->Body());
      co_return;
    }
    token = Text(reply, {"tenant_access_token"});
  }
  if (token.empty()) {
    fail("未知");
    co_return;
  }

  // 2. The archive into the file store.
  std::string fileKey;
  {
    std::vector<MultipartPart> parts;
    parts.push_back(MultipartPart::Text("file_type", "stream"));
    // "log.txt" is sent as "log.zip", while the entry inside keeps the name "log.txt".
    parts.push_back(MultipartPart::Text("file_name", path.stem().string() + ".zip"));
    parts.push_back(MultipartPart::File("file", std::move(archive)));
    auto request = WebRequest::PostMultipart(address + REQUEST_UPLOADFILE_URL, std::move(parts));
    request->SetHeader("Authorization", "Bearer " + token);
    co_await request->Send();
    if (!request->Succeeded()) {
      fail(request->Error());
      co_return;
    }
    nlohmann::json reply = nlohmann::json::parse(request->Body(), nullptr, false);
    if (Code(reply) != 0) {
      fail(request->Body());
      co_return;
    }
    // Phone numbers are masked before the reply reaches the log.
    engine::Log::Info("[Feishu] " + PhoneMask::MaskPhonesInText(request->Body()));
    fileKey = Text(reply, {"data", "file_key"});
  }
  if (fileKey.empty()) {
    fail("未知");
    co_return;
  }

  // 3. The file message.
  {
    nlohmann::ordered_json body;
    body["receive_id"] = chatId;
    // The platform expects `content` as a string that itself holds JSON, so the inner object is
    // dumped before the outer body.
    body["content"] = nlohmann::json({{"file_key", fileKey}}).dump();
    body["msg_type"] = "file";
    auto request = WebRequest::PostRaw(address + REQUEST_SENDCHAT_URL, body.dump(), kJson);
    request->SetHeader("Authorization", "Bearer " + token);
    co_await request->Send();
    if (!request->Succeeded()) {
      fail(request->Error());
      co_return;
    }
    nlohmann::json reply = nlohmann::json::parse(request->Body(), nullptr, false);
    if (Code(reply) != 0) {
      fail(request->Body());
      co_return;
    }
  }
  // Reached only when no step has failed, so the success and error actions never both run.
  if (onSuccess) onSuccess();
}

}  // namespace zuvo
