/*
 * Binds each layout override to the name it is stored under, so changing a string here would part
 * existing data from its member.
 */
#include "engine/render/ui/LayoutElement.h"

namespace engine {

void LayoutElement::Describe(FieldList<LayoutElement>& f) {
  f.Field("ignoreLayout", &LayoutElement::ignoreLayout);
  f.Field("minWidth", &LayoutElement::minWidth);
  f.Field("minHeight", &LayoutElement::minHeight);
  f.Field("preferredWidth", &LayoutElement::preferredWidth);
  f.Field("preferredHeight", &LayoutElement::preferredHeight);
  f.Field("flexibleWidth", &LayoutElement::flexibleWidth);
  f.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace engine
