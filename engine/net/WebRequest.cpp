/*
 * Builds a request, turns it into a configured libcurl handle and turns the outcome into a status,
 * a body and an error text. The factories fix the method and body; Send passes the request to the
 * client, whose Start calls Prepare. While the client polls, OnHeader and OnBody collect the
 * reply, then Complete or Fail sets the error and RunCallback ends the request. libcurl holds raw
 * pointers to this object and its buffers, so the handle must be detached before they go.
 */
#include "engine/net/WebRequest.h"


#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/Curl.h"
#include "engine/core/LogicalFrame.h"
#include "engine/core/Settings.h"
#include "engine/net/Address.h"
#include "engine/net/HttpClient.h"

namespace engine::http {

namespace {
// libcurl's default upload buffer moves about 64 KB a poll; a body this size or more gets a
// buffer of its own size, up to libcurl's limit, so a 1 MB upload takes a frame or two.
constexpr long kDefaultUploadBuffer = 64 * 1024;
constexpr long kMaxUploadBuffer = 2 * 1024 * 1024;
constexpr long kDownloadBuffer = 256 * 1024;

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Strips blanks at both ends but line ends only at the back, where libcurl leaves the CR LF of a
// header line. The result is a view into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}
}  // namespace

WebRequest::WebRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  auto r = std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
  r->repeatable_ = true;
  return r;
}

// The body is encoded here, once: the fields a="b c" and d="&" become a=b%20c&d=%26.
std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, std::vector<FormField> fields) {
  auto r = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
  r->bodyKind_ = BodyKind::Form;
  for (const FormField& f : fields) {
    // An empty body marks the first field. Even a field with no name and no value adds '=', so the
    // next one still gets its separator.
    if (!r->requestBody_.empty()) r->requestBody_ += '&';
    r->requestBody_ += EscapeUrl(f.name);
    r->requestBody_ += '=';
    r->requestBody_ += EscapeUrl(f.value);
  }
  r->fields_ = std::move(fields);
  r->contentType_ = "application/x-www-form-urlencoded";
  return r;
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url,
                                                      std::vector<MultipartPart> parts) {
  auto r = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
  r->bodyKind_ = BodyKind::Multipart;
  r->parts_ = std::move(parts);
  return r;
}

std::shared_ptr<WebRequest> WebRequest::PostRaw(std::string url, std::string body,
                                                std::string contentType) {
  auto r = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
  r->bodyKind_ = BodyKind::Raw;
  r->requestBody_ = std::move(body);
  r->contentType_ = std::move(contentType);
  return r;
}

WebRequest::~WebRequest() {
  if (!easy_) return;
  // The lock fails once the client is gone, and then there is no multi handle to leave; the handle
  // and its lists are freed here instead.
  if (auto client = client_.lock()) {
    client->Detach(*this);
  } else {
    // The easy handle goes first because it still refers to the mime parts and the header list.
    curl::Get().curl_easy_cleanup(easy_);
    curl::Get().curl_mime_free(static_cast<curl_mime*>(mime_));
    curl::Get().curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    easy_ = nullptr;
  }
}

void WebRequest::SetHeader(std::string name, std::string value) {
  for (auto& [n, v] : headers_) {
    if (SameName(n, name)) {
      v = std::move(value);
      return;
    }
  }
  headers_.emplace_back(std::move(name), std::move(value));
}

// Keeps the port and drops path, query and fragment: u:p@host:8443/x?k is reduced to host:8443
// after the scheme.
std::string WebRequest::Origin() const {
  std::string_view url = url_;
  size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return "(no scheme)";
  size_t end = url.find_first_of("/?#", scheme + 3);
  std::string_view authority = url.substr(
      scheme + 3, end == std::string_view::npos ? std::string_view::npos : end - scheme - 3);
  if (size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority = authority.substr(at + 1);  // never a user name or password
  return std::string(url.substr(0, scheme + 3)) + std::string(authority);
}

// When the reply repeats a header, the first one received wins.
std::string WebRequest::ResponseHeader(std::string_view name) const {
  for (const auto& [n, v] : responseHeaders_)
    if (SameName(n, name)) return v;
  return {};
}

std::string WebRequest::EscapeUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Reading bytes as unsigned keeps both hex digits in 0 to 15. A UTF-8 letter is encoded byte by
  // byte, so C3 A9 becomes %C3%A9, and a space becomes %20, not '+'.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

const char* WebRequest::ReasonPhrase(long status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 402:
      return "Payment Required";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 406:
      return "Not Acceptable";
    case 407:
      return "Proxy Authentication Required";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 410:
      return "Gone";
    case 411:
      return "Length Required";
    case 412:
      return "Precondition Failed";
    case 413:
      return "Payload Too Large";
    case 414:
      return "URI Too Long";
    case 415:
      return "Unsupported Media Type";
    case 416:
      return "Range Not Satisfiable";
    case 417:
      return "Expectation Failed";
    case 418:
      return "I'm a teapot";
    case 421:
      return "Misdirected Request";
    case 422:
      return "Unprocessable Entity";
    case 423:
      return "Locked";
    case 424:
      return "Failed Dependency";
    case 425:
      return "Too Early";
    case 426:
      return "Upgrade Required";
    case 428:
      return "Precondition Required";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 451:
      return "Unavailable For Legal Reasons";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    case 505:
      return "HTTP Version Not Supported";
    case 506:
      return "Variant Also Negotiates";
    case 507:
      return "Insufficient Storage";
    case 508:
      return "Loop Detected";
    case 510:
      return "Not Extended";
    case 511:
      return "Network Authentication Required";
    default:
      // Complete falls back to the server's own reason text when the table has none.
      return "";
  }
}

// Needs a request owned by a shared_ptr, which the factories guarantee. Failures are not returned:
// they land in Error(), and the callback reports them like any other end.
AsyncOperationPtr WebRequest::Send(Callback done, std::source_location where) {
  auto self = shared_from_this();
  if (sent_) {
    Log::Warning("[WebRequest] " + method_ + " " + Origin() + " was sent already; ignored");
    return self;
  }
  sent_ = true;
  done_ = std::move(done);
  // The call site is formatted now because the callback runs later, from the poll, where this
  // stack is gone.
  site_ = LogicalFrame::Format(where, method_ + " " + Origin());
  HttpClient* client = HttpClient::Current();
  if (!client) {
    error_ = kNoClient;
    // With no client there is no later poll to end the request, so the callback runs here, before
    // Send returns.
    RunCallback();
    return self;
  }
  std::string error;
  if (!IsAllowedAddress(url_)) {
    Log::Warning("[WebRequest] " + method_ + " " + Origin() + " refused: plain http to another host");
    error_ = kRefusedAddress;
    // The client keeps only a weak reference, so a refused request that is released before the
    // next poll ends without a callback.
    client->failed_.push_back(self);
  } else if (!client->Start(*this, error)) {
    error_ = error;
    client->failed_.push_back(self);  // ends in the next poll, like any other request
  }
  return self;
}

void WebRequest::Abort() {
  if (IsDone()) return;
  if (easy_) {
    if (auto client = client_.lock()) client->Detach(*this);
  }
  // Dropping the callback before Finish keeps it from running, also when the request has already
  // left libcurl and only waits for its turn in the poll.
  done_ = nullptr;
  error_ = kAborted;
  Finish();
}

// Called from HttpClient::Start, which adds the returned handle to the multi handle and stores it
// in easy_. Null means nothing was started and error says why.
CURL* WebRequest::Prepare(std::string& error) {
  const Settings& settings = Settings::Current();
  const int64_t requestCap = settings.GetInt("http_request_max_bytes", kDefaultRequestCap);
  responseCap_ = settings.GetInt("http_response_max_bytes", kDefaultResponseCap);
  // A request can only tighten the cap: with 16 MB in the settings, its own 1 MB gives 1 MB, while
  // 32 MB leaves 16 MB.
  if (ownResponseCap_ > 0 && ownResponseCap_ < responseCap_) responseCap_ = ownResponseCap_;
  size_t bodySize = requestBody_.size();
  // Counts part names and bytes, not file names, types or the multipart boundaries. A sum equal to
  // the cap still passes.
  for (const MultipartPart& p : parts_) bodySize += p.bytes.size() + p.name.size();
  if (static_cast<int64_t>(bodySize) > requestCap) {
    error = kRequestTooLarge;
    return nullptr;
  }

  CURL* e = curl::Get().curl_easy_init();
  if (!e) {
    error = "Cannot start a request (libcurl)";
    return nullptr;
  }
  curl::Get().curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
  curl::Get().curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A 3xx reply therefore ends as an ordinary reply with an empty Error(); a caller that cares
  // must look at Status().
  curl::Get().curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // A connection of its own: libcurl re-sends a request only on a reused connection.
  if (!repeatable_) curl::Get().curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
  // Keeps libcurl from using signals, which would affect the whole process.
  curl::Get().curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl::Get().curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl::Get().curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl::Get().curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (std::string ca = settings.Get("ca_file"); !ca.empty()) {
    curl::Get().curl_easy_setopt(e, CURLOPT_CAINFO, ca.c_str());  // libcurl copies option strings
    // Clears the default certificate directory so that only the configured file supplies the CAs.
    curl::Get().curl_easy_setopt(e, CURLOPT_CAPATH, static_cast<char*>(nullptr));
  }
  // libcurl writes into this member, so it must live as long as the handle.
  curl::Get().curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer_);
  // Poll reads this pointer back from a finished handle to find the request it belongs to.
  curl::Get().curl_easy_setopt(e, CURLOPT_PRIVATE, this);
  curl::Get().curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
  curl::Get().curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
  curl::Get().curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
  curl::Get().curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
  curl::Get().curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl::Get().curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kDownloadBuffer);

  curl_slist* list = nullptr;
  // Waiting for "100 Continue" costs a round trip (a second when the server ignores it).
  list = curl::Get().curl_slist_append(list, "Expect:");
  if (!contentType_.empty())
    list = curl::Get().curl_slist_append(list, ("Content-Type: " + contentType_).c_str());
  for (const auto& [name, value] : headers_)
    list = curl::Get().curl_slist_append(list, (name + ": " + value).c_str());
  // libcurl keeps the pointer and does not copy the list, so the request holds it until the handle
  // is cleaned up.
  headerList_ = list;
  curl::Get().curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);

  switch (bodyKind_) {
    case BodyKind::None:
      if (method_ == "GET")
        curl::Get().curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
      else
        curl::Get().curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method_.c_str());
      break;
    case BodyKind::Form:
    case BodyKind::Raw:
      // The bytes are not copied: requestBody_ must not change while the request is in flight.
      curl::Get().curl_easy_setopt(e, CURLOPT_POSTFIELDS, requestBody_.data());
      // The explicit size lets a body contain zero bytes; without it libcurl would measure the
      // text up to the first one.
      curl::Get().curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(requestBody_.size()));
      break;
    case BodyKind::Multipart: {
      curl_mime* mime = curl::Get().curl_mime_init(e);
      for (const MultipartPart& p : parts_) {
        curl_mimepart* part = curl::Get().curl_mime_addpart(mime);
        curl::Get().curl_mime_name(part, p.name.c_str());
        // Unlike the raw body above, mime data is copied, so a large part is held in memory twice
        // during the upload.
        curl::Get().curl_mime_data(part, p.bytes.data(), p.bytes.size());
        if (!p.fileName.empty()) curl::Get().curl_mime_filename(part, p.fileName.c_str());
        if (!p.contentType.empty()) curl::Get().curl_mime_type(part, p.contentType.c_str());
      }
      mime_ = mime;
      curl::Get().curl_easy_setopt(e, CURLOPT_MIMEPOST, mime);
      break;
    }
  }
  // This flag also lets Poll run extra rounds in a frame. A 1 MB body gets a 1 MB buffer, a 5 MB
  // body the 2 MB maximum, and one of exactly 64 KB keeps the default.
  bigUpload_ = static_cast<long>(bodySize) > kDefaultUploadBuffer;
  if (bigUpload_) {
    long buffer = std::min<long>(static_cast<long>(bodySize), kMaxUploadBuffer);
    curl::Get().curl_easy_setopt(e, CURLOPT_UPLOAD_BUFFERSIZE, buffer);
  }
  return e;
}

size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* r = static_cast<WebRequest*>(self);
  size_t n = size * count;
  // The check comes before the append, so body_ never grows past the cap. With a cap of 100 and 90
  // bytes held, a chunk of 10 fits and one of 11 is refused whole.
  if (static_cast<int64_t>(r->body_.size() + n) > r->responseCap_) {
    r->overCap_ = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  r->body_.append(data, n);
  return n;
}

size_t WebRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto* r = static_cast<WebRequest*>(self);
  size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    // A new status line (after "100 Continue" or an interim reply) starts the headers anew.
    r->responseHeaders_.clear();
    r->reason_.clear();
    // In "HTTP/1.1 404 Not Found" the spaces at 8 and 12 frame the code, and the rest is the
    // reason. A status line without a second space leaves reason_ empty.
    size_t code = line.find(' ');
    size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
    if (reason != std::string_view::npos) r->reason_ = std::string(Trim(line.substr(reason + 1)));
    return n;
  }
  // Splitting at the first colon keeps later ones in the value, such as a time or a port. The
  // blank line that ends the headers has none and is skipped, yet its full size is returned, since
  // any other count fails the transfer.
  size_t colon = line.find(':');
  if (colon != std::string_view::npos)
    r->responseHeaders_.emplace_back(std::string(Trim(line.substr(0, colon))),
                                     std::string(Trim(line.substr(colon + 1))));
  return n;
}

// Must run before Detach, because the status is read from the live handle.
void WebRequest::Complete(int curlCode, const char* curlText) {
  long status = 0;
  curl::Get().curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  status_ = status;
  auto code = static_cast<CURLcode>(curlCode);
  // Tested first because OnBody's refusal reaches this point as a generic write error. The partial
  // body is dropped here, while the other errors keep what arrived.
  if (overCap_) {
    error_ = kResponseTooLarge;
    body_.clear();
  } else if (code == CURLE_OK) {
    if (status_ >= 400) {
      std::string reason = ReasonPhrase(status_);
      if (reason.empty()) reason = reason_;
      // The prefix is fixed text, whatever protocol version the reply used; callers can match on
      // it.
      error_ = "HTTP/1.1 " + std::to_string(status_) + " " + reason;
    }
  } else if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY) {
    error_ = kResolveError;
  } else if (code == CURLE_COULDNT_CONNECT) {
    error_ = kConnectError;
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    // The same text Poll sets when the request's own deadline passes, so callers see one kind of
    // time-out.
    error_ = kTimeoutError;
  } else {
    // The error buffer can be empty, and then libcurl's general text for the code is used.
    error_ = curlText && *curlText ? curlText : curl::Get().curl_easy_strerror(code);
  }
}

// Only records the error; Poll runs the callback later, together with the other requests that
// ended.
void WebRequest::Fail(std::string error) {
  error_ = std::move(error);
}

void WebRequest::RunCallback() {
  // Finish comes before the callback because Succeeded() also asks IsDone().
  Finish();
  // Moving the callback to a local frees its captures when this returns, so one that captured this
  // request's shared_ptr does not keep it alive forever.
  Callback done = std::move(done_);
  done_ = nullptr;
  if (!done) return;
  // Nothing thrown leaves here, so the callbacks of the other requests ended in the same poll
  // still run.
  try {
    done(*this);
  } catch (const std::exception& e) {
    Log::Exception(
        "[WebRequest] completion callback of " + method_ + " " + Origin() + " threw: " + e.what(),
        site_);
  } catch (...) {
    Log::Exception(
        "[WebRequest] completion callback of " + method_ + " " + Origin() + " threw an exception",
        site_);
  }
}

}  // namespace engine::http
