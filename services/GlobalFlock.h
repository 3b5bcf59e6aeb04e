#pragma once
// A shoal's tank: places the fish under its child "Fish" at random and moves the shared goal now
// and then. The fish are kept as Refs: fish of an unloaded screen are gone, not dangling.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class GlobalFlock : public engine::Component {
 public:
  static inline int tankSize = 5;
  static inline int numFish = 10;
  static inline std::vector<engine::Ref<engine::GameObject>> allFish;
  static inline engine::Vec3 goalPos{0, 0, 0};

  static void Describe(engine::FieldList<GlobalFlock>&) {}

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace zuvo
