#include "engine/core/Engine.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : world_(std::make_unique<engine::World>(tasks_)) {
  previous_ = g_current;
  g_current = this;
  scenes_ = std::make_unique<engine::SceneManager>(*this);
}

Engine::~Engine() {
  // Scene contents go first, with their hooks, while the whole engine still exists: a hook may
  // still reach the world, the scene manager or the tasks.
  world_->UnloadAll();
  world_.reset();
  scenes_.reset();
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) {
    // Code that touches the scene graph before an engine exists gets a process-wide one.
    static Engine* fallback = new Engine();
    g_current = fallback;
  }
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

int Engine::AddHook(Phase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Engine::RemoveHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;  // cleared, not erased: a hook may remove itself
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
  time_.Step(dt);
  const int64_t frame = time_.FrameCount();
  tasks_.SetClock(frame, time_.TimeSeconds(), time_.UnscaledTimeSeconds());
  RunHooks(Phase::Input);
  for (int n = time_.TakeFixedSteps(); n > 0; --n) {
    world_->RunFixedUpdate();
    RunHooks(Phase::FixedUpdate);
  }
  world_->RunStarts();
  world_->RunUpdate();
  tasks_.Step(frame, time_.TimeSeconds(), time_.UnscaledTimeSeconds(), false);
  RunHooks(Phase::Update);
  world_->RunLateUpdate();
  RunHooks(Phase::LateUpdate);
  RunHooks(Phase::Render);
  tasks_.Step(frame, time_.TimeSeconds(), time_.UnscaledTimeSeconds(), true);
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

void Engine::SetFocus(bool focus) { world_->BroadcastFocus(focus); }
void Engine::SetPause(bool paused) { world_->BroadcastPause(paused); }

void Engine::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  world_->BroadcastQuit();
}

}  // namespace engine
