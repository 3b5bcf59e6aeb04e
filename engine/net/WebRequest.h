#pragma once
// One HTTP request: GET, a URL-encoded form POST (fields in the order given, UTF-8), a multipart
// POST (text and file parts in order, any bytes), or a raw body. It is an AsyncOperation: a task
// co_awaits it, and `Send`'s callback runs on the main thread when it ends, from the HTTP client's
// once-a-frame poll, in the order requests complete.
//
//   auto request = http::WebRequest::PostForm(url, {{"action", "login"}, {"phone", phone}});
//   request->SetTimeout(5);
//   co_await request->Send();
//   if (request->Error().empty()) Parse(request->Body());
//
// Lifetime: the caller keeps the request (a task keeps it across its wait). Releasing the last
// reference while it is in flight cancels it: the connection closes and no callback runs. Abort()
// does the same at once, also with other holders left.
//
// Result: Status() (0 when no reply came), Body() (kept on errors too), Error(): "" on success,
// else exactly "Cannot resolve destination host", "Cannot connect to destination host",
// "Request timeout", "HTTP/1.1 <code> <reason>" for a status of 400 or more, the cap texts below,
// or curl's own text.
//
// Rules the client keeps for every request: TLS is always verified (the system's CAs, or the
// "ca_file" setting in their place; there is no switch to turn it off); redirects are not
// followed (a custom header must not travel to another host); only https, or plain http to this
// machine (engine/net/Address.h: any other address fails at once and nothing leaves); loopback
// never goes through a proxy. A request that must not repeat (every one but a GET, unless
// SetRepeatable says otherwise) goes on a fresh connection of its own: libcurl sends a request
// again by itself when a reused connection turns out dead, and a server may have acted on the
// first copy. Bodies are capped by the settings "http_request_max_bytes" (default 8 MB)
// and "http_response_max_bytes" (16 MB). The time-out counts unscaled engine time from Send.
// Nothing here logs a header value, a body or a URL's path.
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

typedef void CURL;

namespace engine::http {

class HttpClient;

struct FormField {
  std::string name;
  std::string value;  // UTF-8
};

struct MultipartPart {
  std::string name;
  std::string bytes;
  std::string fileName;     // empty: a text part
  std::string contentType;  // empty: none for a text part

  static MultipartPart Text(std::string name, std::string value) {
    return {std::move(name), std::move(value), {}, {}};
  }
  // Without a file name or type: "file" and "application/octet-stream".
  static MultipartPart File(std::string name, std::string bytes, std::string fileName = "file",
                            std::string contentType = "application/octet-stream") {
    return {std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)};
  }
};

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  using Callback = std::function<void(WebRequest&)>;

  static constexpr int64_t kDefaultRequestCap = 8 * 1024 * 1024;
  static constexpr int64_t kDefaultResponseCap = 16 * 1024 * 1024;
  // Error texts of this client (the others are in the header comment).
  static constexpr const char* kResolveError = "Cannot resolve destination host";
  static constexpr const char* kConnectError = "Cannot connect to destination host";
  static constexpr const char* kTimeoutError = "Request timeout";
  static constexpr const char* kRequestTooLarge = "Request body is larger than the cap";
  static constexpr const char* kResponseTooLarge = "Response body is larger than the cap";
  static constexpr const char* kAborted = "Request aborted";
  static constexpr const char* kNoClient = "No HTTP client: no engine is running";
  static constexpr const char* kRefusedAddress = "Refused address: plain http to another host";

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> PostForm(std::string url, std::vector<FormField> fields);
  static std::shared_ptr<WebRequest> PostMultipart(std::string url,
                                                   std::vector<MultipartPart> parts);
  static std::shared_ptr<WebRequest> PostRaw(std::string url, std::string body,
                                             std::string contentType);
  ~WebRequest() override;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // ---- before Send ----
  // Replaces an earlier value of the same name (names compare without letter case).
  void SetHeader(std::string name, std::string value);
  // Seconds of unscaled time; 0 or less: no time-out.
  void SetTimeout(double seconds) { timeout_ = seconds; }
  // Whether the transport may send it again by itself (on a reused connection that died before
  // any reply byte). Default: only a GET.
  void SetRepeatable(bool repeatable) { repeatable_ = repeatable; }
  bool Repeatable() const { return repeatable_; }
  // A body cap of this request below the setting's (0: the setting's).
  void SetResponseCap(int64_t bytes) { ownResponseCap_ = bytes; }

  // Starts it on the current engine's client. `done` runs once when it ends (not after a
  // release or Abort); an exception it throws is logged with the call site as its frame and goes
  // no further. Returns this request, for co_await. A second Send is logged and ignored.
  AsyncOperationPtr Send(Callback done = {},
                         std::source_location where = std::source_location::current());
  // Cancels it now if it is in flight: no callback; done, with the error "Request aborted".
  void Abort();

  // ---- what it is ----
  const std::string& Url() const { return url_; }
  const std::string& Method() const { return method_; }
  // The URL's scheme and host only, for log lines (a relay's path may carry a key).
  std::string Origin() const;
  bool InFlight() const { return easy_ != nullptr; }

  // ---- result (valid once done) ----
  long Status() const { return status_; }
  const std::string& Body() const { return body_; }
  const std::string& Error() const { return error_; }
  bool Succeeded() const { return IsDone() && error_.empty(); }
  // A response header by name (any letter case); "" when absent.
  std::string ResponseHeader(std::string_view name) const;

  // Percent-encodes every byte but letters, digits and "-._~" ("/" too): for a value inside a URL.
  static std::string EscapeUrl(std::string_view text);
  // The standard reason phrase of a status ("Not Found"); "" for an unknown code.
  static const char* ReasonPhrase(long status);

 private:
  friend class HttpClient;
  enum class BodyKind { None, Form, Multipart, Raw };
  WebRequest(std::string method, std::string url);

  // Called by the client.
  CURL* Prepare(std::string& error);
  void Complete(int curlCode, const char* curlText);
  void Fail(std::string error);
  void RunCallback();
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);

  std::string method_;
  std::string url_;
  std::vector<std::pair<std::string, std::string>> headers_;
  BodyKind bodyKind_ = BodyKind::None;
  std::vector<FormField> fields_;
  std::vector<MultipartPart> parts_;
  std::string requestBody_;
  std::string contentType_;
  double timeout_ = 0;
  bool repeatable_ = false;
  int64_t ownResponseCap_ = 0;

  // In flight.
  CURL* easy_ = nullptr;
  void* mime_ = nullptr;
  void* headerList_ = nullptr;
  char errorBuffer_[256] = {};
  std::weak_ptr<HttpClient> client_;
  double deadline_ = 0;  // unscaled time; 0: none
  int64_t responseCap_ = kDefaultResponseCap;
  bool overCap_ = false;
  bool bigUpload_ = false;  // a body past the default upload buffer
  bool sent_ = false;
  Callback done_;
  std::string site_;  // the Send call site as a logical frame

  long status_ = 0;
  std::string reason_;
  std::string body_;
  std::string error_;
  std::vector<std::pair<std::string, std::string>> responseHeaders_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace engine::http
