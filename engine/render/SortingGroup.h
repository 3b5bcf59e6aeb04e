#pragma once
// Sorts an object tree as one: against renderers outside it, every renderer on its object and
// below takes the group's sorting layer and order (and the group object's distance), so a
// character of many parts moves past another sprite all at once when its group changes layer;
// among themselves the members keep their own layers and orders. Groups nest: a group inside a
// group sorts among its parent's members. A renderer belongs to its nearest enabled group above.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {

class SortingGroup : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  static void Describe(FieldList<SortingGroup>& f);
  static const std::vector<SortingGroup*>& AllEnabled();
  int SortingLayerIndex() const;
  void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
  void SetSortingOrder(int order) { sortingOrder = order; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
