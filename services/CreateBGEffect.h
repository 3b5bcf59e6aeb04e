#pragma once
// Background twinkles: every 3 to 19 seconds, a random count of copies of the template at random
// whole-number places under this object, for ever.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class CreateBGEffect : public engine::Component {
 public:
  engine::Ref<engine::GameObject> prefeb;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  std::vector<int> _createCount = {3, 3, 20, 80, 3};

  static void Describe(engine::FieldList<CreateBGEffect>& f);

 protected:
  void Start() override;

 private:
  engine::Task Run();
};

}  // namespace zuvo
