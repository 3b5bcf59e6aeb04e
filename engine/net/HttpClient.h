#pragma once
// The engine's HTTP client: one libcurl multi handle per engine, polled once a frame in the Input
// phase, so no request ever blocks a frame. Each poll moves every request's bytes, ends the
// requests whose time-out (unscaled engine time) has passed, and then runs the callbacks of the
// requests that ended, in the order they ended, on the main thread. Connections are reused
// between requests to the same host.
//
// The engine owns its client through the frame hook; For/Current make it on first use, so
// requests need no set-up. A request still in flight when the engine goes is dropped silently.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

typedef void CURLM;

namespace engine {
class Engine;
}

namespace engine::http {

class WebRequest;

class HttpClient : public std::enable_shared_from_this<HttpClient> {
 public:
  static HttpClient& For(Engine& engine);
  // The client of Engine::Current(); null without an engine.
  static HttpClient* Current();

  explicit HttpClient(Engine& engine);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // One poll (the frame hook calls it; benchmarks call it directly).
  void Poll();
  size_t InFlight() const { return active_.size(); }
  // The multi handle (benchmarks compare a raw curl_multi_perform with Poll).
  CURLM* Multi() const { return multi_; }

 private:
  friend class WebRequest;
  bool Start(WebRequest& request, std::string& error);
  // Takes a request out of the multi handle (ended, aborted or released).
  void Detach(WebRequest& request);
  double Now() const;

  Engine& engine_;
  CURLM* multi_ = nullptr;
  std::vector<WebRequest*> active_;  // in flight; each removes itself when it ends or dies
  // Requests refused at Send (over a cap, no handle): they end in the next poll.
  std::vector<std::weak_ptr<WebRequest>> failed_;
  int hook_ = 0;
};

}  // namespace engine::http
