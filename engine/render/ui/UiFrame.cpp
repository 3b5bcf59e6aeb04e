/*
 * Flattens the active UI hierarchy into lists that pointer queries can read without walking the
 * objects again. Build gives each canvas that sorts on its own a slot, and Walk fills that slot's
 * run of nodes, parents first, passing transform, opacity, group flags and clip down by value.
 * Slots refer to nodes, and nodes to clips, by index, so indices are good only until the next
 * Build. Raycast goes through the slots front to back and through each slot's nodes last to first.
 */
#include "engine/render/ui/UiFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/RectMask2D.h"
#include "engine/render/ui/RectTransform.h"

namespace engine {

namespace {

// Bits rather than plain values, because one component type can be several of these at once.
enum Kind : uint8_t { kRect = 1, kGraphic = 2, kGroup = 4, kMask = 8, kCanvas = 16 };

// What a component type is to the walk, cached per type: a dynamic_cast per component and frame
// would cost more than the rest of the walk.
uint8_t KindOf(Component* c) {
  struct Entry {
    const ComponentType* type = nullptr;
    uint8_t kind = 0;
  };
  static Entry table[64];
  const ComponentType* t = c->Type();
  // The lowest address bits tend to be alike through alignment, so they are dropped before the
  // slot is picked. On a collision the search steps on, wrapping from 63 to 0.
  size_t h = (reinterpret_cast<uintptr_t>(t) >> 4) & 63;
  for (size_t probe = 0; probe < 64; ++probe, h = (h + 1) & 63) {
    Entry& e = table[h];
    if (e.type == t) return e.kind;
    // Entries are never removed, so the first empty one proves the type has not been seen yet.
    if (!e.type) {
      uint8_t k = 0;
      if (dynamic_cast<RectTransform*>(c)) k |= kRect;
      if (dynamic_cast<Graphic*>(c)) k |= kGraphic;
      if (dynamic_cast<CanvasGroup*>(c)) k |= kGroup;
      if (dynamic_cast<RectMask2D*>(c)) k |= kMask;
      if (dynamic_cast<Canvas*>(c)) k |= kCanvas;
      e.type = t;
      e.kind = k;
      return k;
    }
  }
  uint8_t k = 0;  // table full: classify without caching
  if (dynamic_cast<RectTransform*>(c)) k |= kRect;
  if (dynamic_cast<Graphic*>(c)) k |= kGraphic;
  if (dynamic_cast<CanvasGroup*>(c)) k |= kGroup;
  if (dynamic_cast<RectMask2D*>(c)) k |= kMask;
  if (dynamic_cast<Canvas*>(c)) k |= kCanvas;
  return k;
}

struct Parts {
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  RectMask2D* mask = nullptr;
  Canvas* canvas = nullptr;
};

// Finds the parts the walk needs in one pass over the components; where several of a kind qualify,
// the first one counts.
Parts PartsOf(GameObject& g) {
  Parts p;
  for (auto& up : g.Components()) {
    Component* c = up.get();
    uint8_t k = KindOf(c);
    if (!k) continue;
    // Taken before the enabled test: a disabled RectTransform still places its object, while the
    // other parts count only when enabled and not about to be destroyed.
    if ((k & kRect) && !p.rect) p.rect = static_cast<RectTransform*>(c);
    if (!c->Enabled() || c->IsDestroyPending()) continue;
    if ((k & kGraphic) && !p.graphic) p.graphic = static_cast<Graphic*>(c);
    if ((k & kGroup) && !p.group) p.group = static_cast<CanvasGroup*>(c);
    if ((k & kMask) && !p.mask) p.mask = static_cast<RectMask2D*>(c);
    if ((k & kCanvas) && !p.canvas) p.canvas = static_cast<Canvas*>(c);
  }
  return p;
}

Affine2 LocalAffine(const GameObject& g) {
  Vec3 p = g.LocalPosition(), s = g.LocalScale(), e = g.LocalEulerAngles();
  // Turned about x or y (a card standing edge-on): the turn seen straight on, as world
  // renderers draw it.
  if (e.x != 0 || e.y != 0) {
    // Keeps the x and y parts of the matrix and drops depth: a card turned 60 degrees about y is
    // drawn half as wide.
    Mat4 m = g.LocalMatrix();
    return {m.At(0, 0), m.At(1, 0), m.At(0, 1), m.At(1, 1), m.At(0, 3), m.At(1, 3)};
  }
  return Affine2::TRS({p.x, p.y}, e.z, {s.x, s.y});
}

Rect RectOf(const RectTransform* rt) {
  return rt ? rt->LocalRect() : Rect{};
}

}  // namespace

UiFrame& UiFrame::Shared() {
  return Engine::Current().Local<UiFrame>();
}

int16_t UiFrame::AddClip(const UiNode& node, int16_t parentClip) {
  const Rect& r = node.local;
  // All four corners are needed, as a turned rectangle may have its extremes at any of them. The
  // clip is the upright box around them, so a turned mask clips to that box and not to its slanted
  // edges.
  Vec2 c[4] = {node.toScreen.Apply({r.x, r.y}), node.toScreen.Apply({r.x + r.width, r.y}),
               node.toScreen.Apply({r.x, r.y + r.height}),
               node.toScreen.Apply({r.x + r.width, r.y + r.height})};
  UiClip clip;
  clip.x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  clip.x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  clip.y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  clip.y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  if (parentClip >= 0) {
    const UiClip& p = clips_[parentClip];
    clip.x0 = std::max(clip.x0, p.x0);
    clip.y0 = std::max(clip.y0, p.y0);
    // The outer max keeps the size from going negative: a clip of 0..10 inside a parent of 20..30
    // becomes 20..20, which is empty.
    clip.x1 = std::max(clip.x0, std::min(clip.x1, p.x1));
    clip.y1 = std::max(clip.y0, std::min(clip.y1, p.y1));
  }
  // Rounds the edges to the nearest pixel, then flips y to count from the top: on a screen 600
  // high, y from 40 to 100 gives a target at 500 with height 60.
  int x0 = int(std::floor(clip.x0 + 0.5f)), x1 = int(std::floor(clip.x1 + 0.5f));
  int y0 = int(std::floor(clip.y0 + 0.5f)), y1 = int(std::floor(clip.y1 + 0.5f));
  clip.target = {x0, screenHeight_ - y1, x1 - x0, y1 - y0};
  // Clip indices are 16 bits wide. Past this limit the parent's clip is used, so content is
  // clipped less tightly but the index stays valid.
  if (clips_.size() >= 32000) return parentClip;
  clips_.push_back(clip);
  return int16_t(clips_.size() - 1);
}

void UiFrame::Walk(GameObject* g, const State& parent, const Rect& parentRect,
                   const Canvas* slotCanvas, bool isSlotRoot) {
  Parts parts = PartsOf(*g);
  // Leaves out the whole subtree, which Build reaches through that canvas itself; walking it here
  // too would list its nodes twice.
  if (!isSlotRoot && parts.canvas && parts.canvas->overrideSorting) return;  // its own slot
  State s = parent;
  UiNode node;
  node.object = g;
  node.rect = parts.rect;
  // A root canvas is placed by CanvasToScreen alone; its own local transform and the passed-in
  // parent rectangle play no part.
  if (isSlotRoot && slotCanvas->IsRootCanvas()) {
    s.toScreen = slotCanvas->CanvasToScreen();
    node.local = RectOf(parts.rect);
  } else {
    if (parts.rect) {
      // The rectangle is worked out from the parent's before it is read, which is why parents have
      // to be walked before their children.
      parts.rect->Apply(parentRect);
      node.local = parts.rect->AppliedRect();
    }
    s.toScreen = parent.toScreen * LocalAffine(*g);
  }
  if (parts.group) {
    // A group that ignores its parents replaces the inherited values instead of combining them:
    // under a parent at alpha 0.5, a group at 0.5 gives 0.5 rather than 0.25.
    if (parts.group->ignoreParentGroups) {
      s.alpha = parts.group->alpha;
      s.raycastable = parts.group->blocksRaycasts;
      s.interactable = parts.group->interactable;
    } else {
      s.alpha *= parts.group->alpha;
      s.raycastable = s.raycastable && parts.group->blocksRaycasts;
      s.interactable = s.interactable && parts.group->interactable;
    }
  }
  node.graphic = parts.graphic;
  node.toScreen = s.toScreen;
  node.alpha = s.alpha;
  node.clip = s.clip;
  node.raycastable = s.raycastable;
  node.interactable = s.interactable;
  // Affects drawing only: Raycast does not look at it, so a hidden mask graphic can still be hit.
  node.drawGraphic = !(parts.mask && !parts.mask->showMaskGraphic);
  nodes_.push_back(node);
  // Comes after the node has taken its own clip, so a mask limits its descendants and not itself.
  if (parts.mask) s.clip = AddClip(node, s.clip);
  Rect rect = node.local;
  for (auto& child : g->Children())
    if (child->ActiveSelf()) Walk(child.get(), s, rect, slotCanvas, false);
}

// Climbs by recursion to the root canvas, then combines transforms and groups on the way back
// down, matching what Walk does for one object. It adds no nodes and no clips, so masks above a
// canvas with its own slot do not clip that canvas. Returns false when the topmost object is
// reached without finding a canvas.
bool UiFrame::StateAbove(GameObject* g, State& state, Rect& rect) {
  // The state and rectangle of `g` itself, computed from its root canvas down.
  GameObject* p = g->Parent();
  Parts parts = PartsOf(*g);
  if (!p || (parts.canvas && parts.canvas->IsRootCanvas())) {
    if (!parts.canvas) return false;
    state.toScreen = parts.canvas->CanvasToScreen();
    rect = RectOf(parts.rect);
  } else {
    Rect parentRect;
    if (!StateAbove(p, state, parentRect)) return false;
    if (parts.rect) parts.rect->Apply(parentRect);
    rect = parts.rect ? parts.rect->AppliedRect() : Rect{};
    state.toScreen = state.toScreen * LocalAffine(*g);
  }
  if (parts.group) {
    state.alpha =
        parts.group->ignoreParentGroups ? parts.group->alpha : state.alpha * parts.group->alpha;
    state.raycastable =
        (parts.group->ignoreParentGroups || state.raycastable) && parts.group->blocksRaycasts;
    state.interactable =
        (parts.group->ignoreParentGroups || state.interactable) && parts.group->interactable;
  }
  return true;
}

void UiFrame::Build() {
  nodes_.clear();
  slots_.clear();
  clips_.clear();
  screenHeight_ = Screen::Height();
  Canvas::UpdateRootCanvases();
  for (Canvas* canvas : Canvas::AllEnabled()) {
    // Other canvases get no slot; their objects are listed as part of the canvas above them.
    if (!canvas->SortsOnItsOwn()) continue;
    GameObject* g = canvas->gameObject();
    if (!g->ActiveInHierarchy()) continue;
    UiSlot slot;
    slot.canvas = canvas;
    Canvas* root = canvas->RootCanvas();
    Canvas::RenderMode mode = canvas->EffectiveMode();
    slot.overlay = mode == Canvas::RenderMode::ScreenSpaceOverlay;
    // A nested canvas that sorts on its own takes its sorting values, its root's drawing mode.
    slot.layer = canvas->SortingLayerIndex();
    slot.order = canvas->sortingOrder;
    if (mode == Canvas::RenderMode::ScreenSpaceCamera)
      slot.distance = root->planeDistance;
    else if (Camera* cam = canvas->EffectiveCamera())
      slot.distance = g->Position().z - cam->gameObject()->Position().z;
    // The slot covers nodes from firstNode up to but not including endNode, so an empty slot has
    // both equal.
    slot.firstNode = int(nodes_.size());
    if (canvas->IsRootCanvas()) {
      Walk(g, State{}, Rect{}, canvas, true);
    } else {
      State above;
      Rect parentRect;
      // Nothing has been added for this canvas yet, so dropping it leaves the ranges of the other
      // slots intact.
      if (!StateAbove(g->Parent(), above, parentRect)) continue;
      Walk(g, above, parentRect, canvas, true);
    }
    slot.endNode = int(nodes_.size());
    slots_.push_back(slot);
  }
}

std::vector<int> UiFrame::SlotsTopFirst() const {
  std::vector<int> order(slots_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  // Overlay canvases come before the rest whatever their order, so an overlay at order 0 beats a
  // camera canvas at 100. Layer and distance are compared only between canvases that are not
  // overlays. On a full tie the slot built later is in front.
  std::stable_sort(order.begin(), order.end(), [&](int ia, int ib) {
    const UiSlot& a = slots_[ia];
    const UiSlot& b = slots_[ib];
    if (a.overlay != b.overlay) return a.overlay;
    if (!a.overlay && a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    if (!a.overlay && a.distance != b.distance) return a.distance < b.distance;
    return ia > ib;
  });
  return order;
}

void UiFrame::Raycast(Vec2 screen, std::vector<UiHit>& out) const {
  int rank = 0;
  for (int si : SlotsTopFirst()) {
    const UiSlot& slot = slots_[si];
    // Children follow their parents in the list, so going backwards meets the topmost graphic
    // first.
    for (int i = slot.endNode - 1; i >= slot.firstNode; --i) {
      const UiNode& n = nodes_[i];
      if (!n.graphic || !n.raycastable || !n.graphic->raycastTarget) continue;
      if (n.clip >= 0 && !clips_[n.clip].Contains(screen)) continue;
      Affine2 inv = n.toScreen.Inverse();
      // An object scaled to zero on an axis covers no area and has no usable inverse, so it cannot
      // be hit.
      if (n.toScreen.Determinant() == 0) continue;
      Vec2 local = inv.Apply(screen);
      if (!n.graphic->HitTest(local, n.local)) continue;
      UiHit hit;
      hit.object = n.object;
      hit.graphic = n.graphic;
      hit.canvas = slot.canvas;
      hit.local = local;
      Vec3 world;
      if (slot.canvas->ScreenToWorld(screen, world)) hit.world = world;
      // A lower rank is further in front, while depth, an index into the whole node list, grows
      // towards the front within a slot. The rank goes up for slots without a hit too.
      hit.sortRank = rank;
      hit.depth = i;
      out.push_back(hit);
    }
    ++rank;
  }
}

}  // namespace engine
