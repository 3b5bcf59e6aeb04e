// HZuvo's server transport: form posts to the two action paths of the base address in the
// setting "server", answered on the main thread. Offline (no usable address) nothing is sent and
// the callbacks get the no-network tip a frame later. Nothing here logs a field value, a header
// or a body: requests carry phone numbers, codes and tokens.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <future>
#include <memory>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "core/ServerReplyReading.h"
#include "engine/core/Settings.h"
#include "engine/core/Utf.h"
#include "engine/net/Address.h"
#include "engine/net/WebRequest.h"

namespace zuvo {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x - u'A' + u'a');
    if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y - u'A' + u'a');
    if (x != y) return false;
  }
  return true;
}

// host[:port] with a plain host name or address; false for user info, paths, queries, spaces.
bool SplitAuthority(std::string_view authority, std::string& host) {
  if (authority.empty()) return false;
  for (char c : authority) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F || c == '@' || c == '/' || c == '?' || c == '#' || c == '\\')
      return false;
  }
  std::string_view rest = authority;
  if (rest.front() == '[') {
    size_t close = rest.find(']');
    if (close == std::string_view::npos) return false;
    host = std::string(rest.substr(0, close + 1));
    rest = rest.substr(close + 1);
  } else {
    size_t colon = rest.find(':');
    host = std::string(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon);
  }
  if (host.empty()) return false;
  if (!rest.empty()) {
    if (rest.front() != ':' || rest.size() < 2 || rest.size() > 6) return false;
    for (char c : rest.substr(1))
      if (c < '0' || c > '9') return false;
  }
  return true;
}

int g_repliesBeingRead = 0;

// Replies larger than this are read on a worker thread; a smaller one costs the frame less than
// the hand-over would.
constexpr size_t kReadOffThreadBytes = 32 * 1024;

std::string FieldValue(const PHPFields& fields, std::u16string_view name) {
  for (const auto& [key, value] : fields)
    if (key == name) return engine::ToUtf8(value);
  return {};
}

}  // namespace

int ServerRepliesBeingRead() {
  return g_repliesBeingRead;
}

std::string HZuvo::ServerBaseAddressOf(std::string_view setting) {
  std::string address(setting);
  while (!address.empty() && address.back() == '/') address.pop_back();
  const size_t sep = address.find("://");
  if (sep == std::string::npos) return {};
  const std::string scheme = Lower(std::string_view(address).substr(0, sep));
  std::string host;
  if (!SplitAuthority(std::string_view(address).substr(sep + 3), host)) return {};
  // Plain http only reaches this machine: a phone number must never cross a network in clear.
  if (!engine::http::IsAllowedAddress(address)) return {};
  return scheme + address.substr(sep);
}

std::string HZuvo::ServerBaseAddress() {
  return ServerBaseAddressOf(engine::Settings::Current().Get("server"));
}

std::string HZuvo::urlSendAction() {
  const std::string base = ServerBaseAddress();
  return base.empty() ? std::string() : base + engine::ToUtf8(kPathSendAction);
}

std::string HZuvo::urlSendActionPriority() {
  const std::string base = ServerBaseAddress();
  return base.empty() ? std::string() : base + engine::ToUtf8(kPathSendActionPriority);
}

std::u16string HZuvo::NetWordErrorReason(std::u16string_view error) {
  if (HZuvoExtension::Zuvo_IsNull(error)) return std::u16string(kTipNetworkOk);
  for (std::u16string_view noNetwork :
       {std::u16string_view(u"Cannot resolve destination host"),
        std::u16string_view(u"Cannot connect to destination host"),
        std::u16string_view(u"Unknown Error"), std::u16string_view(u"No Internet Connection")})
    if (EqualsIgnoreCase(error, noNetwork)) return std::u16string(kTipNoNetwork);
  if (EqualsIgnoreCase(error, u"Request timeout")) return std::u16string(kTipTimeout);
  return std::u16string(error);
}

std::u16string HZuvo::FailureTip(std::u16string_view networkTip) {
  if (networkTip == kTipTimeout) return std::u16string(kTipTimeout);
  return std::u16string(kTipNoNetwork);
}

engine::Task HZuvo::SendHttpPostRequestToPHP(std::string postUrl, PHPFields postDataDic,
                                             PHPCallback CallBackWhenReturn, int timeOut,
                                             std::string bearerToken) {
  const int seconds = timeOut == -1 ? kDefaultServerTimeoutSeconds : timeOut;
  const std::string action = FieldValue(postDataDic, u"action");
  if (postUrl.empty()) {
    if (!offlineLogged_) {
      offlineLogged_ = true;
      if (engine::Settings::Current().Has("server"))
        IDebug::Debug::LogWarning("refused http address for server: offline");
      else
        IDebug::Debug::Log("[ServerInteraction] no server set: offline");
    }
    co_await engine::NextFrame();
    if (CallBackWhenReturn) CallBackWhenReturn(u"", std::u16string(kTipNoNetwork));
    co_return;
  }
  std::vector<engine::http::FormField> form;
  form.reserve(postDataDic.size());
  for (const auto& [key, value] : postDataDic)
    form.push_back({engine::ToUtf8(key), engine::ToUtf8(value)});
  engine::http::WebRequestPtr request =
      engine::http::WebRequest::PostForm(std::move(postUrl), std::move(form));
  request->SetTimeout(seconds);
  // Refused before it is read: no reply of the protocol comes near this.
  request->SetResponseCap(static_cast<int64_t>(PHPReturnInfo::kMaxReplyBytes));
  if (!bearerToken.empty()) request->SetHeader("Authorization", "Bearer " + bearerToken);
  engine::AsyncOperationPtr sending = request->Send();
  co_await sending;
  sending.reset();
  const std::u16string tip = NetWordErrorReason(engine::ToUtf16(request->Error()));
  // Only a reply below 400 without an error is handed on: an error page's body is never applied.
  std::u16string body;
  std::unique_ptr<PHPReturnInfo::Prepared> prepared;
  if (request->Error().empty() && request->Status() > 0 && request->Status() < 400) {
    if (request->Body().size() > kReadOffThreadBytes) {
      // A large reply is read on a worker thread; the handler gets the record in a later frame.
      std::future<PHPReturnInfo::Prepared::Read> reading = std::async(
          std::launch::async, &PHPReturnInfo::Prepared::ReadOffThread, request->Body());
      request.reset();
      {
        // Counted also when the task is stopped during the wait.
        struct Counted {
          Counted() { ++g_repliesBeingRead; }
          ~Counted() { --g_repliesBeingRead; }
        } counted;
        while (reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
          co_await engine::NextFrame();
      }
      PHPReturnInfo::Prepared::Read read = reading.get();
      body = read.body;
      prepared = std::make_unique<PHPReturnInfo::Prepared>(std::move(read.body),
                                                           std::move(read.parsed));
    } else {
      body = engine::ToUtf16(request->Body());
    }
  } else {
    IDebug::Debug::Log("[ServerInteraction] " + action + " failed: " + engine::ToUtf8(tip));
  }
  request.reset();
  if (CallBackWhenReturn) CallBackWhenReturn(std::move(body), tip);
}

engine::Task HZuvo::PHP_SendAction(PHPFields fields, PHPCallback callback,
                                   std::string bearerToken) {
  engine::TaskHandle transport = StartLastingCoroutine(
      SendHttpPostRequestToPHP(urlSendAction(), std::move(fields), std::move(callback), -1,
                               std::move(bearerToken)),
      "HZuvo.SendHttpPostRequestToPHP");
  co_await transport;
}

engine::Task HZuvo::PHP_SendAction_Priority(PHPFields fields, PHPCallback callback,
                                            std::string bearerToken) {
  engine::TaskHandle transport = StartLastingCoroutine(
      SendHttpPostRequestToPHP(urlSendActionPriority(), std::move(fields), std::move(callback), -1,
                               std::move(bearerToken)),
      "HZuvo.SendHttpPostRequestToPHP");
  co_await transport;
}

}  // namespace zuvo
