/*
 * Measures and places children in a single line, with one implementation for rows and columns. For
 * each axis the code first decides whether it runs along the line or across it: along it sizes add
 * up, across it the largest child counts. SetLayout repeats the measuring through Calculate and
 * ChildSizes, so both must keep using the same rules for padding, spacing and flexible size.
 */
#include "engine/render/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/render/ui/RectTransform.h"

namespace engine {

LayoutProps HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutProps p;
  if (control) {
    p = LayoutRebuilder::PropertiesOf(child, axis);
  } else {
    // An uncontrolled child reports its present size as both minimum and preferred, so it is
    // neither squeezed nor stretched.
    Vec2 size = child->Size();
    p.min = p.preferred = axis == 0 ? size.x : size.y;
    p.flexible = 0;
  }
  if (expand) p.flexible = std::max(p.flexible, 1.f);
  return p;
}

LayoutProps HorizontalOrVerticalLayoutGroup::Calculate(int axis) {
  float pad = PaddingAlong(axis);
  // Starting from the padding means that a group without children still asks for its padding.
  LayoutProps total{pad, pad, 0};
  // True when the axis is perpendicular to the line: axis 1 for a row, axis 0 for a column.
  bool across = vertical_ != (axis == 1);
  auto children = LayoutChildren();
  for (RectTransform* c : children) {
    LayoutProps p = ChildSizes(c, axis);
    if (across) {
      total.min = std::max(p.min + pad, total.min);
      total.preferred = std::max(p.preferred + pad, total.preferred);
      total.flexible = std::max(p.flexible, total.flexible);
    } else {
      total.min += p.min + spacing;
      total.preferred += p.preferred + spacing;
      total.flexible += p.flexible;
    }
  }
  if (!across && !children.empty()) {
    // The loop added a gap after each child, one too many. Padding 20, spacing 10 and children
    // preferring 50 and 80 give 20 + 60 + 90 - 10 = 160.
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.min, total.preferred);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  RectTransform* rt = Rect();
  if (!rt) return;
  float size = axis == 0 ? rt->Size().x : rt->Size().y;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float align = Alignment(axis);
  bool across = vertical_ != (axis == 1);
  float inner = size - PaddingAlong(axis);
  auto children = LayoutChildren();
  // Reverses only the local list, so the hierarchy order stays as it is.
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  auto place = [&](RectTransform* c, float pos, float childSize) {
    if (control) {
      LayoutRebuilder::SetChildAlongAxis(c, axis, pos, childSize);
    } else {
      // A child that keeps its size is aligned inside its slot: 60 wide in a slot of 100 with
      // alignment 0.5, it moves in by 20.
      float own = axis == 0 ? c->Size().x : c->Size().y;
      LayoutRebuilder::SetChildAlongAxisKeepSize(c, axis, pos + (childSize - own) * align);
    }
  };
  if (across) {
    for (RectTransform* c : children) {
      LayoutProps p = ChildSizes(c, axis);
      // A flexible child takes the inner room, others stop at their preferred size. Both upper
      // bounds are raised to the minimum, as clamp needs, so a child whose minimum exceeds the
      // room overflows.
      float required = std::clamp(
          inner, p.min, p.flexible > 0 ? std::max(p.min, size) : std::max(p.min, p.preferred));
      place(c, StartOffset(axis, required), required);
    }
    return;
  }
  LayoutProps total = Calculate(axis);
  float pos = PaddingStart(axis);
  float flexMultiplier = 0;
  // Padding is in both terms. With size 300, preferred 160 and a flexible total of 2, the surplus
  // of 140 adds 70 per unit of flexible size; with no flexible child the whole block is shifted by
  // the alignment instead.
  float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0)
      pos = StartOffset(axis, total.preferred - PaddingAlong(axis));
    else
      flexMultiplier = surplus / total.flexible;
  }
  float lerp = 0;
  // Below the preferred total, children shrink by a common fraction: total minimum 100, preferred
  // 160 and size 130 give 0.5, halfway between the two for each child. The test avoids dividing by
  // zero.
  if (total.min != total.preferred)
    lerp = Clamp01((size - total.min) / (total.preferred - total.min));
  for (RectTransform* c : children) {
    LayoutProps p = ChildSizes(c, axis);
    float childSize = Lerp(p.min, p.preferred, lerp) + p.flexible * flexMultiplier;
    place(c, pos, childSize);
    pos += childSize + spacing;
  }
}

}  // namespace engine
