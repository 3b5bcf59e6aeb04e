#pragma once
// The rectangle of a UI element in its parent's rectangle: anchors (min and max corners, as
// fractions of the parent's rectangle), pivot (fraction of its own rectangle), anchored position
// (pivot relative to the anchor reference point) and size delta (size beyond the anchors' span).
// The object's local position follows from these; moving the object's transform directly (a
// tween, SetPosition) moves the anchored position with it, noticed at the next query or frame.
//
// On first use the anchored position is taken as given, unless the object's local position was
// already moved off (0, 0), in which case that position is kept and the anchored position is
// derived from it (an instantiated copy placed at a position stays there). Moving the object to
// another parent keeps its local position likewise. A parent without a RectTransform counts as
// an empty rectangle at its origin.
//
// Each rectangle keeps its parent's rectangle as last looked up, so a query does not re-place the
// whole chain above it: the setters refresh what their children keep as they re-place them, and
// anything else that can change a parent's rectangle (another parent, the root canvas's size,
// fields written directly) moves LayoutVersion(), under which every kept rectangle is looked up
// again.
#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  static void Describe(FieldList<RectTransform>& f);

  // ---- queries ----
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const;
  Vec2 SizeDelta() const { return sizeDelta_; }
  // Lower-left corner relative to the lower-left anchor; upper-right relative to upper-right.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  // In local space, relative to the pivot.
  Rect LocalRect() const;
  Vec2 Size() const;
  // Bottom-left, top-left, top-right, bottom-right (as the transform places them).
  void GetLocalCorners(Vec3 out[4]) const;
  void GetWorldCorners(Vec3 out[4]) const;
  RectTransform* ParentRectTransform() const;

  // ---- setters (each keeps the others as they are) ----
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  // One coordinate of the anchored position, the other kept: the same as setting the anchored
  // position with the other one as queried, with one lookup of the parent instead of two.
  void SetAnchoredX(float x);
  void SetAnchoredY(float y);
  // The same as setting the anchored position with its x moved by `dx`, with one lookup of the
  // parent instead of two (a query, then the set). Returns the new anchored position.
  Vec2 MoveAnchoredX(float dx);
  void SetSizeDelta(Vec2 v);
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Gives the rectangle `size` along `axis` with the current anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge, `inset` from it, with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Screen pixels (bottom-left origin) to this rectangle's local space, through its canvas.
  // False when the element is on no canvas or the mapping is degenerate.
  bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // Places the object against `parentRect` (the parent's local rectangle). The frame's UI walk
  // calls it top-down; queries call it with the parent's rectangle looked up.
  void Apply(const Rect& parentRect) const;
  // The local rectangle as of the last Apply (no lookup).
  Rect AppliedRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  // The parent's local rectangle, looked up through the hierarchy.
  Rect ParentLocalRect() const;
  // A root canvas places itself: `size` around the pivot at `localPosition`.
  void DriveAsRoot(Vec2 size, Vec2 localPosition);

  // Moves whenever a kept parent rectangle may be out of date (see above).
  static uint64_t LayoutVersion();
  // After writing described fields directly (an animation clip): kept rectangles are looked up
  // again.
  static void FieldsWritten() { layoutVersion_.fetch_add(1, std::memory_order_relaxed); }

 protected:
  void Awake() override;

 private:
  void Sync() const { Apply(ParentLocalRect()); }
  void Place(const Rect& parentRect, unsigned mask, Vec2 value) const;
  // Places the object at the anchored position against the reference the last sync took.
  void PlaceAnchored();
  // After a change of this rectangle: places the children against it at once.
  void Changed() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  // Last placement, to notice when the transform was moved by someone else.
  mutable Vec2 applied_;
  mutable Vec2 reference_;
  mutable Vec2 size_{100, 100};
  mutable const void* appliedParent_ = nullptr;
  mutable bool synced_ = false;
  // The parent's rectangle as last looked up: valid while LayoutVersion() is parentVersion_ and
  // the parent's RectTransform (when it had one) lives and is not being destroyed; a parent
  // without one is asked again (one may have been added).
  enum class ParentKind : uint8_t { None, Rect, NoRect };
  void KeepParentRect(const Rect& rect, const RectTransform* owner, uint64_t version) const;
  mutable Rect parentRect_;
  mutable uint64_t parentVersion_ = 0;
  mutable Ref<RectTransform> parentOwner_;
  mutable ParentKind parentKind_ = ParentKind::None;
  static inline std::atomic<uint64_t> layoutVersion_{1};
};

}  // namespace engine
