#pragma once
// Engine-side contact receivers of the physics benchmark, in their own source file so the
// compiler cannot inline their hooks into the benchmark loop. The raw side counts the same
// events through its Box2D listener.
#include "engine/core/Component.h"

namespace benchphysics {

struct Counts {
  long collisionEnter = 0, collisionExit = 0;
  long triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  long Total() const {
    return collisionEnter + collisionExit + triggerEnter + triggerStay + triggerExit;
  }
};

// On each box: its collisions and the zones it enters and leaves.
class BodyCounter : public engine::Component {
 public:
  Counts* counts = nullptr;

 protected:
  void OnCollisionEnter2D(engine::Collision2D& c) override;
  void OnCollisionExit2D(engine::Collision2D& c) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};

// On each zone: what enters, stays and leaves.
class ZoneCounter : public engine::Component {
 public:
  Counts* counts = nullptr;

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace benchphysics
