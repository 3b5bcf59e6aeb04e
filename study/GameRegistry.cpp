/*
 * Keeps the game families in registration order and, as each is added, passes its uninstall
 * callback and hand-overs, where it has them, to FlowLineGeneral.
 */
#include "study/GameRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "study/FlowLineGeneral.h"

namespace zuvo {

GameRegistry& GameRegistry::Current() {
  return engine::Engine::Current().Local<GameRegistry>();
}

void GameRegistry::Register(GameFamily family) {
  if (!family.sweepSlot.empty() && family.uninstall)
    FlowLineGeneral::RegisterUninstall(family.sweepSlot, family.uninstall);
  if (family.handOvers) family.handOvers(FlowLineGeneral::seams());
  if (!family.sweepSlot.empty()) {
    auto same = std::find_if(families_.begin(), families_.end(),
                             [&](const GameFamily& f) { return f.sweepSlot == family.sweepSlot; });
    if (same != families_.end()) {
      *same = std::move(family);
      return;
    }
  }
  families_.push_back(std::move(family));
}

// If two families list the same template, the one stored first wins. The pointer holds only until
// the next Register, which may move the vector's elements.
const GameFamily* GameRegistry::Find(std::u16string_view templateName) const {
  for (const GameFamily& f : families_)
    for (const std::u16string& t : f.templates)
      if (t == templateName) return &f;
  return nullptr;
}

}  // namespace zuvo
