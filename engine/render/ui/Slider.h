#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider; the fill
// rectangle stretches to the value and the handle sits at it (both by anchors, in the direction
// given). onValueChanged runs with each new value; SetValueWithoutNotify does not run it.
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Selectable.h"
#include "engine/render/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;
  UiEvent<float> onValueChanged;

  static void Describe(FieldList<Slider>& f);
  float Value() const { return value; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();
  void UpdateDrag(PointerEventData& e);
};

}  // namespace engine
