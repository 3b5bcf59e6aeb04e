// A lesson report survives a SIGKILL at any moment of its send: zuvo over a seeded data folder
// (logged in, a full lesson) ends the lesson on its first home entry against a server that holds
// the report's reply, and is killed at one of 20 points across the request's life (timed from
// the log line before the send and from the server's receipt of the request). The next launch,
// against a working server, sends exactly that report once, with the same fields.
//
// The kill loop (DISABLED_, run by scripts/kill-loop.sh, not in CI) does the same with random
// kill times over one data folder and a new lesson each run, and checks that the server's record
// holds every lesson at least once.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Preferences.h"
#include "tests/support/ActionServer.h"

namespace {

constexpr const char* kPhone = "13800138000";
constexpr const char* kToken = "kill-token-93e1";
constexpr const char* kSendLine = "开始发送本轮学习报告";
using Fields = std::vector<std::pair<std::string, std::string>>;
using Clock = std::chrono::steady_clock;

// zuvo as a child process whose output is read line by line.
class Child {
 public:
  explicit Child(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], 1);
      dup2(fds[1], 2);
      close(fds[0]);
      close(fds[1]);
      std::vector<char*> argv;
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(fds[1]);
    reader_ = std::thread([this, fd = fds[0]] {
      char buf[4096];
      for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) {
        std::lock_guard lock(mutex_);
        output_.append(buf, static_cast<size_t>(n));
        changed_.notify_all();
      }
      close(fd);
      std::lock_guard lock(mutex_);
      ended_ = true;
      changed_.notify_all();
    });
  }
  ~Child() {
    if (pid_ > 0 && exitCode_ == kRunning) Kill();
    if (reader_.joinable()) reader_.join();
  }

  // Waits until the output holds `text` (false at the end of the output or after `seconds`).
  bool WaitFor(const std::string& text, double seconds) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
      return ended_ || output_.find(text) != std::string::npos;
    }) && output_.find(text) != std::string::npos;
  }
  bool Ended() {
    std::lock_guard lock(mutex_);
    return ended_;
  }
  void Kill() {
    kill(pid_, SIGKILL);
    Wait();
  }
  // The exit code; -1 after a signal.
  int Wait() {
    if (exitCode_ != kRunning) return exitCode_;
    int status = 0;
    waitpid(pid_, &status, 0);
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_;
  }
  std::string Output() {
    if (reader_.joinable() && exitCode_ != kRunning) reader_.join();
    std::lock_guard lock(mutex_);
    return output_;
  }

 private:
  static constexpr int kRunning = -1000;
  pid_t pid_ = -1;
  int exitCode_ = kRunning;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string output_;
  bool ended_ = false;
};

enum class From { SendLine, ServerReceipt };
struct KillPoint {
  From from;
  int ms;
};

std::string Name(const KillPoint& p) {
  return std::string(p.from == From::SendLine ? "log line" : "server receipt") + " + " +
         std::to_string(p.ms) + " ms";
}

// A data folder of its own for one run.
class Folder {
 public:
  Folder() {
    char pattern[] = "/tmp/zuvo-kill-XXXXXX";
    dir = mkdtemp(pattern);
  }
  ~Folder() { std::filesystem::remove_all(dir); }
  std::string Db() const { return (dir / "prefs.db").string(); }
  std::filesystem::path dir;
};

void Seed(const std::string& db, const std::string& lesson) {
  engine::Preferences prefs;
  ASSERT_TRUE(prefs.Open(db));
  prefs.SetString("手机号", kPhone);
  prefs.SetString("登录令牌", kToken);
  prefs.SetString("本地存的最新版本号", "2026.01.01");
  prefs.SetString("是否首次安装_bool", "False");
  prefs.SetString("每节课学几个字", "3");
  prefs.SetString("我所知道的最近一次提交时间", "2026-03-01 08:00:00");
  prefs.SetString("本节课已学字", lesson);
  prefs.Close();
}

struct Stored {
  std::string lesson;                // 本节课已学字
  std::vector<Fields> reports;       // the waiting finishOnceStudy entries, oldest first
  bool tokenInOutbox = false;
};

Stored ReadStore(const std::string& db) {
  Stored s;
  engine::Preferences prefs;
  if (!prefs.Open(db)) return s;
  s.lesson = prefs.GetString("本节课已学字");
  const std::string outbox = prefs.GetString("待重发的上传");
  s.tokenInOutbox = outbox.find(kToken) != std::string::npos;
  nlohmann::json doc = nlohmann::json::parse(outbox, nullptr, false);
  if (doc.is_array()) {
    for (const auto& e : doc) {
      if (!e.is_object() || e.value("action", "") != "finishOnceStudy") continue;
      Fields f;
      for (const auto& pair : e["fields"]) f.emplace_back(pair[0], pair[1]);
      s.reports.push_back(std::move(f));
    }
  }
  prefs.Close();
  return s;
}

std::vector<std::string> Args(const Folder& folder, const zuvotest::ActionServer& server,
                              bool quitAfterSync) {
  std::vector<std::string> a = {ZUVO_EXE,  "--headless", "--server", server.BaseUrl(),
                                "--data",  folder.dir.string(), "--scene", "00Load"};
  if (quitAfterSync) {
    // Ends once the waiting uploads were sent (at the latest after the script's quit).
    a.push_back("--exit-after-log");
    a.push_back("[ServerOutbox] retry done");
    a.push_back("--script");
    a.push_back(ZUVO_SOURCE_DIR "/tests/fixtures/outbox-resend.script");
  } else {
    a.push_back("--frames");  // runs until it is killed
    a.push_back("1000000");
  }
  return a;
}

// Waits (wall time) until the server holds `count` lesson reports, while the child runs.
bool WaitForReports(const zuvotest::ActionServer& server, Child& child, size_t count,
                    double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end && !child.Ended()) {
    if (server.RequestsOf("finishOnceStudy").size() >= count) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

// One lesson end killed at `point`: returns the fields of the report on disk after the kill and
// of what the server received before it (if anything).
struct Killed {
  std::string failure;
  Stored stored;
  std::vector<Fields> received;
};

Killed KillDuringTheSend(const Folder& folder, From from, int ms) {
  Killed k;
  zuvotest::ActionServer holding;
  holding.AddAccount(kPhone, kToken);
  holding.SetMode("finishOnceStudy", zuvotest::ActionServer::Mode::Timeout);
  {
    Child child(Args(folder, holding, false));
    const size_t before = holding.RequestsOf("finishOnceStudy").size();
    const bool seen = from == From::SendLine ? child.WaitFor(kSendLine, 60)
                                             : WaitForReports(holding, child, before + 1, 60);
    if (!seen) {
      child.Kill();
      k.failure = "the send never came:\n" + child.Output();
      return k;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    child.Kill();
  }
  for (const auto& r : holding.RequestsOf("finishOnceStudy")) k.received.push_back(r.form);
  holding.Loopback().WakeSleepers();
  k.stored = ReadStore(folder.Db());
  return k;
}

// A normal launch: the lesson reports the server received from it.
std::vector<zuvotest::RecordedRequest> NormalLaunch(const Folder& folder, std::string* output) {
  zuvotest::ActionServer server;
  server.AddAccount(kPhone, kToken);
  Child child(Args(folder, server, true));
  const int code = child.Wait();
  *output = "exit " + std::to_string(code) + "\n" + child.Output();
  return server.RequestsOf("finishOnceStudy");
}

TEST(OutboxKillRunTest, AKillAtAnyMomentOfTheSendLeavesExactlyOneReportForTheNextLaunch) {
  std::vector<KillPoint> points;
  for (int ms : {0, 1, 2, 3, 5, 8, 12, 20, 35, 60}) points.push_back({From::SendLine, ms});
  for (int ms : {0, 1, 2, 5, 10, 25, 50, 100, 250, 500})
    points.push_back({From::ServerReceipt, ms});
  ASSERT_EQ(points.size(), 20u);
  struct Result {
    std::string failures;
  };
  std::vector<Result> results(points.size());
  // Four at a time: each run has its own folder and servers.
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < points.size();) {
      const KillPoint& p = points[i];
      std::string& out = results[i].failures;
      auto fail = [&](const std::string& why) { out += Name(p) + ": " + why + "\n"; };
      Folder folder;
      Seed(folder.Db(), "天地人");
      Killed k = KillDuringTheSend(folder, p.from, p.ms);
      if (!k.failure.empty()) {
        fail(k.failure);
        continue;
      }
      if (k.stored.reports.size() != 1u) {
        fail("the report is not on disk after the kill (" +
             std::to_string(k.stored.reports.size()) + " waiting)");
        continue;
      }
      if (!k.stored.lesson.empty()) fail("the lesson is still full on disk");
      if (k.stored.tokenInOutbox) fail("the outbox holds the token");
      const Fields& report = k.stored.reports[0];
      for (const Fields& got : k.received)
        if (got != report) fail("the server got other fields than those stored");
      std::string output;
      const auto sent = NormalLaunch(folder, &output);
      if (sent.size() != 1u) {
        fail("the next launch sent " + std::to_string(sent.size()) + " reports\n" + output);
        continue;
      }
      if (sent[0].form != report) fail("the next launch sent other fields\n" + output);
      if (sent[0].Header("Authorization") != std::string("Bearer ") + kToken)
        fail("the re-send lacks the account's token");
      if (!ReadStore(folder.Db()).reports.empty()) fail("the report still waits after it went");
    }
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) workers.emplace_back(worker);
  for (auto& w : workers) w.join();
  for (size_t i = 0; i < points.size(); ++i)
    EXPECT_EQ(results[i].failures, "") << Name(points[i]);
}

// By hand: scripts/kill-loop.sh [RUNS]. One data folder; each run seeds a new lesson (unless the
// last one is still waiting to end), kills zuvo at a random moment after the send line (0 to
// 300 ms, or at the server's receipt plus 0 to 300 ms), then launches it normally.
TEST(OutboxKillRunTest, DISABLED_KillLoop) {
  const char* env = std::getenv("ZUVO_KILL_RUNS");
  const int runs = env ? std::atoi(env) : 300;
  const char16_t* pool = u"天地人你我他山水火木土日月石田禾大小多少上下左右口耳目手足站坐";
  std::mt19937 random(20261229u);
  Folder folder;
  std::set<std::string> seeded, received;
  int killedBeforeReceipt = 0, killedAfterReceipt = 0, lessonsEndedAgain = 0, resent = 0;
  auto learnedOf = [](const Fields& f) {
    for (const auto& [k, v] : f)
      if (k == "learnedWords") return v;
    return std::string();
  };
  const auto start = Clock::now();
  for (int run = 0; run < runs; ++run) {
    Stored before = ReadStore(folder.Db());
    if (before.lesson.empty()) {
      // Three characters that name the run: the report's "learnedWords" tells the runs apart.
      std::u16string lesson;
      for (int d : {run / 900 % 30, run / 30 % 30, run % 30}) lesson += pool[d];
      std::string utf8;
      for (char16_t c : lesson) {
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
      }
      Seed(folder.Db(), utf8);
      seeded.insert(utf8);
    } else {
      ++lessonsEndedAgain;
    }
    const From from = random() % 2 ? From::SendLine : From::ServerReceipt;
    Killed k = KillDuringTheSend(folder, from, static_cast<int>(random() % 301));
    ASSERT_EQ(k.failure, "") << "run " << run;
    (k.received.empty() ? killedBeforeReceipt : killedAfterReceipt)++;
    for (const Fields& f : k.received) received.insert(learnedOf(f));
    std::string output;
    for (const auto& r : NormalLaunch(folder, &output)) {
      received.insert(learnedOf(r.form));
      ++resent;
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  size_t lost = 0;
  for (const std::string& lesson : seeded) {
    bool found = false;
    for (const std::string& r : received) found |= r.find("：" + lesson + "|") != std::string::npos;
    if (!found) ++lost;
  }
  std::printf(
      "kill loop: %d runs in %.0f s, %zu lessons, %d killed before the server had the report, %d "
      "after, %d lessons ended again after a kill, %d reports re-sent by the next launch, %zu "
      "lost\n",
      runs, seconds, seeded.size(), killedBeforeReceipt, killedAfterReceipt, lessonsEndedAgain,
      resent, lost);
  EXPECT_EQ(lost, 0u);
}

}  // namespace
