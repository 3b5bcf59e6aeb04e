#pragma once
// Scrolls the picture of its renderer's material (water, clouds): every frame the "_MainTex"
// offset is (time x scrollSpeedX, time x scrollSpeedY), time the engine's seconds since the run
// began, in picture sizes (the picture repeats). The renderer gets its own copy of the material
// on the first frame, so other renderers of the same material stay still.
//
// Lifecycle: the renderer is found when it starts (held by Ref). No renderer, or a material
// index other than 0 (a renderer draws one material): logged once, nothing scrolls.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class Renderer2D;
}

namespace zuvo {

class UVscroll : public engine::Component {
 public:
  int materialId = 0;
  float scrollSpeedX = 0.5f;
  float scrollSpeedY = 0.5f;
  engine::Ref<engine::Renderer2D> rend;

  static void Describe(engine::FieldList<UVscroll>& f);
  static void Register();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _warned = false;
};

}  // namespace zuvo
