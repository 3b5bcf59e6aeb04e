/*
 * Arranges children in a grid of equal cells, one axis at a time. Calculate turns the child count
 * and the constraint into the size the group asks for; SetLayout then gets the counts that fit the
 * current rectangle from CellCounts and places each child by its index. In Flexible mode the
 * height depends on the rectangle's current width, so the width has to be settled before
 * Calculate(1) gives a useful answer.
 */
#include "engine/render/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::Describe(FieldList<GridLayoutGroup>& f) {
  DescribeLayoutGroup(f);
  f.Field("cellSize", &GridLayoutGroup::cellSize);
  f.Field("spacing", &GridLayoutGroup::spacing);
  f.Field("startCorner", &GridLayoutGroup::startCorner);
  f.Field("startAxis", &GridLayoutGroup::startAxis);
  f.Field("constraint", &GridLayoutGroup::constraint);
  f.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

LayoutProps GridLayoutGroup::Calculate(int axis) {
  int n = int(LayoutChildren().size());
  // A constraintCount of zero or less counts as 1, which also keeps the divisions below away from
  // zero.
  int count = std::max(1, constraintCount);
  LayoutProps p;
  if (axis == 0) {
    int minCols = 1, prefCols = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minCols = prefCols = count;
    } else if (constraint == Constraint::FixedRowCount) {
      // The small subtraction keeps an exact quotient from being rounded up to one more column: 6
      // children in 3 rows give 2 columns, 7 give 3.
      minCols = prefCols = int(std::ceil(n / float(count) - 0.001f));
    } else {
      // Flexible asks for a roughly square block: 10 children prefer 4 columns, while the minimum
      // stays at a single column.
      prefCols = int(std::ceil(std::sqrt(float(n))));
    }
    auto width = [&](int cols) {
      // Each column brings its cell and one gap; the gap after the last column is taken off again.
      return PaddingAlong(0) + (cellSize.x + spacing.x) * cols - spacing.x;
    };
    p.min = width(std::max(minCols, 0));
    p.preferred = width(std::max(prefCols, 0));
    return p;
  }
  int rows;
  if (constraint == Constraint::FixedColumnCount) {
    rows = int(std::ceil(n / float(count) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count;
  } else {
    RectTransform* rt = Rect();
    float w = rt ? rt->Size().x : 0;
    // Adding one spacing to the room lets the last column do without a gap behind it. With no
    // padding, width 350, cells of 100 and spacing 10, 360 / 110 gives 3 columns, so 7 children
    // need 3 rows.
    int cols = std::max(
        1, int(std::floor((w - PaddingAlong(0) + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    rows = int(std::ceil(n / float(cols)));
  }
  p.min = p.preferred = PaddingAlong(1) + (cellSize.y + spacing.y) * rows - spacing.y;
  return p;
}

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
  RectTransform* rt = Rect();
  Vec2 size = rt ? rt->Size() : Vec2{};
  int n = int(LayoutChildren().size());
  int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    columns = count;
    rows = int(std::ceil(n / float(columns) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count;
    columns = int(std::ceil(n / float(rows) - 0.001f));
  } else {
    // A cell step of zero or less would break the division, so the count becomes a huge number
    // instead; SetLayout clamps it to the number of children.
    columns = cellSize.x + spacing.x <= 0
                  ? 1 << 20
                  : std::max(1, int(std::floor((size.x - PaddingAlong(0) + spacing.x + 0.001f) /
                                               (cellSize.x + spacing.x))));
    rows = cellSize.y + spacing.y <= 0
               ? 1 << 20
               : std::max(1, int(std::floor((size.y - PaddingAlong(1) + spacing.y + 0.001f) /
                                            (cellSize.y + spacing.y))));
  }
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = LayoutChildren();
  int n = int(children.size());
  // Besides saving work, this keeps the clamps below valid: their upper bounds are at least 1 only
  // when there is a child.
  if (n == 0) return;
  int cols, rows;
  CellCounts(cols, rows);
  // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
  // the bottom.
  int cornerX = int(startCorner) % 2, cornerY = int(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMain = std::max(1, cols);
    actualX = std::clamp(cols, 1, n);
    actualY = std::clamp(rows, 1, int(std::ceil(n / float(perMain))));
  } else {
    // perMain is how many cells are filled before wrapping; actualX and actualY are the cells the
    // block is taken to occupy. With 2 children and room for 5 rows, actualY is 2, so alignment
    // works on the two used cells and not on the empty ones.
    perMain = std::max(1, rows);
    actualY = std::clamp(rows, 1, n);
    actualX = std::clamp(cols, 1, int(std::ceil(n / float(perMain))));
  }
  // The block's size without padding: as many cells as counted, with one gap fewer.
  float required = axis == 0 ? actualX * cellSize.x + (actualX - 1) * spacing.x
                             : actualY * cellSize.y + (actualY - 1) * spacing.y;
  float start = StartOffset(axis, required);
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    // Filling from the right or the bottom mirrors the index within the used block: in 3 columns,
    // child 3 has px 0 and moves to column 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    if (axis == 0)
      LayoutRebuilder::SetChildAlongAxis(children[i], 0, start + (cellSize.x + spacing.x) * px,
                                         cellSize.x);
    else
      LayoutRebuilder::SetChildAlongAxis(children[i], 1, start + (cellSize.y + spacing.y) * py,
                                         cellSize.y);
  }
}

}  // namespace engine
