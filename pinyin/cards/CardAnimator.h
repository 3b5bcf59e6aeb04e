#pragma once
// The animator a card template may carry (the celebration of the reward card, the in and out of
// the transition card), reached by its registered type name "Animator" so that the course does
// not depend on the engine's animator. `setTrigger` is filled at boot by code that knows the
// animator type; without it a trigger is logged at debug level and dropped (the cards' timing does
// not depend on it).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zuvo::pinyin::cards {

class CardAnimator {
 public:
  static constexpr std::string_view kTypeName = "Animator";
  // Sets trigger `name` on an animator component.
  static std::function<void(engine::Component& animator, std::string_view name)> setTrigger;

  // The first animator among the descendants of `root` (inactive ones included), or null.
  static engine::Component* FindIn(engine::GameObject* root);
  static bool IsAnimator(const engine::Component* c) {
    return c && c->TypeName() == kTypeName;
  }
  // Sets the trigger when the animator exists and the seam is filled.
  static void SetTrigger(engine::Component* animator, std::string_view name);
};

}  // namespace zuvo::pinyin::cards
