#pragma once
// Children in a row (horizontal) or a column (vertical), `spacing` apart. Along the row, with
// childControl the children get sizes between their minimum and preferred ones as room allows,
// and leftover room is shared by flexible size (childForceExpand makes every child flexible);
// without childControl they keep their sizes and forced expansion spreads them out. Across the
// row, controlled children fill the room when flexible or take their preferred size, and all are
// aligned by childAlignment.
#include "engine/render/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool reverseArrangement = false;

  LayoutProps Calculate(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  template <class T>
  static void DescribeRow(FieldList<T>& f) {
    DescribeLayoutGroup(f);
    using G = HorizontalOrVerticalLayoutGroup;
    f.Field("spacing", static_cast<float T::*>(&G::spacing));
    f.Field("childForceExpandWidth", static_cast<bool T::*>(&G::childForceExpandWidth));
    f.Field("childForceExpandHeight", static_cast<bool T::*>(&G::childForceExpandHeight));
    f.Field("childControlWidth", static_cast<bool T::*>(&G::childControlWidth));
    f.Field("childControlHeight", static_cast<bool T::*>(&G::childControlHeight));
    f.Field("reverseArrangement", static_cast<bool T::*>(&G::reverseArrangement));
  }

 private:
  LayoutProps ChildSizes(RectTransform* child, int axis) const;
  bool vertical_;
};

}  // namespace engine
