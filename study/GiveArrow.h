#pragma once
// An arrow pickup (the question bricks' "砖块里的箭"): when it is activated, or touched by the
// character while it is not already flying, it flies in an arc to the HUD's attack button and
// gives the character one arrow. One flight per activation: a touch during the flight is ignored.
//
// Lifecycle: OnEnable starts the flight to the study scene's character; the flight's tween is
// linked to the pickup, which deactivates when it lands. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace zuvo {

class CharacterAttack;

class GiveArrow : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kArcHeight = 5.0f;

  static void Describe(engine::FieldList<GiveArrow>&) {}
  static void Register();

  bool Flying() const { return _flight.IsActive(); }
  // The three points of the flight: here, the raised midpoint and the button.
  static void FlightPath(engine::Vec3 from, engine::Vec3 to, engine::Vec3 out[3]);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  // Flies to the HUD's attack button; the landing gives `to` one arrow.
  void Fly(CharacterAttack* to);

  engine::Tween _flight;
};

}  // namespace zuvo
