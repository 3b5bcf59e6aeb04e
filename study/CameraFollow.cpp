#include "study/CameraFollow.h"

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
  gameObject()->SetPosition({at.x + offset.x, at.y + offset.y, offset.z});
}

}  // namespace zuvo
