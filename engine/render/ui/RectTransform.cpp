/*
 * Turns anchors, pivot, anchored position and size delta into an object's local position and size,
 * and reads moves made directly on the object back into the anchored position. Queries and setters
 * first sync: ParentLocalRect finds the parent's rectangle, kept or looked up afresh, and Place
 * solves against it. Setters that alter the shape then call Changed, which pushes the new
 * rectangle down through the children, while those that only move the object stop at its own
 * position. Kept rectangles are tied to LayoutVersion, so a change that bypasses Changed has to
 * move that number.
 */
#include "engine/render/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/ui/Canvas.h"

namespace engine {

void RectTransform::Describe(FieldList<RectTransform>& f) {
  f.Field("anchorMin", &RectTransform::anchorMin_);
  f.Field("anchorMax", &RectTransform::anchorMax_);
  f.Field("pivot", &RectTransform::pivot_);
  f.Field("anchoredPosition", &RectTransform::anchoredPosition_);
  f.Field("sizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::Awake() {
  Sync();
}

RectTransform* RectTransform::ParentRectTransform() const {
  GameObject* p = gameObject() ? gameObject()->Parent() : nullptr;
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

// The sum of two counters, so a step in either one, fields written or hierarchy changed, makes the
// kept parent rectangles stale.
uint64_t RectTransform::LayoutVersion() {
  return layoutVersion_.load(std::memory_order_relaxed) + GameObject::HierarchyVersion();
}

void RectTransform::KeepParentRect(const Rect& rect, const RectTransform* owner,
                                   uint64_t version) const {
  parentRect_ = rect;
  parentVersion_ = version;
  if (owner) {
    if (parentOwner_.Get() != owner) parentOwner_.Reset(const_cast<RectTransform*>(owner));
    parentKind_ = ParentKind::Rect;
  } else {
    // Both cases keep an empty rectangle but are told apart, because they are rechecked
    // differently: one by there still being no parent, the other by the parent still lacking a
    // RectTransform.
    parentOwner_.Reset();
    parentKind_ = gameObject() && gameObject()->Parent() ? ParentKind::NoRect : ParentKind::None;
  }
}

Rect RectTransform::ParentLocalRect() const {
  GameObject* g = gameObject();
  if (!g) return {};
  GameObject* parent = g->Parent();
  // Read before the lookup: if the number moves while the parents are being synced, the result is
  // stored under the old number and looked up again next time.
  const uint64_t version = LayoutVersion();
  if (parentVersion_ == version) {
    switch (parentKind_) {
      case ParentKind::Rect:
        if (RectTransform* p = parentOwner_.Get();
            p && p->gameObject() == parent && !p->IsDestroyPending())
          return parentRect_;
        break;
      case ParentKind::NoRect:
        if (parent && !parent->GetComponent<RectTransform>()) return parentRect_;
        break;
      case ParentKind::None:
        if (!parent) return parentRect_;
        break;
    }
  }
  RectTransform* p = parent ? parent->GetComponent<RectTransform>() : nullptr;
  // Recurses upward, since LocalRect syncs the parent, which may in turn ask its own parent.
  Rect rect = p ? p->LocalRect() : Rect{};
  KeepParentRect(rect, p, version);
  return rect;
}

// Apply, and with `mask` (bit 0: x, bit 1: y) the anchored position then set from `value`: in one
// pass the same as a sync followed by the setter (the synced place first, then the new one).
[[gnu::always_inline]] inline void RectTransform::Place(const Rect& p, unsigned mask,
                                                        Vec2 value) const {
  auto set = [&] {
    if (mask & 1u) anchoredPosition_.x = value.x;
    if (mask & 2u) anchoredPosition_.y = value.y;
  };
  GameObject* g = gameObject();
  if (!g) return set();
  Vec3 local = g->LocalPosition();
  Vec2 amin{p.x + p.width * anchorMin_.x, p.y + p.height * anchorMin_.y};
  Vec2 amax{p.x + p.width * anchorMax_.x, p.y + p.height * anchorMax_.y};
  // With a parent 200 wide, anchors 0 to 1 and a size delta of -20, the width is 200 - 20 = 180.
  // With both anchors at 0.5 the span is 0 and the size delta is the size itself.
  size_ = {amax.x - amin.x + sizeDelta_.x, amax.y - amin.y + sizeDelta_.y};
  Vec2 reference{amin.x + (amax.x - amin.x) * pivot_.x, amin.y + (amax.y - amin.y) * pivot_.y};
  // A template is only measured: moving it would change where its copies go.
  if (g->IsPrototype()) return set();
  const void* parent = g->Parent();
  if (!synced_) {
    if (local.x != 0 || local.y != 0) anchoredPosition_ = Vec2{local.x, local.y} - reference;
  } else if (parent != appliedParent_) {
    // Under a new parent the old reference means nothing, so the local position is kept and
    // measured from the new reference.
    anchoredPosition_ = Vec2{local.x, local.y} - reference;
  } else if (local.x != applied_.x || local.y != applied_.y) {
    // Measured from the old reference, so that an outside move and a change of the parent both
    // count: old reference 0, object moved to 5, new reference 10 gives anchored position 5 and
    // final place 15.
    anchoredPosition_ = Vec2{local.x, local.y} - reference_;
  }
  Vec2 want = reference + anchoredPosition_;
  if (mask == 0) {
    if (want.x != local.x || want.y != local.y) g->SetLocalPosition({want.x, want.y, local.z});
  } else {
    // First takes the synced place, then the place after the set, and writes the position at most
    // once. The set must come after the adoption above, or an outside move would overwrite the new
    // value.
    Vec2 at{local.x, local.y};
    bool moved = false;
    if (want.x != at.x || want.y != at.y) at = want, moved = true;
    set();
    want = reference + anchoredPosition_;
    if (want.x != at.x || want.y != at.y) at = want, moved = true;
    if (moved) g->SetLocalPosition({at.x, at.y, local.z});
  }
  // Remembered exactly as placed, because the next call compares without tolerance and takes any
  // difference for a move made by someone else.
  applied_ = want;
  reference_ = reference;
  appliedParent_ = parent;
  synced_ = true;
}

void RectTransform::Apply(const Rect& p) const {
  Place(p, 0, {});
}

void RectTransform::DriveAsRoot(Vec2 size, Vec2 localPosition) {
  // Only a changed shape makes the children's kept rectangles stale. A new position alone leaves
  // this local rectangle the same.
  const bool reshaped = anchorMin_ != Vec2{0, 0} || anchorMax_ != Vec2{0, 0} ||
                        pivot_ != Vec2{0.5f, 0.5f} || sizeDelta_ != size;
  if (reshaped) FieldsWritten();
  anchorMin_ = anchorMax_ = {0, 0};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = size;
  anchoredPosition_ = localPosition;
  // Posing as already synced at the current place keeps Place from deriving the anchored position
  // from the object. With an empty parent rectangle the reference is (0, 0), so the object lands
  // on localPosition.
  synced_ = true;
  appliedParent_ = gameObject()->Parent();
  applied_ = {gameObject()->LocalPosition().x, gameObject()->LocalPosition().y};
  Apply({});
}

Vec2 RectTransform::AnchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

Rect RectTransform::LocalRect() const {
  Sync();
  return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Vec2 RectTransform::Size() const {
  Sync();
  return size_;
}

// With anchored x 10, size delta 100 and pivot 0.5, this gives 10 - 50 = -40 and OffsetMax gives
// 10 + 50 = 60.
Vec2 RectTransform::OffsetMin() const {
  Sync();
  return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
  Sync();
  return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
  Rect r = LocalRect();
  out[0] = {r.x, r.y, 0};
  out[1] = {r.x, r.y + r.height, 0};
  out[2] = {r.x + r.width, r.y + r.height, 0};
  out[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  GetLocalCorners(out);
  // Fetched after the corners, whose sync may still move the object.
  Mat4 m = gameObject()->LocalToWorld();
  for (int i = 0; i < 4; ++i) out[i] = m.TransformPoint(out[i]);
}

// Works parent first, then each child and its own subtree. The setters do not move LayoutVersion,
// so this walk is what keeps the children's kept rectangles right.
void RectTransform::Changed() const {
  Sync();
  Rect rect = AppliedRect();
  const uint64_t version = LayoutVersion();
  bool missed = false;
  for (auto& child : gameObject()->Children()) {
    if (auto* rt = child->GetComponent<RectTransform>()) {
      rt->Apply(rect);
      // Must come before the child's Changed, whose sync would otherwise find the old rectangle
      // still valid by version and place the child against it.
      rt->KeepParentRect(rect, this, version);
      rt->Changed();
      continue;
    }
    // A child whose rectangle is being destroyed is not re-placed here, yet may be asked until
    // the frame ends: it must look up afresh.
    for (auto& c : child->Components())
      if (c->IsDestroyPending() && dynamic_cast<RectTransform*>(c.get())) missed = true;
  }
  if (missed) FieldsWritten();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  // Syncing before the write settles a first use, a new parent or an outside move against the old
  // anchors. Changed then shifts the object to the new reference with its anchored position kept.
  Sync();
  anchorMin_ = v;
  Changed();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  Sync();
  anchorMax_ = v;
  Changed();
}

void RectTransform::SetPivot(Vec2 v) {
  Sync();
  pivot_ = v;
  Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  // No Changed here: moving leaves the local rectangle as it was, so children need no new
  // placement. Mask 3 sets both coordinates.
  Place(ParentLocalRect(), 3, v);
}

void RectTransform::SetAnchoredX(float x) {
  Place(ParentLocalRect(), 1, {x, 0});
}

void RectTransform::SetAnchoredY(float y) {
  Place(ParentLocalRect(), 2, {0, y});
}

Vec2 RectTransform::MoveAnchoredX(float dx) {
  Sync();
  anchoredPosition_.x += dx;
  PlaceAnchored();
  return anchoredPosition_;
}

void RectTransform::PlaceAnchored() {
  // Placed against the reference the sync just took (what a second sync would compute).
  GameObject* g = gameObject();
  if (!g || g->IsPrototype()) return;
  const Vec3 local = g->LocalPosition();
  // Needs a Sync just before it, with nothing but the anchored position changed since. Recording
  // applied_ afterwards keeps this move from being taken for an outside one.
  const Vec2 want = reference_ + anchoredPosition_;
  if (want.x != local.x || want.y != local.y) g->SetLocalPosition({want.x, want.y, local.z});
  applied_ = want;
}

void RectTransform::SetSizeDelta(Vec2 v) {
  Sync();
  sizeDelta_ = v;
  Changed();
}

void RectTransform::SetOffsetMin(Vec2 v) {
  // Moves the lower-left corner and leaves the upper-right one. From offsets -40 and 60 with pivot
  // 0.5, setting -60 gives offset -20, size delta 120 and anchored position 0, so the upper offset
  // is still 0 + 60 = 60.
  Vec2 offset = v - OffsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vec2::Scale(offset, Vec2{1 - pivot_.x, 1 - pivot_.y});
  Changed();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - OffsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vec2::Scale(offset, pivot_);
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  // The anchors' span already supplies part of the size: in a parent 400 wide with anchors 0.25
  // and 0.75 it is 200, so a size of 300 needs a size delta of 100.
  Rect p = ParentLocalRect();
  Sync();
  if (axis == Axis::Horizontal)
    sizeDelta_.x = size - p.width * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - p.height * (anchorMax_.y - anchorMin_.y);
  Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Sync();
  bool horizontal = edge == Edge::Left || edge == Edge::Right;
  bool fromEnd = edge == Edge::Right || edge == Edge::Top;
  float anchor = fromEnd ? 1.f : 0.f;
  if (horizontal) {
    anchorMin_.x = anchorMax_.x = anchor;
    sizeDelta_.x = size;
    // The anchored position is that of the pivot, not the edge. Right edge, inset 10, size 100,
    // pivot 0.5 gives -10 - 50 = -60, which puts the right side at -10.
    anchoredPosition_.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
  } else {
    anchorMin_.y = anchorMax_.y = anchor;
    sizeDelta_.y = size;
    anchoredPosition_.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
  }
  Changed();
}

// Goes from the screen to the world through the root canvas, then into local space, dropping z.
// `local` is written only on success.
bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>(true);
  if (!canvas) return false;
  Canvas* root = canvas->RootCanvas();
  Vec3 world;
  if (!root->ScreenToWorld(screen, world)) return false;
  Mat4 inv = gameObject()->WorldToLocal();
  Vec3 l = inv.TransformPoint(world);
  local = {l.x, l.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenPointToLocal(screen, local) && LocalRect().Contains(local);
}

}  // namespace engine
