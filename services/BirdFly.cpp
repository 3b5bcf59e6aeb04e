/*
 * Flies the object once along a closed curve each time Move() is called, with Show() switching
 * animator and visibility together. The flying flag is set at take-off and cleared in the tween's
 * completion, so IsFlying() covers the whole flight.
 */
#include "services/BirdFly.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/anim/Animator.h"
#include "engine/tween/TransformTweens.h"

namespace zuvo {

namespace {
float R(int a, int b) {
  return static_cast<float>(engine::Random::Range(a, b + 1));
}
}  // namespace

void BirdFly::Awake() {
  if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetEnabled(false);
}

void BirdFly::Show(bool on) {
  if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetEnabled(on);
  if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) r->color.a = on ? 1.f : 0.f;
}

void BirdFly::Move() {
  Show(true);
  _flying = true;
  engine::Vec3 p0 = gameObject()->LocalPosition();
  engine::Vec3 p1{p0.x + R(-1, 6), p0.y + R(-1, 6), 0};
  // p2 and p3 are both offset from p1, not from each other, and p0 closes the path.
  engine::Vec3 p2{p1.x + R(-3, 6), p1.y + R(-3, 6), 0};
  engine::Vec3 p3{p1.x + R(-2, 6), p1.y + R(-2, 6), 0};
  // The bird may be gone before the tween completes, so the callback asks the Ref first.
  engine::Ref<BirdFly> me(this);
  engine::TweenLocalPath(gameObject(), {p1, p2, p3, p0}, 5, engine::PathType::CatmullRom)
      .OnComplete([me] {
        if (BirdFly* b = me.Get()) {
          b->Show(false);
          b->_flying = false;
        }
      });
}

}  // namespace zuvo
