#pragma once
// Holds scene objects that belong together with the one carrying it, addressed by position
// (a login field: 0 placeholder, 1 entered text, 2 caret; a lyric cell: the character and its
// pinyin). Data only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace zuvo {

class Note : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> mySiblings;

  static void Describe(engine::FieldList<Note>& f) { f.Field("mySiblings", &Note::mySiblings); }

  // The sibling at `index`, or null when out of range or gone.
  engine::GameObject* Sibling(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= mySiblings.size()) return nullptr;
    return mySiblings[static_cast<size_t>(index)].Get();
  }
};

}  // namespace zuvo
