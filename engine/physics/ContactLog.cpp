/*
 * Funnels the contact callbacks into Write, which builds one line of text and hands it to the log;
 * the stay callbacks check logStay first.
 */
#include "engine/physics/ContactLog.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void ContactLog::Describe(FieldList<ContactLog>& f) {
  f.Field("logStay", &ContactLog::logStay);
}

void ContactLog::OnTriggerEnter2D(Collider2D& other) {
  Write("trigger enter", &other, nullptr);
}
void ContactLog::OnTriggerStay2D(Collider2D& other) {
  if (logStay) Write("trigger stay", &other, nullptr);
}
void ContactLog::OnTriggerExit2D(Collider2D* other) {
  Write("trigger exit", other, nullptr);
}
void ContactLog::OnCollisionEnter2D(Collision2D& c) {
  Write("collision enter", c.collider.Get(), &c);
}
void ContactLog::OnCollisionStay2D(Collision2D& c) {
  if (logStay) Write("collision stay", c.collider.Get(), &c);
}
void ContactLog::OnCollisionExit2D(Collision2D& c) {
  Write("collision exit", c.collider.Get(), &c);
}

// A null `other` is accepted, whether from a trigger exit or from a collision handle that yields
// nothing, and is logged as (gone). Trigger callbacks pass a null collision and so get no normal.
void ContactLog::Write(const char* what, Collider2D* other, const Collision2D* collision) {
  std::string line = "[ContactLog] step " + std::to_string(Physics2D::Current().StepCount()) +
                     ": " + ToUtf8(gameObject()->Name()) + " " + what + " ";
  line += other && other->gameObject() ? ToUtf8(other->gameObject()->Name()) : "(gone)";
  if (collision && collision->contactCount > 0) {
    char buf[64];
    Vec2 n = collision->contacts[0].normal;
    // Adding 0.f turns -0 into 0, so an axis-aligned normal prints 0.00 instead of -0.00.
    std::snprintf(buf, sizeof buf, " normal (%.2f, %.2f)", n.x + 0.f, n.y + 0.f);
    line += buf;
  }
  Log::Info(line);
}

}  // namespace engine
