// The HTTP client against plain libcurl (RawCurl.cpp), both on the loopback test server:
//  - 100 requests at once, polled on back-to-back frames, against 100 blocking
//    curl_easy_perform calls one after another (the route answers after 10 ms, a near network);
//  - one frame's poll with 100 requests in flight against one raw curl_multi_perform with 100;
//  - a 1 MB multipart upload polled at 60 frames a second: frames until it is done, against the
//    same upload with libcurl's default upload buffer.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "RawCurl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LoopbackServer.h"

using engine::http::HttpClient;
using engine::http::MultipartPart;
using engine::http::WebRequest;
using engine::http::WebRequestPtr;
using zuvotest::LoopbackRoute;
using zuvotest::LoopbackServer;

namespace {

// Used for the engine and the plain libcurl benches alike, so their figures compare the same load.
constexpr int kRequests = 100;
// In seconds. One after another, 100 requests wait at least 100 x 0.010 = 1 s per pass, while
// requests in flight together share the wait.
constexpr double kLatency = 0.010;

// Built on the first call and never deleted, so it serves until the process ends. The benches
// share it and its request count, which is why those that wait on the count clear it first.
LoopbackServer& Server() {
  static LoopbackServer* server = [] {
    engine::Log::SetEchoToStdout(false);
    auto* s = new LoopbackServer();
    s->Route("/work", LoopbackRoute::Reply(200, "done").Delayed(kLatency));
    // Ten minutes, so these requests stay open while polling is timed. WakeSleepers ends the wait
    // early.
    s->Route("/hold", LoopbackRoute::Reply(200, "late").Delayed(600));
    s->Route("/upload", LoopbackRoute::Reply(200, "stored"));
    return s;
  }();
  return *server;
}

void BM_Concurrent100_EngineFrames(benchmark::State& state) {
  LoopbackServer& server = Server();
  engine::Engine engine;
  const std::string url = server.Url("/work");
  int64_t frames = 0;
  for (auto _ : state) {
    std::vector<WebRequestPtr> requests;
    requests.reserve(kRequests);
    // The whole batch is sent before the first frame, so the requests overlap.
    for (int i = 0; i < kRequests; ++i) {
      requests.push_back(WebRequest::Get(url));
      requests.back()->Send();
    }
    size_t done = 0;
    while (done < requests.size()) {
      engine.Step(1.0 / 60);
      ++frames;
      // Counted afresh on each frame because finished requests stay in the vector. With 60 done
      // after one frame and 100 after the next, a running sum would reach 160.
      done = 0;
      for (auto& r : requests) done += r->IsDone();
    }
    for (auto& r : requests)
      if (!r->Succeeded()) state.SkipWithError("a request failed");
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
// Real time is reported because much of a pass is spent waiting for replies, which CPU time would
// miss.
BENCHMARK(BM_Concurrent100_EngineFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sequential100_EasyPerform(benchmark::State& state) {
  const std::string url = Server().Url("/work");
  for (auto _ : state) {
    if (netbench::SequentialGets(url, kRequests) != kRequests)
      state.SkipWithError("a request failed");
  }
}
BENCHMARK(BM_Sequential100_EasyPerform)->Unit(benchmark::kMillisecond)->UseRealTime();

// Waits until the server holds `count` requests of this round.
bool AllArrived(LoopbackServer& server, size_t count, const std::function<void()>& poll) {
  // Gives up after 20,000 rounds of at least 200 microseconds, so about 4 s at the least. The poll
  // belongs inside the wait because libcurl's multi interface moves transfers only when it is
  // called.
  for (int i = 0; i < 20000 && server.RequestCount() < count; ++i) {
    poll();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return server.RequestCount() >= count;
}

void BM_Poll_100InFlight(benchmark::State& state) {
  LoopbackServer& server = Server();
  engine::Engine engine;
  HttpClient& client = HttpClient::For(engine);
  // Must come before the sends, or requests of an earlier bench would count towards the 100.
  server.ClearRequests();
  std::vector<WebRequestPtr> requests;
  for (int i = 0; i < kRequests; ++i) {
    requests.push_back(WebRequest::Get(server.Url("/hold")));
    requests.back()->Send();
  }
  // There is no return here: after an error the timed loop runs no passes, and the clean-up at the
  // end still takes place.
  if (!AllArrived(server, kRequests, [&] { client.Poll(); }))
    state.SkipWithError(("not sent: " + std::to_string(server.RequestCount())).c_str());
  for (auto _ : state) client.Poll();
  // Had any request finished, some of the timed polls would have covered fewer than 100.
  if (client.InFlight() != static_cast<size_t>(kRequests)) state.SkipWithError("ended early");
  requests.clear();
  // Releases the held replies, which would otherwise sit out their 600 seconds on the server
  // shared with later benches.
  server.WakeSleepers();
}
BENCHMARK(BM_Poll_100InFlight)->Unit(benchmark::kMicrosecond);

void BM_RawMultiPerform_100InFlight(benchmark::State& state) {
  LoopbackServer& server = Server();
  server.ClearRequests();
  netbench::RawMulti multi(server.Url("/hold"), kRequests);
  int running = kRequests;
  if (!AllArrived(server, kRequests, [&] { running = multi.Perform(); }))
    state.SkipWithError(("not sent: " + std::to_string(server.RequestCount())).c_str());
  for (auto _ : state) running = multi.Perform();
  // The last count from Perform: anything below 100 means that a transfer ended during the timing.
  if (running != kRequests) state.SkipWithError("ended early");
  server.WakeSleepers();
}
BENCHMARK(BM_RawMultiPerform_100InFlight)->Unit(benchmark::kMicrosecond);

std::string Megabyte() {
  std::string bytes(1024 * 1024, '\0');
  // The product is shifted first and then cut to its low 8 bits, so the bytes vary but are the
  // same on every run. For i = 1 the result is 0x9E; for i = 2 the shift gives 0x13C, which is cut
  // to 0x3C.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 2654435761u >> 24);
  return bytes;
}

void BM_Upload1MB_60fps_Engine(benchmark::State& state) {
  LoopbackServer& server = Server();
  engine::Engine engine;
  const std::string bytes = Megabyte();
  using Clock = std::chrono::steady_clock;
  const auto frame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
  int64_t frames = 0;
  int64_t worst = 0;
  for (auto _ : state) {
    auto request = WebRequest::PostMultipart(
        server.Url("/upload"), {MultipartPart::Text("chat_id", "1"),
                                MultipartPart::File("document", bytes, "report.bin")});
    request->Send();
    int64_t n = 0;
    auto next = Clock::now();
    // The cap of 6000 frames is 100 s at this pace, so a stuck upload cannot hang the bench.
    while (!request->IsDone() && n < 6000) {
      engine.Step(1.0 / 60);
      ++n;
      // Deadlines advance from the previous deadline and not from the current time, so one slow
      // frame does not shift the later ones.
      next += frame;
      std::this_thread::sleep_until(next);
    }
    if (!request->Succeeded()) state.SkipWithError("upload failed");
    frames += n;
    worst = std::max(worst, n);
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
  state.counters["worst"] = benchmark::Counter(static_cast<double>(worst));
}
// A fixed 20 passes, as in the default buffer bench, so the mean and the worst are drawn from
// equally many uploads.
BENCHMARK(BM_Upload1MB_60fps_Engine)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Upload1MB_60fps_DefaultBuffer(benchmark::State& state) {
  const std::string url = Server().Url("/upload");
  const std::string bytes = Megabyte();
  int64_t frames = 0;
  int64_t worst = 0;
  for (auto _ : state) {
    // Kept as int64_t because std::max needs both arguments to have the same type.
    int64_t n = netbench::UploadAtSixtyFps(url, bytes);
    frames += n;
    worst = std::max(worst, n);
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
  state.counters["worst"] = benchmark::Counter(static_cast<double>(worst));
}
BENCHMARK(BM_Upload1MB_60fps_DefaultBuffer)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
