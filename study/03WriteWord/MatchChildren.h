#pragma once
// The live children of an object, in order, as a list that stays valid while the caller moves
// or destroys them.
#include <vector>

#include "engine/core/GameObject.h"

namespace zuvo {

inline std::vector<engine::GameObject*> ChildrenOf(const engine::GameObject* g) {
  std::vector<engine::GameObject*> out;
  if (!g) return out;
  for (size_t i = 0; i < g->ChildCount(); ++i)
    if (engine::GameObject* c = g->Child(i); c && !c->IsDestroyPending()) out.push_back(c);
  return out;
}

}  // namespace zuvo
