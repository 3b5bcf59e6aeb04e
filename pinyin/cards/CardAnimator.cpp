/*
 * Finds an animator below a card's root and passes trigger names to it through a replaceable
 * function.
 */
#include "pinyin/cards/CardAnimator.h"

#include "engine/core/Log.h"

namespace zuvo::pinyin::cards {

std::function<void(engine::Component&, std::string_view)> CardAnimator::setTrigger;

// Searches depth first, testing a child's components before its descendants. Components on the
// root itself are not tested, and those awaiting destruction are skipped.
engine::Component* CardAnimator::FindIn(engine::GameObject* root) {
  if (!root) return nullptr;
  for (const auto& child : root->Children()) {
    for (const auto& c : child->Components())
      if (!c->IsDestroyPending() && IsAnimator(c.get())) return c.get();
    if (auto* found = FindIn(child.get())) return found;
  }
  return nullptr;
}

void CardAnimator::SetTrigger(engine::Component* animator, std::string_view name) {
  if (!animator) return;
  if (setTrigger)
    setTrigger(*animator, name);
  else
    engine::Log::Info("[CardAnimator] no animator support: trigger " + std::string(name) +
                      " dropped");
}

}  // namespace zuvo::pinyin::cards
