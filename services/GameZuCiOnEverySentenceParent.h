#pragma once
// The parent of a character train: when created, every child from the second on follows the one
// before it.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class GameZuCiOnEverySentenceParent : public engine::Component {
 public:
  static void Describe(engine::FieldList<GameZuCiOnEverySentenceParent>&) {}
  void SetLeaderForAllChildren();

 protected:
  void Awake() override { SetLeaderForAllChildren(); }
};

}  // namespace zuvo
