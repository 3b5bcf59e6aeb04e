#pragma once
// Writes every contact its object takes part in to the log, one line each:
//   [ContactLog] step 57: 感应区 trigger enter 箱子03
//   [ContactLog] step 80: 地面 collision enter 箱子03 normal (0.00, -1.00)
// (the physics step number, its object, the kind, what happened, the other object; a collision
// adds the receiver's first contact normal). Stays are logged too with logStay. For fixtures and
// for looking at a scene's physics.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {

class ContactLog : public Component {
 public:
  bool logStay = false;

  static void Describe(FieldList<ContactLog>& f);

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D* other) override;
  void OnCollisionEnter2D(Collision2D& collision) override;
  void OnCollisionStay2D(Collision2D& collision) override;
  void OnCollisionExit2D(Collision2D& collision) override;

 private:
  void Write(const char* what, Collider2D* other, const Collision2D* collision);
};

}  // namespace engine
