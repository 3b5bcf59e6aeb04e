/*
 * Moves one lamp in physics steps and turns touches into calls to the game. While the lamp is
 * moving, FixedUpdate forces its leftward speed; on the first run it also watches the stop line
 * and asks the game to halt the whole row. StopMoving ends that first run for good, so a later
 * StartMoving carries the lamp past the line until the fall-out test destroys it.
 */
#include "study/12PumpkinLamp/FlowLinePumpkinLampOnEveryLamp.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/TransformTweens.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLamp.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampMono.h"

namespace zuvo {

void FlowLinePumpkinLampOnEveryLamp::Describe(
    engine::FieldList<FlowLinePumpkinLampOnEveryLamp>& f) {
  f.Field("canClick", &FlowLinePumpkinLampOnEveryLamp::canClick);
}

void FlowLinePumpkinLampOnEveryLamp::Register() {
  using F = FlowLinePumpkinLampOnEveryLamp;
  engine::ComponentType::Register<F>("FlowLinePumpkinLampOnEveryLamp");
  engine::Methods::Register<F>("Press", &F::Press);
  engine::Methods::Register<F>("Release", &F::Release);
}

void FlowLinePumpkinLampOnEveryLamp::Start() {
  rb.Reset(gameObject()->GetComponent<engine::Rigidbody2D>());
}

void FlowLinePumpkinLampOnEveryLamp::UseGravity(bool on) {
  if (!rb) rb.Reset(gameObject()->GetComponent<engine::Rigidbody2D>());
  engine::Rigidbody2D* body = rb.Get();
  if (!body) return;
  // A negative _gravity means the scale has not been read yet. It is taken before the first write,
  // because once gravity is off the body reports 0 and its own value would be lost.
  if (_gravity < 0) _gravity = body->GravityScale();
  const float want = on ? _gravity : 0;
  if (body->GravityScale() != want) body->SetGravityScale(want);
}

void FlowLinePumpkinLampOnEveryLamp::StopMoving() {
  _isMoving = false;
  _isFirstMoving = false;
  UseGravity(true);
  if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity({0, 0});
}

void FlowLinePumpkinLampOnEveryLamp::FixedUpdate() {
  UseGravity(!_isFirstMoving);
  if (_isMoving) {
    if (!rb) rb.Reset(gameObject()->GetComponent<engine::Rigidbody2D>());
    // Only x is forced; y keeps what the physics gave it, so a lamp can still fall while it rolls.
    if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity({-kRollSpeed, body->Velocity().y});
    if (_isFirstMoving) {
      engine::Camera* cam = engine::Camera::Main();
      // On a screen 1000 pixels wide the line is pixel 230, converted because the lamp's position
      // is in world units.
      const float stopX =
          cam ? cam->ScreenToWorldPoint({engine::Screen::Width() * kStopLine, 0, 0}).x : 0;
      if (gameObject()->Position().x <= stopX) {
        // The row stops together: the lamps keep their spacing.
        if (FlowLinePumpkinLampMono* game = FlowLinePumpkinLamp::Instance().myMono.Get())
          game->StopRow();
        else
          StopMoving();
        return;
      }
    }
  }
  if (gameObject()->Position().y < kFallOut) {
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
  }
}

void FlowLinePumpkinLampOnEveryLamp::Press() {
  if (!canClick) return;
  FlowLinePumpkinLampMono* game = FlowLinePumpkinLamp::Instance().myMono.Get();
  HZuvo::Me().PlayAudioBySO(0, 32, gameObject(), 1);
  // A flat z scale would make the lamp's matrix singular: z stays 1.
  gameObject()->SetLocalScale({1.32f, 0.78f, 1});
  if (game) game->OnPressLamp(this);
}

void FlowLinePumpkinLampOnEveryLamp::Release() {
  // Tested again here: if clicks were shut off after the press, the release is not judged.
  if (!canClick) return;
  engine::Ref<engine::GameObject> self(gameObject());
  engine::TweenScale(gameObject(), engine::Vec3{0.8f, 1.3f, 1}, 0.1f)
      .SetLink(gameObject())
      .OnComplete([self] {
        if (self) self->SetLocalScale(engine::Vec3::One());
      });
  // Raised at once, without waiting for the 0.1 s tween.
  FlowLinePumpkinLamp::Instance().OnCall(EnumPumpkinLamp::OnRelease);
}

}  // namespace zuvo
