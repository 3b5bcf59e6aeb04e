#pragma once
// Marks the object that shows the road's master enemy; it has no behaviour of its own (the study
// scene component moves and shows the mark).
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class EnemyMasterMono : public engine::Component {
 public:
  static void Describe(engine::FieldList<EnemyMasterMono>&) {}
};

}  // namespace zuvo
