/*
 * Runs file jobs on one background thread and hands their outcomes back through a queue shared
 * under one mutex. Write appends a job and wakes Work, which takes jobs by index, runs them
 * unlocked and marks them finished in place. Deliver, called from the Update hook or from Flush,
 * pops finished jobs off the front and runs their callbacks in queue order. The destructor stops
 * and joins the thread before the queue and the mutex go.
 */
#include "engine/core/FileWorker.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"

namespace engine {

FileWorker& FileWorker::For(Engine& engine) {
  FileWorker& worker = engine.Local<FileWorker>();
  // A null engine_ marks a worker that Local has just made, so the Update hook is added once per
  // engine.
  if (!worker.engine_) worker.Attach(engine);
  return worker;
}

void FileWorker::Attach(Engine& engine) {
  engine_ = &engine;
  hook_ = engine.AddHook(Phase::Update, [this] { Deliver(false); });
}

FileWorker::~FileWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();  // the queue is written first: no file is dropped
  for (const Job& job : jobs_)
    if (job.finished && !job.outcome.ok)
      Log::Error("[FileWorker] " + job.outcome.error);
  if (Engine::IsAlive(engine_)) engine_->RemoveHook(hook_);
}

void FileWorker::Write(std::filesystem::path file, Make make, Done done) {
  {
    std::lock_guard lock(mutex_);
    Job job;
    job.file = std::move(file);
    job.make = std::move(make);
    job.done = std::move(done);
    job.frame = Engine::IsAlive(engine_) ? engine_->Time().FrameCount() : 0;
    jobs_.push_back(std::move(job));
    // The thread starts with the first job, so an engine that writes no files never has one.
    if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
}

void FileWorker::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || next_ < jobs_.size(); });
    if (next_ >= jobs_.size()) return;  // stopping with nothing left to write
    // References into a deque outlive pushes at the back and pops of other jobs at the front.
    Job& job = jobs_[next_++];
    Make make = std::move(job.make);
    const std::filesystem::path file = job.file;
    // The mutex is free while the file is made and written, so Write and Pending don't wait for
    // the disk.
    lock.unlock();
    Outcome outcome;
    outcome.file = file;
    try {
      std::string error;
      const std::string bytes = make ? make(error) : std::string();
      if (bytes.empty())
        outcome.error = file.string() + ": " + (error.empty() ? "nothing to write" : error);
      else
        outcome.ok = WriteFileAtomically(file, bytes, outcome.error);
    } catch (const std::exception& e) {
      outcome.error = file.string() + ": " + e.what();
    } catch (...) {
      outcome.error = file.string() + ": unknown failure";
    }
    lock.lock();
    job.outcome = std::move(outcome);
    job.finished = true;
    finished_.notify_all();
  }
}

void FileWorker::Deliver(bool all) {
  std::vector<Job> ready;
  {
    std::unique_lock lock(mutex_);
    const int64_t frame = Engine::IsAlive(engine_) ? engine_->Time().FrameCount() : 0;
    // The jobs this delivery is for: all, or those queued in an earlier frame.
    auto due = [&] {
      // Counts a prefix of the queue. With jobs queued in frames 4, 4 and 5, a delivery in frame 5
      // gets 2.
      size_t n = 0;
      while (n < jobs_.size() && (all || jobs_[n].frame < frame)) ++n;
      return n;
    };
    size_t count = due();
    if (all || framesWait_)
      finished_.wait(lock, [&] {
        count = due();
        for (size_t i = 0; i < count; ++i)
          if (!jobs_[i].finished) return false;
        return true;
      });
    // Stops at the first unfinished job even if later ones were due, which keeps callbacks in
    // queue order.
    while (!jobs_.empty() && ready.size() < count && jobs_.front().finished) {
      ready.push_back(std::move(jobs_.front()));
      jobs_.pop_front();
      // Indices shift down with each pop: with three jobs and two of them started, next_ goes from
      // 2 to 0 once both are popped.
      --next_;
    }
  }
  // Callbacks run after the lock is released, so one may queue another Write without deadlocking.
  for (Job& job : ready) {
    if (!job.done) {
      if (!job.outcome.ok) Log::Error("[FileWorker] " + job.outcome.error);
      continue;
    }
    try {
      job.done(job.outcome);
    } catch (const std::exception& e) {
      Log::Error(std::string("[FileWorker] a write's completion failed: ") + e.what());
    } catch (...) {
      Log::Error("[FileWorker] a write's completion failed");
    }
  }
}

void FileWorker::Flush() {
  Deliver(true);
}

int FileWorker::Pending() const {
  std::lock_guard lock(mutex_);
  return int(jobs_.size());
}

}  // namespace engine
