// The shield's 2D collider: it stops the physics-based touch catcher of the draggable pieces
// behind a popup the way the shield's image stops the UI's widgets.
#include "core/HZuvo.h"
#include "engine/physics/BoxCollider2D.h"

namespace zuvo {

void HZuvo::AddShieldCollider(engine::GameObject* shield, engine::Vec2 size) {
  if (!shield) return;
  shield->AddComponent<engine::BoxCollider2D>()->size = size;
}

void HZuvo::SetShieldColliderSize(engine::GameObject* shield, engine::Vec2 size) {
  if (!shield) return;
  if (auto* collider = shield->GetComponent<engine::BoxCollider2D>()) collider->size = size;
}

void HZuvo::SetShieldColliderEnabled(engine::GameObject* shield, bool enabled) {
  if (!shield) return;
  if (auto* collider = shield->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(enabled);
}

}  // namespace zuvo
