#pragma once
// Base of the layout groups: arranges the active children (those without ignoreLayout) inside
// the rectangle less `padding` (left, right, top, bottom), aligned by childAlignment.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/ui/LayoutRebuilder.h"

namespace engine {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const Padding&) const = default;
};

template <>
struct FieldTraits<Padding> {
  static bool Read(const nlohmann::json& j, Padding& o, RefContext&) {
    return ReadVec(j, &o.left, 4);
  }
  static nlohmann::json Write(const Padding& v) { return WriteVec(&v.left, 4); }
  static void Remap(Padding&, RefContext&) {}
};

class LayoutGroup : public Component, public LayoutController {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The group's own sizes from its children.
  virtual LayoutProps Calculate(int axis) = 0;
  std::vector<RectTransform*> LayoutChildren() const;

 protected:
  template <class T>
  static void DescribeLayoutGroup(FieldList<T>& f) {
    f.Field("padding", static_cast<Padding T::*>(&LayoutGroup::padding));
    f.Field("childAlignment", static_cast<TextAnchor T::*>(&LayoutGroup::childAlignment));
  }
  void OnEnable() override;
  void OnDisable() override;
  RectTransform* Rect() const;
  float PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  }
  float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
  // 0, 0.5 or 1 along the axis (from the left, from the top).
  float Alignment(int axis) const {
    int a = int(childAlignment);
    return (axis == 0 ? a % 3 : a / 3) * 0.5f;
  }
  // Where content of `required` (without padding) starts along the axis.
  float StartOffset(int axis, float required) const;
};

}  // namespace engine
