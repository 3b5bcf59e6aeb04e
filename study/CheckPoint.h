#pragma once
// A place on the road the character may pass; it has no behaviour of its own yet.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Task.h"

namespace zuvo {

class CheckPoint : public engine::Component {
 public:
  static void Describe(engine::FieldList<CheckPoint>&) {}
  static void Register();

  void PlayerHitCheckPoint() {}
  void PlayerLeftCheckPoint() {}
  // A task that ends at once.
  engine::Task PlayerHitCheckPointCo(int bonus);
};

}  // namespace zuvo
