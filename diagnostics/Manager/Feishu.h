#pragma once
// Sends a local text file as a zip-file message to one group chat of the chat platform: a tenant
// token from the app's credentials, the zipped file into the platform's file store, then a file
// message pointing at it. Nothing in the app calls it.
//
// Settings (all four needed, none built in; unset: no request, one log line, the error action
// once): "chat_upload_address" (scheme and host of the open interface), "chat_upload_app_id",
// "chat_upload_app_secret", "chat_upload_chat_id". "chat_upload_max_bytes" caps the file
// (default 4 MB).
//
// Outcome: the success action runs once after the message went out; otherwise the error action
// runs exactly once, with the platform's reply text, the request's error text, or the file's
// problem (it cannot be opened, is too large). The file is read before any request: a bad file
// costs no token. The ZIP is made in memory (one entry named after the file, its text as UTF-8).
// Every request is released when its reply is handled, or when the task is abandoned.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"

namespace zuvo {

class Feishu {
 public:
  Feishu() = delete;

  static constexpr const char* REQUEST_TOKEN_URL =
      "/open-apis/auth/v3/tenant_access_token/internal";
  static constexpr const char* REQUEST_UPLOADFILE_URL = "/open-apis/im/v1/files";
  static constexpr const char* REQUEST_SENDCHAT_URL =
      "/open-apis/im/v1/messages?receive_id_type=chat_id";
  static constexpr int64_t kDefaultMaxBytes = 4 * 1024 * 1024;

  using SuccessAction = std::function<void()>;
  using ErrorAction = std::function<void(std::string_view)>;

  // Starts UploadFile as a facade task (launch recorded with the member "Send"); returns at once.
  static void Send(std::string filePath, SuccessAction onSuccess, ErrorAction onError);
  static engine::Task UploadFile(std::string filePath, SuccessAction onSuccess,
                                 ErrorAction onError);

  // The file's text as UTF-8: a UTF-8 byte-order mark is dropped, UTF-16 (either order) is
  // converted. Exposed for tests.
  static std::string TextAsUtf8(std::string bytes);
};

}  // namespace zuvo
