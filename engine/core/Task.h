#pragma once
// Cooperative tasks as C++20 coroutines. A function returning `Task` may co_await:
//   NextFrame()            resumes in the next frame's task phase (after Update)
//   EndOfFrame()           resumes at the end of this frame (next frame if already past it)
//   Seconds(s)             scaled time; never completes while the time scale is 0
//   SecondsRealtime(s)     unscaled time
//   Until(pred) / While(pred)   checked once a frame
//   another Task           runs it nested, to its end; its exception propagates to the awaiter
//   a TaskHandle           waits until that separately started task has ended; the co_await
//                          gives its TaskOutcome (finished, failed or stopped)
//   an AsyncOperationPtr   waits until it is done
// Any wait resumes at the earliest in the frame after it began, so a zero wait still yields.
// Tasks are started through Component::StartCoroutine and stepped by the TaskScheduler.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
struct TaskState;

class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    TaskState* state = nullptr;            // the task this frame runs in
    std::coroutine_handle<> continuation;  // the awaiting frame, when nested
    std::exception_ptr exception;
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Task& operator=(Task&& o) noexcept;
  Task(const Task&) = delete;
  ~Task();

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

  // Nested await: run the child inside the same task.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  Handle handle_;
};

enum class WaitKind {
  None,
  NextFrame,
  EndOfFrame,
  ScaledUntil,
  UnscaledUntil,
  Condition,
  Task,
  Async
};

// How a started task ended: ran to its end, threw, or was stopped (by StopCoroutine, its owner
// going inactive or being destroyed) before its end.
enum class TaskOutcome { Running, Finished, Failed, Stopped };

// The running state of one started task (its root frame and what it waits for).
struct TaskState {
  Task::Handle root;
  std::coroutine_handle<> resumePoint;  // innermost frame to resume
  Ref<Component> owner;
  std::string name;
  std::source_location where;
  WaitKind wait = WaitKind::None;
  double until = 0;
  int64_t waitFrame = 0;  // frame in which the wait began
  std::function<bool()> condition;
  std::shared_ptr<TaskState> waitTask;
  AsyncOperationPtr waitAsync;
  bool running = false;
  bool done = false;
  bool stopRequested = false;
  TaskOutcome outcome = TaskOutcome::Running;
  bool waitAtEndOfFrame = false;  // the wait began during the end-of-frame pass
  uint64_t sequence = 0;
  uint64_t waitNumber = 0;  // counts the waits begun; a scheduler entry names the one it is for
  std::weak_ptr<TaskState> self;
  class TaskScheduler* scheduler = nullptr;

  ~TaskState();
};

// A started task, for stopping it or waiting on it. Empty when the start failed.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<TaskState> s) : state_(std::move(s)) {}
  bool Valid() const { return state_ != nullptr; }
  bool IsRunning() const { return state_ && !state_->done; }
  TaskOutcome Outcome() const { return state_ ? state_->outcome : TaskOutcome::Stopped; }
  const std::string& Name() const;
  const std::shared_ptr<TaskState>& State() const { return state_; }
  explicit operator bool() const { return Valid(); }
  bool operator==(const TaskHandle& o) const { return state_ == o.state_; }

  bool await_ready() const noexcept { return !state_ || state_->done; }
  void await_suspend(Task::Handle h) noexcept;
  TaskOutcome await_resume() const noexcept { return Outcome(); }

 private:
  std::shared_ptr<TaskState> state_;
};

// ---- awaitables ----
struct WaitAwaiter {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition = {};
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) noexcept;
  void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() {
  return {WaitKind::NextFrame, 0, {}};
}
inline WaitAwaiter EndOfFrame() {
  return {WaitKind::EndOfFrame, 0, {}};
}
inline WaitAwaiter Seconds(double s) {
  return {WaitKind::ScaledUntil, s, {}};
}
inline WaitAwaiter SecondsRealtime(double s) {
  return {WaitKind::UnscaledUntil, s, {}};
}
inline WaitAwaiter Until(std::function<bool()> pred) {
  return {WaitKind::Condition, 0, std::move(pred)};
}
inline WaitAwaiter While(std::function<bool()> pred) {
  return {WaitKind::Condition, 0, [p = std::move(pred)] { return !p(); }};
}

struct AsyncAwaiter {
  AsyncOperationPtr op;
  bool await_ready() const noexcept { return !op || op->IsDone(); }
  void await_suspend(Task::Handle h) noexcept;
  void await_resume() const noexcept {}
};
inline AsyncAwaiter operator co_await(AsyncOperationPtr op) {
  return {std::move(op)};
}

// A failure that escaped a task: who started it and what it threw.
struct TaskFailure {
  std::string taskName;
  std::string file;
  int line = 0;
  std::string function;
  std::string message;
  std::exception_ptr exception;
};

// Steps every started task once per frame, in start order. Owned by the Engine.
class TaskScheduler {
 public:
  using FailureHook = std::function<void(const TaskFailure&)>;

  TaskHandle Start(Component* owner, Task task, std::string name, std::source_location where);
  void Stop(const std::shared_ptr<TaskState>& state);
  void StopAllOf(Component* owner);

  // Resumes the tasks whose wait is over, in start order. `endOfFrame` selects the EndOfFrame
  // waiters. Its cost follows the tasks that are due: timed waits sit in heaps by their end,
  // end-of-frame waits in a list of their own, and only waits that must be asked every frame
  // (next frame, conditions, other tasks, operations) are looked at every frame.
  void Step(int64_t frame, double time, double unscaledTime, bool endOfFrame);
  size_t Count() const { return tasks_.size() - finished_; }
  size_t RunningCount() const;

  // Called for every exception that escapes a task (after it is logged).
  void SetFailureHook(FailureHook hook) { failureHook_ = std::move(hook); }
  // Further listeners of every failure (crash capture), after the hook. Returns an id.
  int AddFailureListener(FailureHook listener);
  void RemoveFailureListener(int id);

  // The task whose frame is executing now, if any (for launch trackers and error reports).
  static TaskState* Current();

  // Frame/time snapshot used by awaiters to stamp their waits; the Engine sets it every frame.
  void SetClock(int64_t frame, double time, double unscaledTime) {
    frame_ = frame;
    time_ = time;
    unscaledTime_ = unscaledTime;
  }
  void BeginWait(TaskState& state, WaitKind kind, double seconds);

 private:
  void Resume(const std::shared_ptr<TaskState>& state);
  bool Ready(const TaskState& s, int64_t frame, double time, double unscaledTime,
             bool endOfFrame) const;
  void Finish(const std::shared_ptr<TaskState>& state);
  void Destroy(TaskState& state);

  // One begun wait of a task: where the scheduler looks for it.
  struct Entry {
    double until;
    uint64_t sequence;
    uint64_t waitNumber;
    std::weak_ptr<TaskState> state;
  };
  static bool Later(const Entry& a, const Entry& b) {
    return a.until > b.until || (a.until == b.until && a.sequence > b.sequence);
  }
  void Track(TaskState& state);
  void Sweep();

  std::vector<std::shared_ptr<TaskState>> tasks_;
  size_t finished_ = 0;                               // done tasks still in tasks_
  std::vector<Entry> scaledTimers_, unscaledTimers_;  // min-heaps by end time
  std::vector<Entry> polled_, endOfFrame_;
  std::vector<Entry> due_;  // reused by Step
  FailureHook failureHook_;
  std::vector<std::pair<int, FailureHook>> failureListeners_;
  int nextFailureListener_ = 1;
  int64_t frame_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  bool inEndOfFrame_ = false;
  uint64_t nextSequence_ = 1;
  bool stepping_ = false;
  class World* world_ = nullptr;  // the engine's, for the dispatch a task step runs in

  friend class Engine;
};

}  // namespace engine
