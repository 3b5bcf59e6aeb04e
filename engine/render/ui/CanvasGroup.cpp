/*
 * Binds the four public settings of a canvas group to the field names under which Describe lists
 * them.
 */
#include "engine/render/ui/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(FieldList<CanvasGroup>& f) {
  f.Field("alpha", &CanvasGroup::alpha);
  f.Field("interactable", &CanvasGroup::interactable);
  f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  f.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
