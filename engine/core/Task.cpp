/*
 * Runs coroutines as tasks that take turns. Start makes a shared state that owns the root frame
 * and runs it to its first wait; the awaiter then calls BeginWait, which stamps the wait and files
 * an entry through Track, and stores the frame to resume. Step collects the entries that may be
 * due, asks Ready, and either resumes the task or files it again. A return, an exception or a stop
 * ends in Destroy, which frees the frames and marks the state done; Sweep later drops it from the
 * list.
 */
#include "engine/core/Task.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/DispatchScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
thread_local TaskState* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-6;  // sums of frame steps land a hair under the mark

std::string Describe(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

// A nested frame hands control straight to the frame awaiting it, without growing the stack. A
// root frame has no continuation, so control returns to the resume() call in Resume; the frame
// stays suspended at its end, which lets done() and the stored exception still be read.
std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (auto next = h.promise().continuation) return next;
  return std::noop_coroutine();
}

Task& Task::operator=(Task&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

// The child takes over the parent's state, so a wait inside it is recorded for the whole task and
// resumePoint becomes the child's frame. Returning the handle starts the child at once, in the
// same step.
std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
  handle_.promise().state = parent.promise().state;
  handle_.promise().continuation = parent;
  return handle_;
}

void Task::await_resume() {
  if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

TaskState::~TaskState() {
  if (root) root.destroy();
}

const std::string& TaskHandle::Name() const {
  static const std::string empty;
  return state_ ? state_->name : empty;
}

void TaskHandle::await_suspend(Task::Handle h) noexcept {
  TaskState* s = h.promise().state;
  s->waitTask = state_;
  s->scheduler->BeginWait(*s, WaitKind::Task, 0);
  s->resumePoint = h;
}

void WaitAwaiter::await_suspend(Task::Handle h) noexcept {
  TaskState* s = h.promise().state;
  if (kind == WaitKind::Condition) s->condition = std::move(condition);
  s->scheduler->BeginWait(*s, kind, seconds);
  s->resumePoint = h;
}

void AsyncAwaiter::await_suspend(Task::Handle h) noexcept {
  TaskState* s = h.promise().state;
  s->waitAsync = op;
  s->scheduler->BeginWait(*s, WaitKind::Async, 0);
  s->resumePoint = h;
}

void TaskScheduler::BeginWait(TaskState& s, WaitKind kind, double seconds) {
  s.wait = kind;
  s.waitFrame = frame_;
  s.waitAtEndOfFrame = inEndOfFrame_;
  if (kind == WaitKind::ScaledUntil) s.until = time_ + seconds;
  if (kind == WaitKind::UnscaledUntil) s.until = unscaledTime_ + seconds;
  // Entries filed for earlier waits carry a lower number, so Step drops them. It must change
  // before Track copies it into the new entry.
  ++s.waitNumber;
  Track(s);
}

void TaskScheduler::Track(TaskState& s) {
  Entry e{s.until, s.sequence, s.waitNumber, s.self};
  WaitKind where = s.wait;
  // A timed wait that is already over (a zero wait) is asked next frame like a frame wait.
  if ((where == WaitKind::ScaledUntil && s.until <= time_ + kTimeEpsilon) ||
      (where == WaitKind::UnscaledUntil && s.until <= unscaledTime_ + kTimeEpsilon))
    where = WaitKind::NextFrame;
  switch (where) {
    case WaitKind::ScaledUntil:
      scaledTimers_.push_back(std::move(e));
      std::push_heap(scaledTimers_.begin(), scaledTimers_.end(), Later);
      break;
    case WaitKind::UnscaledUntil:
      unscaledTimers_.push_back(std::move(e));
      std::push_heap(unscaledTimers_.begin(), unscaledTimers_.end(), Later);
      break;
    case WaitKind::EndOfFrame:
      endOfFrame_.push_back(std::move(e));
      break;
    default:
      polled_.push_back(std::move(e));
      break;
  }
}

TaskState* TaskScheduler::Current() {
  return g_current;
}

TaskHandle TaskScheduler::Start(Component* owner, Task task, std::string name,
                                std::source_location where) {
  if (!task.Valid()) return {};
  auto state = std::make_shared<TaskState>();
  state->root = task.Release();
  state->root.promise().state = state.get();
  state->resumePoint = state->root;
  state->owner.Reset(owner);
  state->name = name.empty() ? std::string(where.function_name()) : std::move(name);
  state->where = where;
  state->sequence = nextSequence_++;
  // Must be set before Resume: the first wait copies self into its entry, and Step couldn't reach
  // the task through an empty one.
  state->self = state;
  state->scheduler = this;
  tasks_.push_back(state);
  if (owner) {
    if (!owner->tasks_) owner->tasks_ = std::make_unique<std::vector<std::weak_ptr<TaskState>>>();
    std::erase_if(*owner->tasks_, [](const std::weak_ptr<TaskState>& w) {
      auto s = w.lock();
      return !s || s->done;
    });
    owner->tasks_->push_back(state);
  }
  // Runs the body up to its first wait before returning, so the handle may already be done.
  Resume(state);
  return TaskHandle(state);
}

void TaskScheduler::Resume(const std::shared_ptr<TaskState>& s) {
  s->wait = WaitKind::None;
  s->condition = nullptr;
  s->waitTask.reset();
  s->waitAsync.reset();
  // A running task can start another, which resumes inside this call, so the outer one is put back
  // afterwards.
  TaskState* previous = g_current;
  g_current = s.get();
  s->running = true;
  {
    // The task runs for its owner: DestroyImmediate of the owner waits until it suspends.
    Component* owner = s->owner.Get();
    GameObject* object = owner ? owner->gameObject() : nullptr;
    if (world_) {
      DispatchScope scope(*world_, object, owner);
      s->resumePoint.resume();
    } else {
      DispatchScope scope(object, owner);
      s->resumePoint.resume();
    }
  }
  s->running = false;
  g_current = previous;
  // Tested before the stop request: a task asked to stop while running that still reaches its end
  // counts as finished or failed.
  if (s->root.done()) {
    Finish(s);
  } else if (s->stopRequested) {
    s->outcome = TaskOutcome::Stopped;
    Destroy(*s);
  }
}

void TaskScheduler::Finish(const std::shared_ptr<TaskState>& s) {
  // Copied out first, since Destroy frees the promise that holds it.
  std::exception_ptr error = s->root.promise().exception;
  s->outcome = error ? TaskOutcome::Failed : TaskOutcome::Finished;
  Destroy(*s);
  if (!error) return;
  TaskFailure failure;
  failure.taskName = s->name;
  failure.file = s->where.file_name();
  failure.line = static_cast<int>(s->where.line());
  failure.function = s->where.function_name();
  failure.message = Describe(error);
  failure.exception = error;
  Log::Exception("[Task] " + failure.taskName + " threw: " + failure.message,
                 "task " + failure.taskName + " started at " + failure.file + ":" +
                     std::to_string(failure.line) + " (" + failure.function + ")");
  if (failureHook_) {
    try {
      failureHook_(failure);
    } catch (...) {
      Log::Error("[Task] failure hook threw");
    }
  }
  // A copy, so a listener may add or remove listeners during the loop; the change counts from the
  // next failure.
  auto listeners = failureListeners_;
  for (auto& [id, listener] : listeners) {
    if (!listener) continue;
    try {
      listener(failure);
    } catch (...) {
      Log::Error("[Task] failure listener threw");
    }
  }
}

int TaskScheduler::AddFailureListener(FailureHook listener) {
  int id = nextFailureListener_++;
  failureListeners_.emplace_back(id, std::move(listener));
  return id;
}

void TaskScheduler::RemoveFailureListener(int id) {
  std::erase_if(failureListeners_, [id](auto& p) { return p.first == id; });
}

void TaskScheduler::Destroy(TaskState& s) {
  if (!s.done) ++finished_;
  s.done = true;
  s.condition = nullptr;
  s.waitTask.reset();
  s.waitAsync.reset();
  if (s.root) {
    auto root = s.root;
    // Cleared before destroy() because that runs the destructors of the frame's locals, which may
    // reach this state again. A nested Task held in the frame is destroyed along with it.
    s.root = nullptr;
    root.destroy();
  }
}

void TaskScheduler::Stop(const std::shared_ptr<TaskState>& s) {
  if (!s || s->done) return;
  if (s->running) {
    s->stopRequested = true;  // it is on the call stack; destroyed once it suspends
    return;
  }
  s->outcome = TaskOutcome::Stopped;
  Destroy(*s);
}

void TaskScheduler::StopAllOf(Component* owner) {
  if (!owner || !owner->HasTasks()) return;
  // Taken out first: Stop destroys frames, and code run by that could change the owner's list
  // during the walk.
  auto list = std::move(*owner->tasks_);
  owner->tasks_->clear();
  for (auto& w : list) {
    if (auto s = w.lock()) Stop(s);
  }
}

bool TaskScheduler::Ready(const TaskState& s, int64_t frame, double time, double unscaled,
                          bool endOfFrame) const {
  if (s.wait == WaitKind::EndOfFrame) {
    // Begun in frame 5 before the end-of-frame pass, the wait is over in that pass of frame 5;
    // begun during the pass, it holds until frame 6.
    return endOfFrame && (s.waitFrame < frame || !s.waitAtEndOfFrame);
  }
  // For the other kinds, a wait begun in this frame is never ready, which makes even a zero wait
  // yield.
  if (endOfFrame || s.waitFrame >= frame) return false;
  switch (s.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledUntil:
      return time + kTimeEpsilon >= s.until;
    case WaitKind::UnscaledUntil:
      return unscaled + kTimeEpsilon >= s.until;
    case WaitKind::Condition:
      return !s.condition || s.condition();
    case WaitKind::Task:
      return !s.waitTask || s.waitTask->done;
    case WaitKind::Async:
      return !s.waitAsync || s.waitAsync->IsDone();
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

void TaskScheduler::Step(int64_t frame, double time, double unscaled, bool endOfFrame) {
  SetClock(frame, time, unscaled);
  bool outer = !stepping_;
  stepping_ = true;
  inEndOfFrame_ = endOfFrame;
  // The candidates of this pass, taken out first: waits begun while it runs wait for the next.
  std::vector<Entry> due = std::move(due_);
  due.clear();
  if (endOfFrame) {
    due.swap(endOfFrame_);
  } else {
    due.swap(polled_);
    auto take = [&](std::vector<Entry>& heap, double now) {
      // The heap's front has the earliest end, so the loop stops at the first timer still pending
      // and leaves the rest untouched.
      while (!heap.empty() && heap.front().until <= now + kTimeEpsilon) {
        std::pop_heap(heap.begin(), heap.end(), Later);
        due.push_back(std::move(heap.back()));
        heap.pop_back();
      }
    };
    take(scaledTimers_, time);
    take(unscaledTimers_, unscaled);
  }
  // The entries come from several lists and heaps; sorting by sequence restores start order.
  std::sort(due.begin(), due.end(),
            [](const Entry& a, const Entry& b) { return a.sequence < b.sequence; });
  for (Entry& e : due) {
    std::shared_ptr<TaskState> s = e.state.lock();
    // Stopped, finished, or resumed since (a nested step): the entry is for a wait that is over.
    if (!s || s->done || s->running || s->waitNumber != e.waitNumber) continue;
    if (s->owner.IsDestroyed()) {
      Stop(s);
      continue;
    }
    bool ready = false;
    try {
      ready = Ready(*s, frame, time, unscaled, endOfFrame);
    } catch (...) {
      // A wait condition that throws fails the task like any other exception in it.
      s->root.promise().exception = std::current_exception();
      // Finish reads the error from the root promise, so it is stored there even when a nested
      // frame is the one waiting. The frames are destroyed without being resumed.
      Finish(s);
      continue;
    }
    if (ready)
      Resume(s);
    else
      Track(*s);  // asked again next time (a wait begun this frame, a condition not yet true)
  }
  due.clear();
  if (due_.capacity() < due.capacity()) due_ = std::move(due);
  inEndOfFrame_ = false;
  if (outer) {
    stepping_ = false;
    Sweep();
  }
}

// With 100 tasks listed, 24 done ones stay and the 25th triggers the sweep; 64 done are enough at
// any size.
void TaskScheduler::Sweep() {
  // Done tasks leave the list in batches, so a frame doesn't walk every task to drop one.
  if (finished_ == 0 || (finished_ < 64 && finished_ * 4 < tasks_.size())) return;
  std::erase_if(tasks_, [](const std::shared_ptr<TaskState>& s) { return s->done; });
  finished_ = 0;
}

size_t TaskScheduler::RunningCount() const {
  return std::count_if(tasks_.begin(), tasks_.end(), [](auto& s) { return !s->done; });
}

}  // namespace engine
