#pragma once
// A mask in world space shaped like its sprite: it covers where the sprite's alpha is above
// alphaCutoff, placed like a sprite renderer's picture (pivot, pixels per unit, the object's
// transform). It draws nothing itself. Sprite renderers with a mask interaction are cut by the
// union of all enabled masks: VisibleInsideMask shows only what some mask covers (nothing when
// there is no mask), VisibleOutsideMask only what none covers. Masks apply to every such
// renderer, whatever their sorting.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Affine2.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteMask : public Component {
 public:
  // Where a mask lies as of one moment: enough to test points without touching the scene.
  struct Shape {
    Affine2 worldToLocal;
    Rect bounds;  // the picture in local units
    const Bitmap* bitmap = nullptr;
    Rect texture;  // bitmap pixels
    uint8_t cutoff = 51;
    bool Covers(Vec2 world) const;
  };

  std::shared_ptr<Sprite> sprite;
  float alphaCutoff = 0.2f;

  static void Describe(FieldList<SpriteMask>& f);
  static const std::vector<SpriteMask*>& AllEnabled();
  // False without a sprite.
  bool GetShape(Shape& out) const;
  bool Covers(Vec2 world) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
