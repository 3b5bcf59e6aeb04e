/*
 * Keeps one list of enabled groups, in the order they were enabled; AllEnabled returns it by
 * reference, so enabling or disabling a group during a walk invalidates the iterators.
 */
#include "engine/render/SortingGroup.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
std::vector<SortingGroup*>& Registry() {
  static std::vector<SortingGroup*> list;
  return list;
}
}  // namespace

void SortingGroup::Describe(FieldList<SortingGroup>& f) {
  f.Field("sortingLayerName", &SortingGroup::sortingLayerName);
  f.Field("sortingOrder", &SortingGroup::sortingOrder);
}

const std::vector<SortingGroup*>& SortingGroup::AllEnabled() {
  return Registry();
}

void SortingGroup::OnEnable() {
  Registry().push_back(this);
}

void SortingGroup::OnDisable() {
  std::erase(Registry(), this);
}

// Looked up on each call, since Set can renumber layers.
int SortingGroup::SortingLayerIndex() const {
  return SortingLayers::IndexOf(sortingLayerName);
}

}  // namespace engine
