#pragma once
// The engine instance: clock, scene graph, tasks, assets, scenes and the frame loop. One is current
// at a time (Engine::Current()); tests make their own and step it by hand.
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

  static Engine& Current();
  static bool HasCurrent();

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

  // Platform events, delivered to every active and enabled component.
  void SetFocus(bool focus);
  void SetPause(bool paused);
  // Delivers OnApplicationQuit and asks the loop to stop.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

 private:
  void RunHooks(Phase phase);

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
  int nextHookId_ = 1;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace engine
