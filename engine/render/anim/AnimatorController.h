#pragma once
// The state machine an Animator runs: parameters (float, bool, trigger), one layer of states (each
// plays a clip), and transitions between them, from one state or from any state, on conditions
// and/or an exit time. A content asset ("NAME.controller.json", see docs/animation.md) or made in
// code. Clips are named by content path and loaded on first use (or given inline). It holds no
// per-object state: parameter values and the current state live on each Animator.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"

namespace engine {

class AnimationClip;

class AnimatorController : public Asset {
 public:
  enum class ParameterType { Float, Bool, Trigger };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    bool defaultBool = false;
  };
  // If: a bool or trigger is set; IfNot: a bool is clear; Greater / Less: a float against
  // `threshold`.
  enum class ConditionMode { If, IfNot, Greater, Less };
  struct Condition {
    int parameter = -1;  // index into Parameters()
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
  };
  struct State {
    std::string name;
    std::string clipPath;                 // content path of the clip ("" for none or inline)
    std::shared_ptr<AnimationClip> clip;  // inline, or loaded on first use
    float speed = 1;
    int speedParameter = -1;  // a float parameter multiplying `speed`, or -1
  };
  static constexpr int kAnyState = -1;
  struct Transition {
    int from = kAnyState;  // state index, or kAnyState
    int to = 0;
    std::vector<Condition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;                // normalised time of the source state
    float offset = 0;                  // normalised time the destination starts at
    bool canTransitionToSelf = false;  // any-state transitions only
  };

  // Reads the JSON form; null with the reason in `error` (an unknown state or parameter named by
  // a transition, a duplicate name, a condition that does not fit its parameter's type).
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json,
                                                      std::string& error);

  const std::vector<Parameter>& Parameters() const { return parameters_; }
  const std::vector<State>& States() const { return states_; }
  const std::vector<Transition>& Transitions() const { return transitions_; }
  int DefaultState() const { return defaultState_; }
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  // The state's clip, loading it from the content root on first use (null: none or missing).
  std::shared_ptr<AnimationClip> ClipOf(int state) const;

  // ---- built in code ----
  int AddParameter(std::string name, ParameterType type);
  int AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1);
  void AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }
  void SetDefaultState(int state) { defaultState_ = state; }

 private:
  std::vector<Parameter> parameters_;
  mutable std::vector<State> states_;  // clips are filled in on first use
  std::vector<Transition> transitions_;
  int defaultState_ = 0;
};

template <>
struct AssetTraits<AnimatorController> {
  static std::vector<std::string> Extensions() { return {".controller.json"}; }
  static std::shared_ptr<AnimatorController> Load(const std::filesystem::path& file,
                                                  std::string& error);
};

// Scene files name a controller by its content path; null or "" is none.
template <>
struct FieldTraits<std::shared_ptr<AnimatorController>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<AnimatorController>& out,
                   RefContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<AnimatorController>& v);
  static void Remap(std::shared_ptr<AnimatorController>&, RefContext&) {}
};

}  // namespace engine
