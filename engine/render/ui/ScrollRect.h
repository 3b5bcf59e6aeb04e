#pragma once
// Scrolls its `content` inside its `viewport` (its own rectangle when unset) by dragging: the
// content follows the pointer, then glides on with inertia (velocity decaying by
// decelerationRate per second) and, when Elastic, springs back inside the viewport over
// `elasticity` seconds after being pulled past an edge (Clamped never lets it past). Content
// smaller than the viewport stays where its pivot puts it. Normalised positions run from 0
// (left, bottom) to 1 (right, top). Motion runs in LateUpdate on unscaled time. The drag handlers
// are public so that another element may forward a drag to it.
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  UiEvent<> onValueChanged;

  static void Describe(FieldList<ScrollRect>& f);

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v);
  void SetVerticalNormalizedPosition(float v);
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool Dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
  };
  RectTransform* View() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 p);
  void SetNormalized(int axis, float value);

  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 velocity_;
  Vec2 previous_;
  Vec2 lastNormalized_{-1, -1};
  bool dragging_ = false;
};

}  // namespace engine
