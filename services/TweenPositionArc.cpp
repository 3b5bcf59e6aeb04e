/*
 * Flies an object to `to` by taking, each frame from where it now stands, a spherical step around
 * a fresh centre. Update works while isYes is set; arrival leads to Action, whose delayed callback
 * resets the state for another flight. Both resets return to initPos, which Start stores.
 */
#include "services/TweenPositionArc.h"

#include <algorithm>
#include <cmath>

#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace zuvo {

void TweenPositionArc::Describe(engine::FieldList<TweenPositionArc>& f) {
  f.Field("to", &TweenPositionArc::to)
      .Field("speed", &TweenPositionArc::speed)
      .Field("amplitude", &TweenPositionArc::amplitude)
      .Field("Offect", &TweenPositionArc::Offect)
      .Field("isYes", &TweenPositionArc::isYes);
}

// For (2,0,0), (0,4,0) and t = 0.5 the angle is 45 degrees and the length 3, giving about (2.12,
// 2.12, 0).
engine::Vec3 TweenPositionArc::Slerp(engine::Vec3 a, engine::Vec3 b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  if (t >= 1) return b;
  float la = a.Length(), lb = b.Length();
  if (la < 1e-6f || lb < 1e-6f) return engine::Vec3::Lerp(a, b, t);
  engine::Vec3 na = a / la, nb = b / lb;
  float dot = std::clamp(na.x * nb.x + na.y * nb.y + na.z * nb.z, -1.f, 1.f);
  float theta = std::acos(dot) * t;
  // The part of nb at right angles to na; parallel or opposite vectors have none, hence the Lerp
  // below.
  engine::Vec3 rel = nb - na * dot;
  float rl = rel.Length();
  engine::Vec3 dir = rl < 1e-6f ? engine::Vec3::Lerp(na, nb, t)
                                : na * std::cos(theta) + (rel / rl) * std::sin(theta);
  return dir * (la + (lb - la) * t);
}

void TweenPositionArc::Start() {
  mF1 = mF2 = -5;
  initPos = gameObject()->LocalPosition();
}

void TweenPositionArc::BackHome() {
  gameObject()->SetActive(true);
  gameObject()->SetLocalPosition(initPos);
  isYes = false;
  mFloat = 0;
}

void TweenPositionArc::Update() {
  if (!isYes || _arrived) return;
  engine::GameObject* target = to.Get();
  if (!target) {
    BackHome();
    return;
  }
  // With speed = 2 mFloat reaches 1 after 2 s, and Slerp then returns the target exactly.
  mFloat += engine::Engine::Current().Time().DeltaTime() / speed;
  engine::Vec3 own = gameObject()->Position();
  engine::Vec3 t = target->Position();
  t.y -= Offect;
  // With the default values the centre is the midpoint moved by +5 in x and y.
  engine::Vec3 c{amplitude * (t.x + own.x) - mF2, amplitude * (t.y + own.y) - mF1,
                 amplitude * (t.z + own.z)};
  engine::Vec3 p = c + Slerp(own - c, t - c, mFloat);
  gameObject()->SetPosition(p);
  if (engine::Vec3::Distance(p, t) < 1e-5f) {
    // Keeps Update from calling Action again during its delay.
    _arrived = true;
    Action();
  }
}

void TweenPositionArc::Action() {
  engine::Ref<TweenPositionArc> me(this);
  HZuvoExtension::MyInvoke(
      this,
      [me] {
        if (TweenPositionArc* arc = me.Get()) {
          arc->gameObject()->SetActive(false);
          arc->gameObject()->SetLocalPosition(arc->initPos);
          arc->isYes = false;
          arc->mFloat = 0;
          arc->_arrived = false;
        }
      },
      0.2f);
}

}  // namespace zuvo
