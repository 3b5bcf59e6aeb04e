/*
 * Scans the marker's siblings in child order and skips the marker itself, because the reading-type
 * choice gives it the same name as the chosen toggle.
 */
#include "features/ToggleBesideMarker.h"

namespace zuvo {

engine::Toggle* ToggleBesideMarker(engine::GameObject* marker, std::u16string_view name) {
  engine::GameObject* parent = marker ? marker->Parent() : nullptr;
  if (!parent) return nullptr;
  for (size_t i = 0; i < parent->ChildCount(); ++i) {
    engine::GameObject* child = parent->Child(i);
    if (child == marker || child->Name() != name) continue;
    if (auto* t = child->GetComponent<engine::Toggle>()) return t;
  }
  return nullptr;
}

}  // namespace zuvo
