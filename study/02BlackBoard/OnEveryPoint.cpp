/*
 * Loops a scrolling dotted picture: Start derives the loop length from the picture and records the
 * world position, and LateUpdate puts the object back there once it has drifted that far. The
 * movement itself comes from elsewhere; this component just measures the offset from the recorded
 * point.
 */
#include "study/02BlackBoard/OnEveryPoint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Image.h"

namespace zuvo {

void OnEveryPoint::Describe(engine::FieldList<OnEveryPoint>& f) {
  f.Field("_unit", &OnEveryPoint::_unit);
}

void OnEveryPoint::Register() {
  engine::ComponentType::Register<OnEveryPoint>("OnEveryPoint");
}

// Zero means no usable length: a null sprite or a pixels-per-unit that is not positive. A 200 by
// 50 texture at 100 pixels per unit gives 2; without a texture the sprite's own pixel size is
// used.
float OnEveryPoint::UnitOf(const engine::Sprite* sprite) {
  if (!sprite || sprite->PixelsPerUnit() <= 0) return 0;
  float w = sprite->PixelSize().x, h = sprite->PixelSize().y;
  if (const engine::Bitmap* tex = sprite->Texture()) {
    w = static_cast<float>(tex->Width());
    h = static_cast<float>(tex->Height());
  }
  return std::max(w, h) / sprite->PixelsPerUnit();
}

void OnEveryPoint::Start() {
  const engine::Sprite* sprite = nullptr;
  if (auto* image = gameObject()->GetComponent<engine::Image>()) sprite = image->sprite.get();
  else if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) sprite = r->sprite.get();
  _unit = UnitOf(sprite);
  // Without a picture the dots would never jump back and run out of their strip.
  if (_unit <= 0)
    engine::Log::Warning("[OnEveryPoint] " + engine::ToUtf8(gameObject()->Name()) +
                         " has no dotted picture: it stays where it is");
  _lastPos = gameObject()->Position();
}

void OnEveryPoint::LateUpdate() {
  engine::GameObject* me = gameObject();
  const engine::Vec3 p = me->Position();
  const float dx = p.x - _lastPos.x, dy = p.y - _lastPos.y;
  // With a zero length the distance test below would hold on every frame, so this case is handled
  // apart and undoes any x or y drift.
  if (_unit <= 0) {
    if (dx != 0 || dy != 0) me->SetPosition(_lastPos);
    return;
  }
  if (std::sqrt(dx * dx + dy * dy) >= _unit) me->SetPosition(_lastPos);
}

}  // namespace zuvo
