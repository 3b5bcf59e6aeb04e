#pragma once
// A fish of the shoal: swims forward along its heading, turns home when it strays tankSize from
// its home point, and otherwise now and then follows the shoal rules (centre, speed, avoidance).
// The heading turns spherically towards its aim; the picture shows the heading's angle in the
// plane.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace zuvo {

class Flock : public engine::Component {
 public:
  float speed = 1;
  float rotationSpeed = 2;
  float neighbourDistance = 5;
  engine::Vec3 test{-6.61f, 8.61f, 0};

  static void Describe(engine::FieldList<Flock>& f);
  engine::Vec3 Heading() const { return _heading; }
  // One frame's rules, for tests.
  bool TurnedHome() const { return _turnedHome; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ApplyRules(float dt);
  void TurnTowards(engine::Vec3 direction, float t);
  engine::Vec3 _heading{0, 0, 1};
  bool _turnedHome = false;
};

}  // namespace zuvo
