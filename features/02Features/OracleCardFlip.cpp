/*
 * Holds the shared card animations and a toggle's look. A flip is two quarter turns in sequence:
 * the shown face goes edge-on at 90 degrees, then the hidden one comes round to 0;
 * OracleStandFaces sets the same end pose at once. Waiting is done by OracleCountDown, not by the
 * tweens themselves.
 */
#include "features/02Features/OracleCardFlip.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Graphic.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace zuvo {

// Time is subtracted after each frame's wait, so 0.01 s at 0.016 s a frame takes one frame; zero
// or less returns without waiting.
engine::Task OracleCountDown(float seconds) {
  float left = seconds;
  while (left > 0) {
    co_await engine::NextFrame();
    left -= engine::Engine::Current().Time().DeltaTime();
  }
}

// `finished` must point to storage that outlives the task. It is cleared first and set only after
// both halves, so an early exit for a destroyed face reads as false.
engine::Task OracleFlipFaces(engine::Ref<engine::GameObject> shown,
                             engine::Ref<engine::GameObject> hidden, float seconds,
                             bool logWhenGone, bool* finished) {
  *finished = false;
  if (engine::GameObject* g = shown.Get()) engine::TweenLocalRotate(g, {0, 90, 0}, seconds);
  co_await OracleCountDown(seconds);
  // The faces are tested again because either may have been destroyed during the wait.
  if (!shown) {
    if (logWhenGone) engine::Log::Info(u"物体销毁了");
    co_return;
  }
  if (!hidden) co_return;
  engine::TweenLocalRotate(hidden.Get(), {0, 0, 0}, seconds);
  co_await OracleCountDown(seconds);
  *finished = true;
}

void OracleStandFaces(engine::GameObject* shown, engine::GameObject* hidden) {
  if (shown) shown->SetLocalEulerAngles({0, 0, 0});
  if (hidden) hidden->SetLocalEulerAngles({0, 90, 0});
}

// Shakes the children rather than the card, so the card's own position stays fixed while its parts
// move.
void OracleShakeCard(engine::GameObject* card) {
  if (!card) return;
  engine::ShakeSettings shake;
  shake.strength = {5, 5, 5};
  shake.vibrato = 10;
  shake.randomness = 90;
  shake.snapping = false;
  shake.fadeOut = true;
  engine::TweenManager::Current().Kill(engine::TweenId(card));
  for (size_t i = 0; i < card->ChildCount(); ++i) {
    engine::GameObject* part = card->Child(i);
    // A shake cut short leaves the part where it was: back to its rest place first.
    engine::TweenManager::Current().Kill(engine::TweenId(part), true);
    engine::TweenShakePosition(part, 0.5f, shake);
  }
}

// Brings the toggle's look in line with `isOn`: children named "icon" switch at once, while the
// background colour and the check graphic ease over half a second.
void PlaygroundToggleLook(engine::Toggle* toggle) {
  if (!toggle) return;
  const bool on = toggle->isOn;
  engine::GameObject* g = toggle->gameObject();
  for (size_t i = 0; i < g->ChildCount(); ++i)
    if (g->Child(i)->Name() == u"icon") g->Child(i)->SetActive(on);
  if (engine::Graphic* bg = toggle->targetGraphic.Get()) {
    engine::Ref<engine::Graphic> r(bg);
    // Ends the previous colour tween so that quick toggling does not leave two of them writing the
    // same colour; the new one starts from the colour reached so far.
    engine::TweenManager::Current().Kill(engine::TweenId(r));
    const engine::Color to = on ? engine::Color::FromBytes(0x7F, 0x8E, 0x36) : engine::Color::White();
    engine::TweenColor([r] { return r ? r->color : engine::Color{}; },
                       [r](engine::Color c) {
                         if (engine::Graphic* x = r.Get()) x->color = c;
                       },
                       to, 0.5f)
        .SetTarget(r)
        .SetEase(engine::Ease::OutElastic);
  }
  if (engine::Graphic* check = toggle->graphic.Get()) {
    engine::TweenManager::Current().Kill(engine::TweenId(check->gameObject()));
    // The check graphic rests at local y 0 when on and 15 when off.
    engine::TweenLocalMoveY(check->gameObject(), on ? 0.0f : 15.0f, 0.5f)
        .SetEase(engine::Ease::OutElastic);
  }
}

}  // namespace zuvo
