/*
 * Draws a speed once in Start, then has Update turn the object's z rotation into a direction and
 * move along it.
 */
#include "services/ShootingStar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace zuvo {

void ShootingStar::Start() {
  _speed = engine::Random::Range(0.2f, 0.3f);
  engine::Destroy(gameObject(), 3);
}

void ShootingStar::Update() {
  engine::GameObject* g = gameObject();
  float a = g->LocalEulerAngles().z * 3.14159265f / 180.f;
  g->Translate({_speed * std::cos(a), _speed * std::sin(a), 0});
}

}  // namespace zuvo
