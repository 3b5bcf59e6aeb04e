#pragma once
// One lamp of the pumpkin-lamp row (a copy of the game's hidden model): a dynamic body that rolls
// left along the review ground while it moves. The lamps of a new row stop together when the
// first of them reaches the stop line (0.23 of the screen's width). On its way in a lamp glides
// at the height it was made at, just over the road, without gravity: it starts off the screen
// where the ground's blocks may not reach yet, and falling there it would pass under them. Once
// stopped it has its gravity; a lamp of an earlier row started again rolls off the screen, falls
// off the ground's end and is destroyed once it is below -10. A press
// squashes it and, when it carries the answer, clears the row at once; the release hands it to
// the game to be judged. Presses count only while `canClick`.
//
// Lifecycle: the game component copies it and keeps it in its `bricks` as a Ref; the lamp reaches
// the game through the controller each time (never a pointer kept). Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class Rigidbody2D;
}

namespace zuvo {

class FlowLinePumpkinLampOnEveryLamp : public engine::Component, public engine::MouseHandler {
 public:
  static constexpr float kRollSpeed = 35;
  static constexpr float kStopLine = 0.23f;
  static constexpr float kFallOut = -10;

  bool canClick = false;
  engine::Ref<engine::Rigidbody2D> rb;

  static void Describe(engine::FieldList<FlowLinePumpkinLampOnEveryLamp>& f);
  static void Register();

  void StartMoving() {
    _isMoving = true;
    UseGravity(!_isFirstMoving);
  }
  void StopMoving();
  bool IsMoving() const { return _isMoving; }
  bool IsFirstMoving() const { return _isFirstMoving; }

  // The touch (world messages of its collider); also callable by name.
  void OnMouseDown() override { Press(); }
  void OnMouseUp() override { Release(); }
  void Press();
  void Release();

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  // Gravity on (the body's own scale) or off, as the lamp's way in asks.
  void UseGravity(bool on);

  bool _isMoving = false;
  bool _isFirstMoving = true;
  float _gravity = -1;  // the body's authored scale, read once
};

}  // namespace zuvo
