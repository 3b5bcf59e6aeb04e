#pragma once
// Lines scene objects up in a row when first started: each entry's left bottom point goes
// `spacing` to the right of the previous entry's right bottom point, at the previous one's y.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace zuvo {

struct SceneObjectWithPoints {
  engine::Ref<engine::GameObject> go;
  engine::Ref<engine::GameObject> leftBottomPoint;
  engine::Ref<engine::GameObject> rightBottomPoint;
};

class AlignSceneObjects : public engine::Component {
 public:
  std::vector<SceneObjectWithPoints> objectsToAlign;
  float spacing = 0;

  static void Describe(engine::FieldList<AlignSceneObjects>& f);
  void Align();

 protected:
  void Start() override { Align(); }
};

}  // namespace zuvo

namespace engine {
template <>
struct FieldTraits<zuvo::SceneObjectWithPoints> {
  static bool Read(const nlohmann::json& j, zuvo::SceneObjectWithPoints& out, RefContext& ctx);
  static nlohmann::json Write(const zuvo::SceneObjectWithPoints& v);
  static void Remap(zuvo::SceneObjectWithPoints& v, RefContext& ctx);
};
}  // namespace engine
