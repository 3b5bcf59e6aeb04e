#pragma once
// Files made and written off the main thread: one worker thread per engine runs each job's
// `make` (encoding a picture, say), writes the bytes with WriteFileAtomically and hands the
// outcome back to the main thread, where `done` runs inside a later frame (the Update hooks).
// So a frame that asks for a file pays for copying what the job needs, never for encoding or
// the disk.
//
// Jobs run in the order queued. `make` runs on the worker and touches no engine state: it gets
// what it needs by value (a bitmap nobody else draws into, a path). `done` runs on the main
// thread; whatever it reaches through its captures it tests first (hold a Ref, not a pointer).
//
// With a clock stepped by hand (tests, headless runs) the frame after the one that queued a job
// waits for it, so its `done` runs in the same frame on every run (the wait is not main-thread
// CPU). A window's frames never wait (SetFramesWaitForWrites(false)): `done` runs in the first
// frame after the file is on the disk. Flush() writes everything queued and runs the outcomes
// now (a display that goes, a run that ends). An engine that goes finishes the queued writes;
// an outcome it could no longer deliver is logged when it is a failure.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class Engine;

class FileWorker {
 public:
  struct Outcome {
    std::filesystem::path file;
    bool ok = false;
    std::string error;  // names the file and the failing step when !ok
  };
  // The file's bytes; empty with `error` set when they cannot be made (nothing is written).
  using Make = std::function<std::string(std::string& error)>;
  using Done = std::function<void(const Outcome&)>;

  static FileWorker& For(Engine& engine);

  FileWorker() = default;
  ~FileWorker();
  FileWorker(const FileWorker&) = delete;
  FileWorker& operator=(const FileWorker&) = delete;

  void Write(std::filesystem::path file, Make make, Done done);
  // Waits until every queued job is written, then runs their outcomes in order.
  void Flush();
  // Jobs whose outcome has not run yet.
  int Pending() const;
  void SetFramesWaitForWrites(bool wait) { framesWait_ = wait; }

 private:
  struct Job {
    std::filesystem::path file;
    Make make;
    Done done;
    int64_t frame = 0;  // the frame that queued it
    bool finished = false;
    Outcome outcome;
  };
  void Attach(Engine& engine);
  void Work();
  void Deliver(bool all);

  Engine* engine_ = nullptr;
  int hook_ = 0;
  bool framesWait_ = true;
  mutable std::mutex mutex_;
  std::condition_variable wake_;      // the worker: a job came, or stop
  std::condition_variable finished_;  // the main thread: a job finished
  std::deque<Job> jobs_;              // in order; the worker takes the first unfinished one
  size_t next_ = 0;                   // index of the first job the worker has not started
  bool stop_ = false;
  bool delivering_ = false;
  std::thread thread_;
};

}  // namespace engine
