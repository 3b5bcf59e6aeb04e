/*
 * Steers one fish of a flock, frame by frame. Update turns it back when it is too far from its
 * home point; otherwise, on a random share of frames, ApplyRules aims it using its neighbours and
 * the common goal. Both go through TurnTowards, and the fish then moves along its heading. The
 * fish list, goal and tank size are shared through GlobalFlock.
 */
#include "services/Flock.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "services/GlobalFlock.h"
#include "services/TweenPositionArc.h"

namespace zuvo {

void Flock::Describe(engine::FieldList<Flock>& f) {
  f.Field("speed", &Flock::speed)
      .Field("rotationSpeed", &Flock::rotationSpeed)
      .Field("neighbourDistance", &Flock::neighbourDistance);
}

void Flock::Start() {
  speed = engine::Random::Range(0.5f, 1.f);
}

void Flock::TurnTowards(engine::Vec3 direction, float t) {
  float l = direction.Length();
  // Too short to normalise; the heading stays as it was.
  if (l < 1e-6f) return;
  engine::Vec3 h = TweenPositionArc::Slerp(_heading, direction / l, t);
  float hl = h.Length();
  if (hl > 1e-6f) _heading = h / hl;
  // A heading along +x gives 0 degrees, along +y 90.
  gameObject()->SetLocalEulerAngles(
      {0, 0, std::atan2(_heading.y, _heading.x) * 180.f / 3.14159265f});
}

void Flock::Update() {
  float dt = engine::Engine::Current().Time().DeltaTime();
  engine::Vec3 p = gameObject()->LocalPosition();
  _turnedHome = engine::Vec3::Distance(p, test) >= static_cast<float>(GlobalFlock::tankSize);
  if (_turnedHome) {
    TurnTowards(test - p, rotationSpeed * dt);
    speed = engine::Random::Range(0.5f, 1.f);
  } else if (engine::Random::Range(0, 8) < 2) {
    ApplyRules(dt);
  }
  gameObject()->Translate(_heading * (speed * dt));
}

void Flock::ApplyRules(float dt) {
  engine::Vec3 centre, avoid;
  float speedSum = 0.1f;
  int size = 0;
  engine::Vec3 p = gameObject()->LocalPosition();
  for (const auto& ref : GlobalFlock::allFish) {
    engine::GameObject* other = ref.Get();
    if (!other || other == gameObject()) continue;  // fish of a gone screen are skipped
    engine::Vec3 q = other->LocalPosition();
    float d = engine::Vec3::Distance(q, p);
    if (d > neighbourDistance) continue;
    centre += q;
    ++size;
    // Only neighbours closer than 1 unit push the fish away.
    if (d < 1) avoid += p - q;
    if (auto* f = other->GetComponent<Flock>()) speedSum += f->speed;
  }
  if (size == 0) return;
  centre = centre / static_cast<float>(size) + (GlobalFlock::goalPos - p);
  // The sum starts at 0.1, so neighbours at 0.6 and 0.8 give 0.75.
  speed = speedSum / static_cast<float>(size);
  // Adds the offsets to the neighbours' centre and to the goal: with the fish at x 1, the centre
  // at 3 and the goal at 5, direction is 2 + 4 = 6, plus any push.
  engine::Vec3 direction = centre + avoid - p;
  if (direction.Length() > 0) TurnTowards(direction, rotationSpeed * dt);
}

}  // namespace zuvo
