#pragma once
// Runs an AnimatorController on its object: parameter values, the current state of the one layer
// and its time, and the pose of the state's clip written to the objects the clip names (child
// paths below this object). It does not blend: a transition switches at once.
//
// When it runs: every enabled animator on an active object is stepped once a frame by the
// engine's Update hook (after Update and the tasks, before LateUpdate), by Time::DeltaTime()
// (or the unscaled step) times `speed`. So a trigger set in Update has switched the state by
// LateUpdate. In each step: the time advances; the clip's events passed in that time are noted
// (once per pass of a looping clip, however long the step); the first transition whose
// conditions and exit time hold is taken (any-state ones first, then the current state's, in file
// order), which consumes the triggers it tested; the pose is written; then the noted events call
// their methods (engine::Methods) on this object's components. A trigger stays set until a
// transition consumes it or ResetTrigger clears it. A disabled animator keeps its pose and time;
// Update(dt) by hand still steps it. Play() switches at once; the pose follows at the next step.
//
// Misuse (an unknown parameter, state or layer, a parameter of another type, no controller, a
// time that is not finite) is logged once per name and animator and otherwise ignored.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/anim/AnimatorController.h"

namespace engine {

class AnimationClip;
class AnimatorSystem;
struct FieldInfo;

class Animator : public Component {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  UpdateMode updateMode = UpdateMode::Normal;
  bool logStateChanges = false;  // logs "[Animator] NAME: A -> B" on every state change

  ~Animator() override;
  static void Describe(FieldList<Animator>& f);
  // Registers the component type "Animator" and its methods for scene events (SetTrigger,
  // ResetTrigger, Play with a state name).
  static void Register();

  // ---- parameters ----
  void SetTrigger(std::string_view name);
  void SetTrigger(const std::u16string& name);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(const std::u16string& name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // ---- playback ----
  // Switches to `state` ("" is the current one) on `layer` (0, or -1 for the first). Without
  // `normalizedTime` a state that is already current keeps its time and another starts at 0.
  void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = {});
  void Play(const std::u16string& state);
  // Steps by `deltaTime` seconds times `speed` and writes the pose, enabled or not.
  void Update(float deltaTime);
  // Finds the animated objects again and restarts the controller: default state at 0,
  // parameters at their defaults, triggers clear.
  void Rebind();
  void SetController(std::shared_ptr<AnimatorController> c);

  // ---- queries (layer 0) ----
  // Name of the current state ("" before the first step or without a controller).
  std::string CurrentStateName() const;
  // Where the controller starts ("" without one): for posing "the default state at time t".
  std::string DefaultStateName() const;
  bool IsInState(std::string_view name) const {
    return !name.empty() && CurrentStateName() == name;
  }
  // Time in the state over its length, counting passes: past 1 once an unlooped clip has ended,
  // 2.5 halfway through a loop's third pass. A state of length 0 counts seconds.
  float NormalizedTime() const;
  // The current state's clip length in seconds (0 without a clip).
  float CurrentStateLength() const;
  std::string CurrentClipName() const;
  bool IsPlayingClip(std::string_view clipName) const { return CurrentClipName() == clipName; }

 protected:
  using Component::Update;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // One track bound to what it drives; `sprite` tracks remember the frame they last showed.
  struct Binding {
    enum class Kind { Missing, Position, Euler, Scale, Active, Enabled, Field, Sprite };
    Kind kind = Kind::Missing;
    int element = -1;  // component of a vector or colour, -1 for the whole value
    Ref<GameObject> object;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    int shownFrame = -1;
  };
  struct PendingEvent {
    double at = 0;  // the clip time it fell on (counting passes), for ordering
    std::shared_ptr<AnimationClip> clip;  // kept: a method may drop the controller
    size_t index = 0;
  };

  bool Ready(std::string_view what) const;
  int Parameter(std::string_view name, AnimatorController::ParameterType type) const;
  void Warn(const std::string& key, const std::string& text) const;
  std::string Who() const;
  void Enter(int state, float normalizedTime);
  void Reset();
  float StateLength(int state) const;
  float StateSpeed(int state) const;
  int FindTransition(double n0, double n1, bool fresh) const;
  bool Holds(const AnimatorController::Condition& c) const;
  void NoteEvents(const std::shared_ptr<AnimationClip>& clip, double t0, double t1, bool fresh);
  void ApplyPose();
  void FireEvents();
  std::vector<Binding>& BindingsFor(const AnimationClip& clip);

  std::vector<float> floats_;
  std::vector<uint8_t> flags_;  // bools and triggers
  int state_ = -1;
  double time_ = 0;     // seconds in the current state, counting passes
  bool fresh_ = false;  // entered since the last step: its start still counts for events
  const AnimatorController* boundController_ = nullptr;
  std::vector<std::pair<const AnimationClip*, std::vector<Binding>>> bindings_;
  const AnimationClip* lastPosed_ = nullptr;
  std::vector<PendingEvent> pending_;
  mutable std::set<std::string> warned_;
  std::weak_ptr<AnimatorSystem> system_;
};

}  // namespace engine
