/*
 * Each hook adds one to the Counts its component points to, which several components can share, so
 * counts must be set before the first contact event because no hook checks it for null.
 */
#include "bench/physics/BenchCounters.h"

namespace benchphysics {

void BodyCounter::OnCollisionEnter2D(engine::Collision2D&) {
  ++counts->collisionEnter;
}
void BodyCounter::OnCollisionExit2D(engine::Collision2D&) {
  ++counts->collisionExit;
}
void BodyCounter::OnTriggerEnter2D(engine::Collider2D&) {
  ++counts->triggerEnter;
}
void BodyCounter::OnTriggerExit2D(engine::Collider2D*) {
  ++counts->triggerExit;
}

void ZoneCounter::OnTriggerEnter2D(engine::Collider2D&) {
  ++counts->triggerEnter;
}
void ZoneCounter::OnTriggerStay2D(engine::Collider2D&) {
  ++counts->triggerStay;
}
void ZoneCounter::OnTriggerExit2D(engine::Collider2D*) {
  ++counts->triggerExit;
}

}  // namespace benchphysics
