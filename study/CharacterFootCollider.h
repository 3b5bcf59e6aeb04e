#pragma once
// A marker on the character's foot collider: its tag name, and a contact handler that does
// nothing: the character's own trigger handles the ground.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class CharacterFootCollider : public engine::Component {
 public:
  std::u16string tagName;

  static void Describe(engine::FieldList<CharacterFootCollider>& f) {
    f.Field("tagName", &CharacterFootCollider::tagName);
  }
};

}  // namespace zuvo
