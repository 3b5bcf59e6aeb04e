/*
 * Runs an HTTP or HTTPS server on a background thread, keeps a log of what clients sent, and
 * answers by path from a responder function or a scripted route. The constructor sets up the
 * handlers and binds the port before the thread starts, so the port is known once it returns.
 * Handle reads the body, picks the answer and logs the request under the mutex, then wakes waiters
 * and replies with the mutex released. One condition variable serves both tests waiting for
 * requests and handlers sleeping through a delay, so each wait rechecks its own condition. The
 * destructor ends the sleeps first, then stops and joins.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace zuvotest {

namespace {
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Decodes a form value in one pass: "a%20b+c" becomes "a b c". A percent sign without two hex
// digits after it, as in "5%" or "%zz", is copied unchanged, so std::stoi never sees text it would
// throw on.
std::string PercentDecode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() &&
               std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Splits on '&' and '=' before decoding, so an encoded separator stays inside its value:
// "a=1&b&c=x%3Dy" gives a "1", b "" and c "x=y". Order and duplicates are kept. A trailing '&'
// adds no field, because the loop ends on the empty rest.
std::vector<std::pair<std::string, std::string>> ParseForm(std::string_view body) {
  std::vector<std::pair<std::string, std::string>> fields;
  while (!body.empty()) {
    size_t amp = body.find('&');
    std::string_view pair = body.substr(0, amp);
    size_t eq = pair.find('=');
    fields.emplace_back(PercentDecode(pair.substr(0, eq)),
                        eq == std::string_view::npos ? "" : PercentDecode(pair.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    body.remove_prefix(amp + 1);
  }
  return fields;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The context carries both certificates because the "hash" and "keyid" values are computed from
  // them: the subject's public key must be set already, and the issuer must already have its
  // subject key identifier.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error("LoopbackServer: bad certificate extension");
  X509_add_ext(cert, ext, -1);
  // X509_add_ext stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(ext);
}

// A null issuer makes a self-signed CA; otherwise the result is a server certificate signed with
// issuerKey. The caller owns the returned certificate.
X509* MakeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey) {
  X509* cert = X509_new();
  // The field counts from zero: 2 means X.509 version 3, which extensions require.
  X509_set_version(cert, 2);
  unsigned char serial[8];
  RAND_bytes(serial, sizeof serial);
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert));
  BN_free(bn);
  // Valid from an hour ago until two days ahead, so a small clock difference does not reject it.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 2 * 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509* signer = issuer ? issuer : cert;
  X509_set_issuer_name(cert, X509_get_subject_name(signer));
  if (!issuer) {
    AddExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(cert, cert, NID_subject_key_identifier, "hash");
  } else {
    AddExtension(cert, issuer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert, issuer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(cert, issuer, NID_ext_key_usage, "serverAuth");
    AddExtension(cert, issuer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(cert, issuer, NID_authority_key_identifier, "keyid:always");
  }
  // Signing comes last because the signature covers the fields and extensions set above.
  X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256());
  return cert;
}

// The process id separates test processes running at once, and the counter separates servers
// within one: process 1234 gets "zuvo-loopback-1234-1", then "-2". Leftovers of an earlier process
// with the same id are removed first.
std::string NewFolder() {
  static std::atomic<int> counter{0};
  auto folder = std::filesystem::temp_directory_path() /
                ("zuvo-loopback-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}
}  // namespace

std::string RecordedRequest::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (SameName(n, name)) return v;
  return {};
}

std::string RecordedRequest::Field(std::string_view name) const {
  for (const auto& [n, v] : form)
    if (n == name) return v;
  for (const RecordedPart& p : parts)
    if (p.name == name) return p.bytes;
  return {};
}

// The CA key is freed once it has signed the server's certificate, and just the CA certificate
// goes to disk. cert_ and key_ stay owned by this object until the destructor.
void LoopbackServer::MakeCertificate() {
  EVP_PKEY* caKey = EVP_EC_gen("P-256");
  EVP_PKEY* key = EVP_EC_gen("P-256");
  if (!caKey || !key) throw std::runtime_error("LoopbackServer: no EC key");
  X509* ca = MakeCert(caKey, "zuvo loopback test CA", nullptr, nullptr);
  X509* cert = MakeCert(key, "127.0.0.1", ca, caKey);
  caFile_ = (std::filesystem::path(folder_) / "ca.pem").string();
  FILE* out = std::fopen(caFile_.c_str(), "w");
  if (!out) throw std::runtime_error("LoopbackServer: cannot write the CA file");
  PEM_write_X509(out, ca);
  std::fclose(out);
  X509_free(ca);
  EVP_PKEY_free(caKey);
  cert_ = cert;
  key_ = key;
}

LoopbackServer::LoopbackServer(Scheme scheme) : scheme_(scheme) {
  // A client that goes away mid-reply must not kill the test process.
  std::signal(SIGPIPE, SIG_IGN);
  folder_ = NewFolder();
  if (scheme_ == Scheme::Https) {
    MakeCertificate();
    server_ = std::make_unique<httplib::SSLServer>(static_cast<X509*>(cert_),
                                                   static_cast<EVP_PKEY*>(key_));
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  // Benchmarks hold a hundred requests open at once, and the threads of the round before may still
  // be finishing theirs.
  server_->new_task_queue = [] { return new httplib::ThreadPool(256); };
  server_->set_keep_alive_max_count(100000);
  server_->set_keep_alive_timeout(2);
  server_->set_tcp_nodelay(true);  // as a real server: no 40 ms Nagle stall on small replies
  int listening = -1;
  // Runs inside bind_to_any_port below, which is how the listening descriptor gets out for the
  // second listen call.
  server_->set_socket_options([&listening](int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening = sock;
  });
  server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    Handle(req, res, nullptr);
  });
  // Taking a content reader leaves reading the body to Handle, so multipart parts can be recorded
  // in the order they arrive. GET passes null and no body is read.
  auto withBody = [this](const httplib::Request& req, httplib::Response& res,
                         const httplib::ContentReader& reader) { Handle(req, res, &reader); };
  server_->Post(".*", withBody);
  server_->Put(".*", withBody);
  server_->Delete(".*", withBody);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
  // The library listens with a backlog of 5; a hundred connections at once need more, or the
  // kernel drops SYNs and the client retries a second later.
  if (listening >= 0) ::listen(listening, 512);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits up to about two seconds (2000 steps of 1 ms) for the accept loop to come up.
  for (int i = 0; i < 2000 && !server_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Handlers asleep in a delay or a trickle must wake here, or the join below would wait for them
  // to finish.
  changed_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
  // The server goes before the certificate and key it was given. Both are null for plain HTTP,
  // which the free functions accept.
  server_.reset();
  X509_free(static_cast<X509*>(cert_));
  EVP_PKEY_free(static_cast<EVP_PKEY*>(key_));
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

std::string LoopbackServer::Url(std::string_view path) const {
  return std::string(scheme_ == Scheme::Https ? "https" : "http") +
         "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// Handle takes the first entry whose path matches, so the first responder registered for a path
// keeps it; Route, in contrast, replaces.
void LoopbackServer::Respond(std::string path, Responder responder) {
  std::lock_guard lock(mutex_);
  responders_.emplace_back(std::move(path), std::move(responder));
}

// Replaces the route of a known path. Handle works on a copy, so a reply already under way keeps
// the old one.
void LoopbackServer::Route(std::string path, LoopbackRoute route) {
  std::lock_guard lock(mutex_);
  for (auto& [p, r] : routes_) {
    if (p == path) {
      r = std::move(route);
      return;
    }
  }
  routes_.emplace_back(std::move(path), std::move(route));
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

size_t LoopbackServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void LoopbackServer::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

// The count is the total logged since the last ClearRequests, not the number arriving after this
// call.
bool LoopbackServer::WaitForRequests(size_t count, double seconds) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                           [&] { return requests_.size() >= count; });
}

bool LoopbackServer::WaitForDrop(size_t index, double seconds) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                           [&] { return index < requests_.size() && requests_[index].dropped; });
}

bool LoopbackServer::Sleep(double seconds) const {
  std::unique_lock lock(mutex_);
  // Remembering the counter limits a wake-up to those already asleep: a sleeper that saw 3 ends
  // when it becomes 4, while one starting afterwards sees 4 and waits its full time. A timeout and
  // a wake-up both return true.
  const uint64_t wakeups = wakeups_;
  changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                    [&] { return stopping_ || wakeups_ != wakeups; });
  return !stopping_;
}

void LoopbackServer::WakeSleepers() {
  {
    std::lock_guard lock(mutex_);
    ++wakeups_;
  }
  changed_.notify_all();
}

void LoopbackServer::MarkDropped(size_t index) {
  {
    std::lock_guard lock(mutex_);
    // The log may have been cleared since the index was taken.
    if (index < requests_.size()) requests_[index].dropped = true;
  }
  changed_.notify_all();
}

namespace {
// Shuts the server's end of the connection from 127.0.0.1:peerPort to localPort: the library gives
// a handler no socket, so it is found among the process's descriptors by its two ends.
void ShutDownConnection(int localPort, int peerPort) {
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return;
  while (dirent* entry = readdir(fds)) {
    const int fd = std::atoi(entry->d_name);
    // Skips the standard streams, and also "." and "..", which atoi turns into 0.
    if (fd <= 2) continue;
    sockaddr_in local{}, peer{};
    socklen_t localSize = sizeof local, peerSize = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
        local.sin_family != AF_INET || ntohs(local.sin_port) != localPort)
      continue;
    // The listening socket has the same local port but no peer, so it drops out here. A client
    // socket in this same process has the two ports swapped and failed the check above.
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0 ||
        ntohs(peer.sin_port) != peerPort)
      continue;
    // Shut down, not closed: the descriptor still belongs to the library, and closing it here
    // could let its number be reused under the library.
    shutdown(fd, SHUT_RDWR);
  }
  closedir(fds);
}
}  // namespace

void LoopbackServer::Handle(const httplib::Request& req, httplib::Response& res,
                            const httplib::ContentReader* reader) {
  RecordedRequest record;
  record.method = req.method;
  record.path = req.path;
  record.target = req.target;
  for (const auto& [name, value] : req.headers) record.headers.emplace_back(name, value);
  if (reader) {
    if (req.is_multipart_form_data()) {
      (*reader)(
          [&](const httplib::MultipartFormData& part) {
            record.parts.push_back({part.name, part.filename, part.content_type, {}});
            return true;
          },
          [&](const char* data, size_t size) {
            // The header callback has already added the part these bytes belong to, and a part may
            // arrive in several pieces.
            if (!record.parts.empty()) record.parts.back().bytes.append(data, size);
            return true;
          });
    } else {
      (*reader)([&](const char* data, size_t size) {
        record.body.append(data, size);
        return true;
      });
      if (record.Header("Content-Type").starts_with("application/x-www-form-urlencoded"))
        record.form = ParseForm(record.body);
    }
  }
  LoopbackRoute route;
  bool found = false;
  size_t index = 0;
  Responder responder;
  // The log takes over the record below, so the responder gets its own copy.
  const RecordedRequest seen = record;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [p, r] : responders_) {
      if (p == req.path) {
        responder = r;
        found = true;
        break;
      }
    }
    for (const auto& [p, r] : routes_) {
      if (found) break;
      if (p == req.path) {
        route = r;
        found = true;
        break;
      }
    }
    // Taken under the same lock as the push, so it is this request's position in the log.
    index = requests_.size();
    requests_.push_back(std::move(record));
  }
  // Announced before any delay, so a test can wait for a request that is still being held open.
  // Requests with no route are logged too.
  changed_.notify_all();
  // Called without the lock, so a responder may itself use methods that take it, such as Requests.
  if (responder) route = responder(seen);
  if (!found) {
    res.status = 404;
    res.set_content("no route", "text/plain");
    return;
  }
  if (route.delaySeconds > 0 && !Sleep(route.delaySeconds)) {
    res.status = 503;
    return;
  }
  if (route.close) {
    ShutDownConnection(port_, req.remote_port);
    res.status = route.status;
    return;
  }
  res.status = route.status;
  for (const auto& [name, value] : route.headers) res.set_header(name, value);
  if (route.drop) {
    // Promises one byte more than the body and then fails at once, so the reply is incomplete even
    // for an empty body: "ok" announces 3 bytes and sends none.
    res.set_content_provider(route.body.size() + 1, route.contentType,
                             [](size_t, size_t, httplib::DataSink&) { return false; });
  } else if (route.trickle) {
    // The provider runs after Handle has returned, so it shares ownership of the body and copies
    // the route and index.
    auto body = std::make_shared<std::string>(route.body);
    // Not a text type: the library would compress it, and a compressor holds back single bytes.
    res.set_chunked_content_provider(
        "application/octet-stream",
        [this, body, index, route](size_t offset, httplib::DataSink& sink) {
          // The offset counts the bytes sent so far: "ok" sends at 0 and 1, and finishes at 2.
          if (offset >= body->size()) {
            sink.done();
            return true;
          }
          if (!Sleep(route.trickleInterval)) return false;
          // A failed write is how a departed client is noticed; marking the request releases
          // WaitForDrop.
          if (!sink.write(body->data() + offset, 1)) {
            MarkDropped(index);
            return false;
          }
          return true;
        });
  } else {
    res.set_content(route.body, route.contentType);
  }
}

}  // namespace zuvotest
