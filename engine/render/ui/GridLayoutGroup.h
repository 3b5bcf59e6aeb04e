#pragma once
// Children in cells of `cellSize`, `spacing` apart, filled from startCorner along startAxis;
// the number of columns follows from the width (Flexible) or is fixed (FixedColumnCount, or
// FixedRowCount for rows). The block of cells is aligned by childAlignment; every child takes
// its cell's size.
#include "engine/core/Math.h"
#include "engine/render/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  static void Describe(FieldList<GridLayoutGroup>& f);
  LayoutProps Calculate(int axis) override;
  void SetLayout(int axis) override;
  // Columns and rows for the current rectangle and children.
  void CellCounts(int& columns, int& rows) const;
};

}  // namespace engine
