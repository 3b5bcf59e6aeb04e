/*
 * Hands out a scene's roots, first compacting the list in place when destroyed roots have left
 * holes in it.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

const ObjectList& Scene::Roots() const {
  if (holes_) World::CompactList(roots_, holes_);
  return roots_;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  out.reserve(RootCount());
  for (auto& r : Roots()) out.push_back(r.get());
  return out;
}

}  // namespace engine
