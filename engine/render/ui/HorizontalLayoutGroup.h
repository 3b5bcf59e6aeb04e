#pragma once
// Children side by side from the left (see HorizontalOrVerticalLayoutGroup).
#include "engine/render/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  static void Describe(FieldList<HorizontalLayoutGroup>& f) { DescribeRow(f); }
};

}  // namespace engine
