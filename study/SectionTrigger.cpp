/*
 * Answers a trigger entry with a log line and changes no state; the tag test drops other colliders
 * first.
 */
#include "study/SectionTrigger.h"

#include "engine/physics/Collider2D.h"
#include "util/IDebug.h"

namespace zuvo {

void SectionTrigger::Describe(engine::FieldList<SectionTrigger>& f) {
  f.Field("pointA", &SectionTrigger::pointA).Field("pointB", &SectionTrigger::pointB);
}

void SectionTrigger::Register() {
  engine::ComponentType::Register<SectionTrigger>("SectionTrigger");
}

void SectionTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* g = other.gameObject();
  if (!g->CompareTag(u"Player")) return;
  // The side is judged by the two objects' positions, not by the contact point; an equal x counts
  // as point B.
  IDebug::Debug::Log(g->Position().x < gameObject()->Position().x ? u"Triggered at point A"
                                                                  : u"Triggered at point B");
}

}  // namespace zuvo
