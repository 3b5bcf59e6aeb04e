/*
 * Moves the content rectangle in answer to drags and the wheel, and keeps it inside the view by a
 * correction offset. The drag handlers record a start and place the content relative to it;
 * LateUpdate then does the rest each frame: spring or glide when no drag is on, velocity
 * measurement during one, and the change event. Bounds are compared in the view's local space, and
 * the correction found there is applied to the content's anchored position. CalculateOffset is the
 * shared rule for where the edges are, used by dragging, the wheel and LateUpdate alike.
 */
#include "engine/render/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/input/PointerEventData.h"

namespace engine {

namespace {

// Shrinks a pull past the edge so that it grows ever more slowly and stays below the view size: a
// pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43. The sign follows the pull,
// and an empty view gives 0 instead of a division by zero.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.f : 1.f);
}

// Critically damped spring towards `target` (the classic game-programming smoothing).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step has reached or passed the target: from 0 towards 10, a result of 10.3 is
  // set to 10 and the velocity to 0, so the spring does not swing over.
  if ((original - current > 0) == (out > original)) {
    out = original;
    velocity = dt > 0 ? (out - original) / dt : 0;
  }
  return out;
}

float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

void ScrollRect::Describe(FieldList<ScrollRect>& f) {
  f.Field("content", &ScrollRect::content);
  f.Field("viewport", &ScrollRect::viewport);
  f.Field("horizontal", &ScrollRect::horizontal);
  f.Field("vertical", &ScrollRect::vertical);
  f.Field("movementType", &ScrollRect::movementType);
  f.Field("elasticity", &ScrollRect::elasticity);
  f.Field("inertia", &ScrollRect::inertia);
  f.Field("decelerationRate", &ScrollRect::decelerationRate);
  f.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  f.Field("onValueChanged", &ScrollRect::onValueChanged);
}

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* v = View();
  if (!v) return {};
  Rect r = v->LocalRect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return {};
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  Mat4 toView = v->gameObject()->WorldToLocal();
  // Starts inverted so that the first corner sets both ends. Taking all four corners gives an
  // upright box even when the content is rotated or scaled against the view.
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (auto& w : corners) {
    Vec3 p = toView.TransformPoint(w);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view is treated as view-sized, placed by its pivot.
  Bounds view = ViewBounds();
  Vec2 pivot = c->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float size = At(b.max, axis) - At(b.min, axis);
    float viewSize = At(view.max, axis) - At(view.min, axis);
    if (size < viewSize) {
      // Content 60 high in a view of 100 with pivot y 1 grows by 40, all of it below, so the edge
      // rules hold its top against the view's top.
      float grow = viewSize - size;
      At(b.min, axis) -= grow * At(pivot, axis);
      At(b.max, axis) += grow * (1 - At(pivot, axis));
    }
  }
  return b;
}

// Returns what must be added after moving the content by `delta` to leave no gap at an edge. View
// 0 to 100, content 0 to 300, delta 20: the left edge would be at 20, so the offset is -20.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds view = ViewBounds(), c = ContentBounds();
  Vec2 min = c.min + delta, max = c.max + delta;
  if (horizontal) {
    if (min.x > view.min.x)
      offset.x = view.min.x - min.x;
    else if (max.x < view.max.x)
      offset.x = view.max.x - max.x;
  }
  if (vertical) {
    if (max.y < view.max.y)
      offset.y = view.max.y - max.y;
    else if (min.y > view.min.y)
      offset.y = view.min.y - min.y;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vec2 now = c->AnchoredPosition();
  // A locked axis keeps its present coordinate, whatever the caller worked out for it.
  if (!horizontal) p.x = now.x;
  if (!vertical) p.y = now.y;
  if (p != now) c->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* v = View();
  RectTransform* c = content.Get();
  if (!IsActiveAndEnabled() || !v || !c) return;
  // From the press, not from where the drag threshold was passed: the content stays under the
  // finger.
  if (!v->ScreenPointToLocal(e.pressPosition, pointerStart_)) return;
  contentStart_ = c->AnchoredPosition();
  // Set last, so OnDrag does nothing unless both start points were recorded.
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !IsActiveAndEnabled()) return;
  RectTransform* v = View();
  RectTransform* c = content.Get();
  Vec2 local;
  if (!v || !c || !v->ScreenPointToLocal(e.position, local)) return;
  // Measured from the start of the drag, not from the last event, so the edge corrections of
  // earlier events do not add up.
  Vec2 position = contentStart_ + (local - pointerStart_);
  Vec2 offset = CalculateOffset(position - c->AnchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Bounds view = ViewBounds();
    // The position now sits on the edge; this lets it back out by the damped amount. A pull of 100
    // past the edge of a 200 view has offset -100 and ends about 43 past it.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.Size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.Size().y);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  RectTransform* c = content.Get();
  if (!c || !IsActiveAndEnabled()) return;
  Vec2 d = e.scrollDelta * scrollSensitivity;
  // With one axis open, the stronger wheel direction drives it: d = (3, 1) on a vertical list
  // scrolls by 3.
  if (vertical && !horizontal && std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
  if (horizontal && !vertical && std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
  // Wheel up shows what is above: content moves down.
  Vec2 position = c->AnchoredPosition() + Vec2{d.x, -d.y} * 20;
  // Elastic content may pass the edge here; LateUpdate springs it back.
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(position - c->AnchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = Engine::Current().Time().UnscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis),
                                        speed, elasticity, dt);
        // Without a cut-off the speed would only shrink towards 0, and the content would creep on.
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // The power makes the decay independent of the frame rate: at 0.135, one second leaves
        // 13.5% of the speed, and two half seconds leave about 36.7% each, the same in all.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped)
      position += CalculateOffset(position - c->AnchoredPosition());
    SetContentPosition(position);
  }
  Vec2 now = c->AnchoredPosition();
  if (dragging_ && inertia && dt > 0) {
    Vec2 fresh = (now - previous_) / dt;
    // Blends frame speeds so that one uneven frame does not decide the glide: a frame of 0.02 s
    // counts for 20%, and one of 0.1 s or longer replaces the old value.
    velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.f, dt * 10));
  }
  // Kept up outside drags too, so the first dragged frame measures only its own movement.
  previous_ = now;
  Vec2 n = NormalizedPosition();
  if (n != lastNormalized_) {
    // (-1, -1) marks that nothing has been measured yet, so the first reading is stored without an
    // event.
    bool first = lastNormalized_ == Vec2{-1, -1};
    lastNormalized_ = n;
    if (!first) onValueChanged.Invoke();
  }
}

Vec2 ScrollRect::NormalizedPosition() const {
  Bounds view = ViewBounds(), c = ContentBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = At(c.Size(), axis) - At(view.Size(), axis);
    // Nothing is hidden, so there is no range to divide by; the result is just one end or the
    // other.
    if (hidden <= 0.001f)
      At(out, axis) = At(view.min, axis) > At(c.min, axis) + 0.001f ? 1 : 0;
    else
      At(out, axis) = (At(view.min, axis) - At(c.min, axis)) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalized(int axis, float value) {
  RectTransform* cr = content.Get();
  if (!cr) return;
  Bounds view = ViewBounds(), c = ContentBounds();
  float hidden = At(c.Size(), axis) - At(view.Size(), axis);
  // The inverse of NormalizedPosition: content 300 in a view from 0 to 100 hides 200, so 0.25 puts
  // the content's lower edge at -50. Neither the value nor the axis switches are checked here.
  float wantMin = At(view.min, axis) - value * hidden;
  Vec2 p = cr->AnchoredPosition();
  At(p, axis) += wantMin - At(c.min, axis);
  // A set to the place it already has leaves a running glide alone; a real move stops it.
  if (std::fabs(At(p, axis) - At(cr->AnchoredPosition(), axis)) > 0.01f) {
    cr->SetAnchoredPosition(p);
    velocity_ = {};
  }
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalized(0, p.x);
  SetNormalized(1, p.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  SetNormalized(0, v);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
  SetNormalized(1, v);
}

}  // namespace engine
