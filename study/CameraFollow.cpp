#include "study/CameraFollow.h"

#include <algorithm>

#include "study/Controller2D.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace zuvo {

void CameraFollow::Describe(engine::FieldList<CameraFollow>& f) {
  f.Field("player", &CameraFollow::player).Field("offset", &CameraFollow::offset);
}

void CameraFollow::Register() {
  engine::ComponentType::Register<CameraFollow>("CameraFollow");
}

CameraFollow* CameraFollow::OnMainCamera() {
  engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->gameObject()->GetComponent<CameraFollow>() : nullptr;
}

void CameraFollow::ChangeOffset() {
  HZuvo& facade = HZuvo::Me();
  if (facade.IsPad())
    offset.y = kPadOffsetY;
  else if (facade.IsWidePhone())
    offset.y = kWidePhoneOffsetY;
  _isFollowNow = true;
  // Placed now, so that what the scene fits at the camera this frame fits where it will stay.
  Follow();
}

void CameraFollow::LateUpdate() {
  if (_isFollowNow) Follow();
}

void CameraFollow::Follow() {
  const engine::GameObject* target = player.Get();
  if (!target) return;
  const engine::Vec3 at = target->Position();
  float y = at.y + offset.y;
  // In the air the camera does not rise with the character: following a flip up dropped the
  // road and everything on it behind the bottom buttons and showed the sky's lower edge. It
  // follows a fall at once and rises again only on the ground.
  if (_placed) {
    const auto* mover = target->GetComponent<Controller2D>();
    if (mover && !mover->collisions.below) y = std::min(y, gameObject()->Position().y);
  }
  _placed = true;
  gameObject()->SetPosition({at.x + offset.x, y, offset.z});
}

}  // namespace zuvo
