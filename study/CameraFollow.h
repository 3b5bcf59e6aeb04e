#pragma once
// The study camera: once ChangeOffset has chosen the vertical offset for the screen's shape, the
// camera sits every frame at the character's position plus `offset` (x and y; z is the offset's
// own), except that in the air (the character's mover touching nothing below) it does not rise.
// A tablet-shaped screen (width / height at most 1.55) takes offset.y 5.3, a wide phone (at
// least 1.95) 3.2; other shapes keep the offset set on the scene.
//
// Lifecycle: inert until ChangeOffset (the study scene component calls it right after the
// character is shown); the character is held by Ref and a gone one leaves the camera where it
// is. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class CameraFollow : public engine::Component {
 public:
  static constexpr float kPadOffsetY = 5.3f;
  static constexpr float kWidePhoneOffsetY = 3.2f;

  engine::Ref<engine::GameObject> player;
  engine::Vec3 offset;

  static void Describe(engine::FieldList<CameraFollow>& f);
  static void Register();
  // The follower on the main camera's object, or null.
  static CameraFollow* OnMainCamera();

  // Picks offset.y for the screen's shape and starts following (the camera moves at once).
  void ChangeOffset();
  bool IsFollowing() const { return _isFollowNow; }

 protected:
  void LateUpdate() override;

 private:
  void Follow();
  bool _isFollowNow = false;
  bool _placed = false;
};

}  // namespace zuvo
