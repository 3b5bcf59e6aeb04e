#pragma once
// Overrides the sizes a layout group or size fitter reads from an element: any value of 0 or more
// replaces what the element's own group or graphic would say (-1 leaves it). With ignoreLayout
// the groups above leave the element alone.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  static void Describe(FieldList<LayoutElement>& f);
};

}  // namespace engine
