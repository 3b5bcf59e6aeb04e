#include "engine/net/HttpClient.h"


#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Curl.h"
#include "engine/net/WebRequest.h"

namespace engine::http {

namespace {
constexpr int kRoundsPerPoll = 8;

// The engine owns its client through the frame hook (the hook's closure holds the only strong
// reference); this map only finds it again.
std::map<Engine*, std::weak_ptr<HttpClient>>& Clients() {
  static std::map<Engine*, std::weak_ptr<HttpClient>> clients;
  return clients;
}
}  // namespace

HttpClient& HttpClient::For(Engine& engine) {
  auto& clients = Clients();
  if (auto it = clients.find(&engine); it != clients.end())
    if (auto client = it->second.lock()) return *client;
  std::erase_if(clients, [](auto& entry) { return entry.second.expired(); });
  auto client = std::make_shared<HttpClient>(engine);
  client->hook_ = engine.AddHook(Phase::Input, [client] { client->Poll(); });
  clients[&engine] = client;
  return *client;
}

HttpClient* HttpClient::Current() {
  if (!Engine::HasCurrent()) return nullptr;
  return &For(Engine::Current());
}

HttpClient::HttpClient(Engine& engine) : engine_(engine) {}

HttpClient::~HttpClient() {
  // The engine is going: what is still in flight is dropped without a callback.
  while (!active_.empty()) Detach(*active_.back());
  if (multi_) curl::Get().curl_multi_cleanup(multi_);
}

double HttpClient::Now() const {
  return engine_.Time().UnscaledTimeSeconds();
}

bool HttpClient::Start(WebRequest& request, std::string& error) {
  // libcurl and the multi handle come with the first request.
  if (!multi_) {
    if (!curl::Load(error)) return false;
    multi_ = curl::Get().curl_multi_init();
    if (!multi_) {
      error = "Cannot start a request (libcurl)";
      return false;
    }
  }
  CURL* easy = request.Prepare(error);
  if (!easy) return false;
  if (curl::Get().curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    curl::Get().curl_easy_cleanup(easy);
    error = "Cannot start a request (libcurl)";
    return false;
  }
  request.easy_ = easy;
  request.client_ = weak_from_this();
  request.deadline_ = request.timeout_ > 0 ? Now() + request.timeout_ : 0;
  active_.push_back(&request);
  return true;
}

void HttpClient::Detach(WebRequest& request) {
  if (!request.easy_) return;
  curl::Get().curl_multi_remove_handle(multi_, request.easy_);
  curl::Get().curl_easy_cleanup(request.easy_);
  curl::Get().curl_mime_free(static_cast<curl_mime*>(request.mime_));
  curl::Get().curl_slist_free_all(static_cast<curl_slist*>(request.headerList_));
  request.easy_ = nullptr;
  request.mime_ = nullptr;
  request.headerList_ = nullptr;
  std::erase(active_, &request);
}

void HttpClient::Poll() {
  if (active_.empty() && failed_.empty()) return;
  // Until the callbacks run below no code outside this client runs, so the raw pointers of the
  // active list stay valid; the callbacks then find each request again through its weak pointer,
  // because a callback may release any other request that ended in this poll.
  std::vector<std::weak_ptr<WebRequest>> ended;
  for (auto& weak : failed_)
    if (auto r = weak.lock(); r && !r->IsDone()) ended.push_back(weak);
  failed_.clear();

  if (!active_.empty()) {
    int running = 0;
    curl::Get().curl_multi_perform(multi_, &running);
    // A perform sends at most one upload buffer. While a big body is going out and a socket is
    // ready again at once (the kernel took the buffer), a few more rounds go on in this frame,
    // bounded so it never stalls; with only small requests one perform is all a poll costs.
    const bool uploading =
        std::any_of(active_.begin(), active_.end(), [](WebRequest* r) { return r->bigUpload_; });
    for (int round = 1; uploading && round < kRoundsPerPoll && running > 0; ++round) {
      int ready = 0;
      if (curl::Get().curl_multi_wait(multi_, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) break;
      curl::Get().curl_multi_perform(multi_, &running);
    }
    int left = 0;
    while (CURLMsg* message = curl::Get().curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURLcode code = message->data.result;
      WebRequest* request = nullptr;
      curl::Get().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
      if (!request) continue;
      request->Complete(code, request->errorBuffer_);
      Detach(*request);
      ended.push_back(request->weak_from_this());
    }
    const double now = Now();
    for (size_t i = 0; i < active_.size();) {
      WebRequest* request = active_[i];
      if (request->deadline_ > 0 && now >= request->deadline_) {
        Detach(*request);  // removes it from active_
        request->Fail(WebRequest::kTimeoutError);
        ended.push_back(request->weak_from_this());
      } else {
        ++i;
      }
    }
  }
  for (auto& weak : ended)
    if (auto request = weak.lock()) request->RunCallback();
}

}  // namespace engine::http
