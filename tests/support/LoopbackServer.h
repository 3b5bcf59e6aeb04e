#pragma once
// A web server for network tests and benchmarks: cpp-httplib on 127.0.0.1 at a port the system
// picks, plain HTTP or HTTPS. An HTTPS server makes a throwaway CA and a certificate for
// 127.0.0.1/localhost at start-up (nothing is committed); CaFile() is the CA's PEM file, which a
// client must be told to trust. Routes are scripted per path: status, body, headers, a delay
// before the reply, a reply trickled byte by byte, a dropped connection (headers, then no body), or
// a connection closed with no reply byte at all (what a client sees when a kept-alive connection
// died under its request). Every request is
// recorded: method, path, query, headers, body, form fields and multipart parts in the order sent,
// and whether the client went away while it was being answered (trickled routes see that).
//
// An unknown path answers 404 "no route". Delays and trickles end early when the server stops,
// so a test never waits for a slow route at teardown. Thread-safe.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
class ContentReader;
}  // namespace httplib

namespace zuvotest {

struct LoopbackRoute {
  int status = 200;
  std::string body = "ok";
  std::string contentType = "text/plain";
  std::vector<std::pair<std::string, std::string>> headers;
  double delaySeconds = 0;  // before the reply
  // The body is sent one byte per `trickleInterval` seconds (as application/octet-stream), so a
  // client that goes away is seen.
  bool trickle = false;
  double trickleInterval = 0.01;
  // The reply's headers go out, then the connection closes with the body unsent.
  bool drop = false;
  // The request is read and recorded, then the connection closes before any reply byte.
  bool close = false;

  static LoopbackRoute Reply(int status = 200, std::string body = "ok") {
    LoopbackRoute r;
    r.status = status;
    r.body = std::move(body);
    return r;
  }
  LoopbackRoute& Delayed(double seconds) {
    delaySeconds = seconds;
    return *this;
  }
  LoopbackRoute& Trickled(double interval = 0.01) {
    trickle = true;
    trickleInterval = interval;
    return *this;
  }
  LoopbackRoute& Dropped() {
    drop = true;
    return *this;
  }
  LoopbackRoute& Closed() {
    close = true;
    return *this;
  }
  LoopbackRoute& Typed(std::string type) {
    contentType = std::move(type);
    return *this;
  }
  LoopbackRoute& WithHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
};

struct RecordedPart {
  std::string name;
  std::string fileName;
  std::string contentType;
  std::string bytes;
};

struct RecordedRequest {
  std::string method;
  std::string path;    // decoded, without the query
  std::string target;  // as sent, with the query
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;                                       // raw (empty for multipart: see parts)
  std::vector<std::pair<std::string, std::string>> form;  // URL-encoded fields, in order
  std::vector<RecordedPart> parts;                        // multipart parts, in order
  bool dropped = false;  // the client went away before the reply was complete

  // The first header of that name (any letter case); "" when absent.
  std::string Header(std::string_view name) const;
  // The first form field or text part of that name; "" when absent.
  std::string Field(std::string_view name) const;
};

class LoopbackServer {
 public:
  enum class Scheme { Http, Https };

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:PORT" + path.
  std::string Url(std::string_view path) const;
  // The CA's PEM file (HTTPS only; "" for HTTP).
  const std::string& CaFile() const { return caFile_; }

  void Route(std::string path, LoopbackRoute route);
  // A path answered by a function of the request (on the server's thread, outside its lock);
  // it wins over a scripted route of the same path.
  using Responder = std::function<LoopbackRoute(const RecordedRequest&)>;
  void Respond(std::string path, Responder responder);

  std::vector<RecordedRequest> Requests() const;
  size_t RequestCount() const;
  // Waits (at most `seconds` of wall time) until that many requests arrived / request `index` was
  // dropped by its client. True when it happened.
  bool WaitForRequests(size_t count, double seconds) const;
  bool WaitForDrop(size_t index, double seconds) const;
  void ClearRequests();
  // Ends every delay and trickle now running (their replies go out at once), for benchmarks that
  // held requests open.
  void WakeSleepers();

 private:
  void Handle(const httplib::Request& req, httplib::Response& res,
              const httplib::ContentReader* reader);
  // Sleeps up to `seconds`; false when the server is stopping.
  bool Sleep(double seconds) const;
  void MarkDropped(size_t index);
  void MakeCertificate();

  Scheme scheme_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::string folder_;
  std::string caFile_;
  void* cert_ = nullptr;  // X509*
  void* key_ = nullptr;   // EVP_PKEY*

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  uint64_t wakeups_ = 0;
  std::vector<std::pair<std::string, LoopbackRoute>> routes_;
  std::vector<std::pair<std::string, Responder>> responders_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace zuvotest
