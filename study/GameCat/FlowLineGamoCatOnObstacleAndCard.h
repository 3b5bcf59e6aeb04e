#pragma once
// The mover on every obstacle, wall and card of the cat review: it slides left at `_speed`
// world units a second, is marked once its collider meets the camera's view and, when it leaves
// the view again, goes back to the spawner's pool (not moved that frame). An obstacle falls as a
// dynamic body until its first contact, then stands upright as a static trigger.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace zuvo {

class FlowLineGamoCatOnObstacleAndCard : public engine::Component {
 public:
  static constexpr float kSpeed = 6;

  float _speed = kSpeed;

  static void Describe(engine::FieldList<FlowLineGamoCatOnObstacleAndCard>& f);
  void ChangeSpeed(float speed) { _speed = speed; }
  bool IsVisible() const { return _isVisible; }
  engine::Collider2D* Collider() const { return _collider2D.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  engine::Ref<engine::Collider2D> _collider2D;
  bool _isVisible = false;
};

}  // namespace zuvo
