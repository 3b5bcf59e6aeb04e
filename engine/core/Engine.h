#pragma once
// The engine instance: clock, scene graph, tasks, assets, scenes and the frame loop. The newest
// live engine is current (Engine::Current()); engines may be destroyed in any order, and one that
// goes is current while its scenes unload. Tests make their own and step it by hand.
// The whole frame is one dispatch (see World.h): memory of what a frame destroys is released when
// Step returns.
//
// One frame of Step(dt), in order:
//   1. clock advances; Input hooks (event polling, pointer routing, audio mixing, so an Update
//      already sees a clip that ended this frame)
//   2. FixedUpdate on the fixed step (0..n times), then FixedUpdate hooks (physics)
//   3. Start for components enabled since the last frame, then Update
//   4. tasks whose wait is over resume; Update hooks (tweens, timers)
//   5. LateUpdate, then LateUpdate hooks (layout); Render hooks
//   6. EndOfFrame tasks; destroys due this frame; a requested scene load takes effect
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

enum class Phase { Input, FixedUpdate, Update, LateUpdate, Render, EndOfFrame };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Throws std::logic_error (logged) when no engine exists: there is no fallback engine.
  static Engine& Current();
  static bool HasCurrent();
  static bool IsAlive(const Engine* engine);

  engine::Time& Time() { return time_; }
  engine::World& World() { return *world_; }
  TaskScheduler& Tasks() { return tasks_; }
  engine::Assets& Assets() { return assets_; }
  engine::SceneManager& Scenes() { return *scenes_; }

  // Runs one frame of `dt` seconds of real time.
  void Step(double dt);
  // Steps `frames` frames of `dt` each (tests).
  void StepFrames(int frames, double dt = 1.0 / 60.0);
  // Steps frames of `dt` until `seconds` of unscaled time have passed.
  void StepSeconds(double seconds, double dt = 1.0 / 60.0);

  // Hooks run in their phase every frame, in the order added. Returns an id for RemoveHook.
  int AddHook(Phase phase, std::function<void()> hook);
  void RemoveHook(int id);
  // Run once as the engine goes, after every scene was unloaded, newest first.
  int AddShutdownHook(std::function<void()> hook);
  void RemoveShutdownHook(int id);

  // State a subsystem keeps per engine (its registries, the app's state): made on first use,
  // destroyed with the engine after its scenes and shutdown hooks, newest first. Once that
  // teardown began, a state that is gone is not made again: Local throws (logged), so a
  // destructor that may reach another one asks FindLocal.
  template <class T>
  T& Local();
  // The state of type T when it exists on this engine and is not gone yet; never makes it.
  template <class T>
  T* FindLocal();
  // Local<T>, or null once teardown began and T is gone (for code that may run that late).
  template <class T>
  T* LiveLocal();

  // Platform events, delivered to every active and enabled component.
  void SetFocus(bool focus);
  void SetPause(bool paused);
  // Delivers OnApplicationQuit and asks the loop to stop.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

 private:
  void RunHooks(Phase phase);
  static size_t NextLocalSlot();
  template <class T>
  static size_t LocalSlot();
  [[noreturn]] static void LocalAfterTeardown();
  void DestroyLocals();

  engine::Time time_;
  std::unique_ptr<engine::World> world_;
  TaskScheduler tasks_;
  engine::Assets assets_;
  std::unique_ptr<engine::SceneManager> scenes_;
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  std::vector<std::pair<int, std::function<void()>>> shutdownHooks_;
  int nextHookId_ = 1;
  bool quitRequested_ = false;
  std::vector<std::shared_ptr<void>> locals_;
  std::vector<size_t> localOrder_;  // slots in the order they were made
  bool localsClosed_ = false;
};

template <class T>
size_t Engine::LocalSlot() {
  static const size_t slot = NextLocalSlot();
  return slot;
}

template <class T>
T& Engine::Local() {
  const size_t slot = LocalSlot<T>();
  if (locals_.size() <= slot) locals_.resize(slot + 1);
  if (!locals_[slot]) {
    if (localsClosed_) LocalAfterTeardown();
    // Made before it is stored: its constructor may reach other states (and grow the table).
    std::shared_ptr<void> made = std::make_shared<T>();
    if (locals_.size() <= slot) locals_.resize(slot + 1);
    locals_[slot] = std::move(made);
    localOrder_.push_back(slot);
  }
  return *static_cast<T*>(locals_[slot].get());
}

template <class T>
T* Engine::LiveLocal() {
  if (T* found = FindLocal<T>()) return found;
  return localsClosed_ ? nullptr : &Local<T>();
}

template <class T>
T* Engine::FindLocal() {
  const size_t slot = LocalSlot<T>();
  return slot < locals_.size() ? static_cast<T*>(locals_[slot].get()) : nullptr;
}

}  // namespace engine
