#pragma once
// Remembers which dialog finish action failed last and whether its target was still alive, so
// that an error report whose trace passes through the dialog box's disable handler can name it.
// The dialog box tells it (DialogueBox::seams().NoteFinishFailure) when its finish action throws
// while the box is being disabled, before the error is logged.
//
// A C++ finish action is one callable; a caller that combines actions passes their list
// (Entry), of which the first three are named. Static, main-thread only; every operation
// swallows its own failures.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace zuvo {

class ZuvoFinishCallbackProbe_zandor_20260818 {
 public:
  ZuvoFinishCallbackProbe_zandor_20260818() = delete;

  static constexpr double FRESH_SEC_20260818 = 30;
  static constexpr int MAX_TARGETS_20260818 = 3;
  // The dialog box's disable handler as the engine's hook frames write it.
  static constexpr std::string_view ONDISABLE_MARK_20260818 = "DialogueBox.OnDisable";
  // The target state of a target that is no engine object.
  static constexpr std::string_view kNotSceneObject = "非场景对象";

  // One entry of a (combined) finish action.
  struct Entry {
    enum class Target { None, NotEngineObject, EngineObject };
    std::string typeName;    // the target's runtime type, or the declaring type without one
    std::string methodName;  // "?" when unknown
    Target target = Target::None;
    engine::Ref<engine::Object> object;  // the target, for EngineObject
  };

  // A plain callable: one entry named by its type, "operator()", no scene object behind it.
  // An empty action notes "(null委托)" and "null".
  static void NoteFailure_zandor_20260818(const std::function<void()>& action);
  static void NoteFailure_zandor_20260818(const std::vector<Entry>& invocationList);

  // type + "." + method, "?" for a missing part.
  static std::string Identity_zandor_20260818(const Entry& entry);
  // "null", "非场景对象", "destroyed" or "alive".
  static std::string TargetState_zandor_20260818(const Entry& entry);

  struct Fresh {
    std::string identity;
    std::string targetState;
  };
  // The last note when it is at most 30 s old (real time) and the trace passes through the
  // dialog box's disable handler; none otherwise.
  static std::optional<Fresh> TryGetFresh_zandor_20260818(std::string_view reportedTrace);


 private:
  struct State {
    std::string identity;
    std::string targetState;
    double time = -999;
  };
  static State& S();
};

}  // namespace zuvo
