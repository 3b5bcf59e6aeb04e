/*
 * Compares an object's own size with its parent's and applies one uniform scale, leaving the
 * object untouched when either rectangle is missing or has no area.
 */
#include "poetry/FitIntoParent.h"

#include <algorithm>

#include "engine/render/ui/RectTransform.h"

namespace zuvo {

void ScaleDownIntoParent(engine::GameObject& object) {
  engine::GameObject* parent = object.Parent();
  auto* own = object.GetComponent<engine::RectTransform>();
  auto* around = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
  if (!own || !around) return;
  const engine::Vec2 size = own->Size();
  const engine::Vec2 room = around->Size();
  if (!(size.x > 0) || !(size.y > 0) || !(room.x > 0) || !(room.y > 0)) return;
  // A 2208 x 1242 page in a 1104 x 1000 parent gets min(1, 0.5, 0.805) = 0.5.
  const float scale = std::min({1.0f, room.x / size.x, room.y / size.y});
  object.SetLocalScale({scale, scale, 1});
}

}  // namespace zuvo
