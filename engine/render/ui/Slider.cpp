/*
 * Turns a pointer position into a value and the value into anchors. A press or drag goes through
 * UpdateDrag, which finds the fraction along the area and hands it to SetNormalizedValue; that
 * ends in Set, where the value is clamped, stored, shown and then announced.
 */
#include "engine/render/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/input/PointerEventData.h"

namespace engine {

void Slider::Describe(FieldList<Slider>& f) {
  DescribeSelectable(f);
  f.Field("fillRect", &Slider::fillRect);
  f.Field("handleRect", &Slider::handleRect);
  f.Field("direction", &Slider::direction);
  f.Field("minValue", &Slider::minValue);
  f.Field("maxValue", &Slider::maxValue);
  f.Field("wholeNumbers", &Slider::wholeNumbers);
  f.Field("value", &Slider::value);
  f.Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Written directly, so enabling raises no onValueChanged; Set would also skip the visuals for an
  // unchanged value.
  value = Clamped(value);
  UpdateVisuals();
}

float Slider::Clamped(float v) const {
  // std::clamp needs its bounds in order, so limits given the wrong way round are sorted first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
  // Equal limits would divide by zero below. Swapped limits work: from 10 to 0, a value of 7.5
  // gives 0.25.
  if (maxValue == minValue) return 0;
  return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
  SetValue(Lerp(minValue, maxValue, Clamp01(n)));
}

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  // Compared after clamping and rounding, so a drag within one whole-number step raises no event.
  if (v == value) return;
  value = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
  float n = NormalizedValue();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = horizontal ? 0 : 1;
  auto set = [](Vec2& v, int axis, float x) { (axis == 0 ? v.x : v.y) = x; };
  // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; anchors on the other axis
  // are kept.
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 amin = fill->AnchorMin(), amax = fill->AnchorMax();
    set(amin, axis, reversed ? 1 - n : 0);
    set(amax, axis, reversed ? 1 : n);
    fill->SetAnchorMin(amin);
    fill->SetAnchorMax(amax);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 amin = handle->AnchorMin(), amax = handle->AnchorMax();
    float at = reversed ? 1 - n : n;
    set(amin, axis, at);
    set(amax, axis, at);
    handle->SetAnchorMin(amin);
    handle->SetAnchorMax(amax);
  }
}

void Slider::UpdateDrag(PointerEventData& e) {
  // The area the value spans: the handle's or fill's parent, else the slider itself.
  RectTransform* area = nullptr;
  // Anchors are fractions of the parent's rectangle, so measuring the pointer there puts the
  // handle under it.
  if (RectTransform* h = handleRect.Get()) area = h->ParentRectTransform();
  if (!area)
    if (RectTransform* f = fillRect.Get()) area = f->ParentRectTransform();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Vec2 local;
  if (!area->ScreenPointToLocal(e.position, local)) return;
  Rect r = area->LocalRect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float size = horizontal ? r.width : r.height;
  if (size <= 0) return;
  // The rectangle's origin need not be zero: with x = -50 and width 200, a local x of 100 gives
  // 0.75.
  float n = horizontal ? (local.x - r.x) / size : (local.y - r.y) / size;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
  e.useDragThreshold = false;
}

}  // namespace engine
