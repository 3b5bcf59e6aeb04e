#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/core/DispatchScope.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Live engines, oldest first; the last is current. Main thread only, like the engines.
std::vector<Engine*>& Live() {
  static auto* live = new std::vector<Engine*>();  // never destroyed: engines may outlive statics
  return *live;
}
}  // namespace

Engine::Engine() : world_(std::make_unique<engine::World>(tasks_)) {
  tasks_.world_ = world_.get();
  Live().push_back(this);
  scenes_ = std::make_unique<engine::SceneManager>(*this);
}

Engine::~Engine() {
  // This engine is current while it goes, whichever engine was made last: its hooks reach it.
  auto& live = Live();
  std::erase(live, this);
  live.push_back(this);
  // Scene contents go first, with their hooks, while the whole engine still exists: a hook may
  // still reach the world, the scene manager or the tasks (but loads no scene).
  scenes_->Shutdown();
  world_->UnloadAll();
  auto hooks = std::move(shutdownHooks_);
  shutdownHooks_.clear();
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
    if (!it->second) continue;
    try {
      it->second();
    } catch (...) {
      Log::Error("[Engine] a shutdown hook threw");
    }
  }
  tasks_.world_ = nullptr;
  world_.reset();
  scenes_.reset();
  DestroyLocals();
  std::erase(live, this);
}

void Engine::DestroyLocals() {
  localsClosed_ = true;
  // Newest first, one at a time: a state going may still reach an older one (FindLocal), never
  // one already gone.
  while (!localOrder_.empty()) {
    const size_t slot = localOrder_.back();
    localOrder_.pop_back();
    std::shared_ptr<void> going = std::move(locals_[slot]);
    going.reset();
  }
  locals_.clear();
}

void Engine::LocalAfterTeardown() {
  Log::Error("[Engine] per-engine state asked for after the engine's teardown began");
  throw std::logic_error("per-engine state asked for after teardown");
}

Engine& Engine::Current() {
  auto& live = Live();
  if (live.empty()) {
    Log::Error("[Engine] no engine exists: make one before touching the scene graph");
    throw std::logic_error("no engine exists");
  }
  return *live.back();
}

bool Engine::HasCurrent() {
  return !Live().empty();
}

bool Engine::IsAlive(const Engine* engine) {
  auto& live = Live();
  return engine && std::find(live.begin(), live.end(), engine) != live.end();
}

size_t Engine::NextLocalSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

int Engine::AddHook(Phase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Engine::RemoveHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;  // cleared, not erased: a hook may remove itself
}

int Engine::AddShutdownHook(std::function<void()> hook) {
  int id = nextHookId_++;
  shutdownHooks_.emplace_back(id, std::move(hook));
  return id;
}

void Engine::RemoveShutdownHook(int id) {
  for (auto& [i, fn] : shutdownHooks_)
    if (i == id) fn = nullptr;
}

void Engine::RunHooks(Phase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    auto fn = hooks_[i].fn;  // copy: the hook list may grow while it runs
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Exception(std::string("[Engine] frame hook threw: ") + e.what(), "frame hook");
    } catch (...) {
      Log::Exception("[Engine] frame hook threw", "frame hook");
    }
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Engine::Step(double dt) {
  // One dispatch for the whole frame: whatever the frame destroys is released when it returns.
  DispatchScope frame(*world_);
  time_.Step(dt);
  const int64_t number = time_.FrameCount();
  tasks_.SetClock(number, time_.TimeSeconds(), time_.UnscaledTimeSeconds());
  RunHooks(Phase::Input);
  for (int n = time_.TakeFixedSteps(); n > 0; --n) {
    world_->RunFixedUpdate();
    RunHooks(Phase::FixedUpdate);
  }
  world_->RunStarts();
  world_->RunUpdate();
  tasks_.Step(number, time_.TimeSeconds(), time_.UnscaledTimeSeconds(), false);
  RunHooks(Phase::Update);
  world_->RunLateUpdate();
  RunHooks(Phase::LateUpdate);
  RunHooks(Phase::Render);
  tasks_.Step(number, time_.TimeSeconds(), time_.UnscaledTimeSeconds(), true);
  RunHooks(Phase::EndOfFrame);
  world_->ProcessDestroyQueue(time_.TimeSeconds());
  scenes_->EndOfFrame();
}

void Engine::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::StepSeconds(double seconds, double dt) {
  double end = time_.UnscaledTimeSeconds() + seconds - 1e-9;
  while (time_.UnscaledTimeSeconds() < end) Step(dt);
}

void Engine::SetFocus(bool focus) {
  world_->BroadcastFocus(focus);
}
void Engine::SetPause(bool paused) {
  world_->BroadcastPause(paused);
}

void Engine::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  world_->BroadcastQuit();
}

}  // namespace engine
