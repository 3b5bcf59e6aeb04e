#pragma once
// Children one under another from the top (see HorizontalOrVerticalLayoutGroup).
#include "engine/render/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  static void Describe(FieldList<VerticalLayoutGroup>& f) { DescribeRow(f); }
};

}  // namespace engine
