/*
 * Collects world renderers and canvas slots into one item list, sorts it back to front and paints
 * it into the draw list in that order. Far-plane renderers come first, then the other renderers
 * mixed with non-overlay slots, then overlay slots. The UI frame has to be built before its slots,
 * nodes and clips are read. One running seq numbers renderers, groups and slots, and settles ties
 * in the sort.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/Shadow.h"
#include "engine/render/ui/UiFrame.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

namespace {
// Where something sorts: layer, order, distance (farther first), then seq, which is unique to
// each renderer, canvas slot and sorting group of the frame.
struct Key {
  int layer = 0;
  int order = 0;
  float distance = 0;
  int seq = 0;
};
bool Less(const Key& a, const Key& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.distance != b.distance) return a.distance > b.distance;
  return a.seq < b.seq;
}
struct Item {
  bool farPlane = false;
  bool overlay = false;
  Key key;
  // A renderer under sorting groups: the groups' keys, outermost first, in the frame's list.
  int firstGroup = 0;
  int groupCount = 0;
  Renderer2D* renderer = nullptr;
  int slot = -1;
};
}  // namespace

Color FrameRenderer::ClearColor() const {
  Camera* cam = Camera::Main();
  return cam ? cam->backgroundColor : Color::Black();
}

void FrameRenderer::Build(DrawList& out) {
  out.Clear();
  UiFrame& ui = UiFrame::Shared();
  ui.Build();
  Camera* cam = Camera::Main();
  // These buffers keep their capacity between frames. They must be emptied on each build, since
  // they hold raw pointers from the frame before.
  thread_local std::vector<Item> items;
  thread_local std::vector<Key> groupKeys;
  thread_local std::unordered_map<const SortingGroup*, int> groupSeq;
  thread_local std::vector<const SortingGroup*> chain;
  items.clear();
  groupKeys.clear();
  groupSeq.clear();
  const bool grouped = !SortingGroup::AllEnabled().empty();
  int seq = 0;
  if (cam) {
    float camZ = cam->gameObject()->Position().z;
    for (Renderer2D* r : Renderer2D::AllEnabled()) {
      if (!r->gameObject()->ActiveInHierarchy()) continue;
      Item it;
      it.farPlane = r->OnCameraFarPlane();
      // A far-plane renderer keeps groupCount 0, so its sorting groups have no say and it compares
      // by its own key.
      if (grouped && !it.farPlane) {
        chain.clear();
        // Climbs from the renderer's own object to the root, so chain runs innermost first; the
        // loop below reads it backwards to store the outermost group first.
        for (const GameObject* g = r->gameObject(); g; g = g->Parent())
          if (auto* group = g->GetComponent<SortingGroup>(); group && group->Enabled())
            chain.push_back(group);
        it.firstGroup = int(groupKeys.size());
        it.groupCount = int(chain.size());
        for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
          // A group's seq is taken when its first member is met: it sorts as that member would.
          auto [at, fresh] = groupSeq.try_emplace(*c, seq);
          // The group takes the number and the renderer gets the next one. With seq at 5, a new
          // group gets 5 and its first member 6; a second member gets 7 while its group key still
          // says 5.
          if (fresh) ++seq;
          groupKeys.push_back({(*c)->SortingLayerIndex(), (*c)->sortingOrder,
                               (*c)->gameObject()->Position().z - camZ, at->second});
        }
      }
      it.key = {r->SortingLayerIndex(), r->sortingOrder, r->gameObject()->Position().z - camZ,
                seq++};
      it.renderer = r;
      items.push_back(it);
    }
  }
  // Slots are numbered after the renderers, so on equal layer, order and distance a canvas lands
  // on top of an ungrouped renderer. They are added without a camera too.
  const auto& slots = ui.Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    Item it;
    it.overlay = slots[i].overlay;
    it.key = {slots[i].layer, slots[i].order, slots[i].distance, seq++};
    it.slot = int(i);
    items.push_back(it);
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.farPlane != b.farPlane) return a.farPlane;
    if (a.overlay != b.overlay) return !a.overlay;
    // Among overlay slots layer and distance are ignored: order decides, then seq.
    if (a.overlay) {
      if (a.key.order != b.key.order) return a.key.order < b.key.order;
      return a.key.seq < b.key.seq;
    }
    if (a.groupCount == 0 && b.groupCount == 0) return Less(a.key, b.key);
    // Members of one group compare by what lies below that group.
    int n = std::min(a.groupCount, b.groupCount) + 1;
    // Once an item's groups run out, its own key stands in. With a in group G and b in G then H, n
    // is 2: the first keys share G's seq and are passed over, then a's own key is compared with
    // H's.
    for (int i = 0; i < n; ++i) {
      const Key& ka = i < a.groupCount ? groupKeys[a.firstGroup + i] : a.key;
      const Key& kb = i < b.groupCount ? groupKeys[b.firstGroup + i] : b.key;
      if (ka.seq != kb.seq) return Less(ka, kb);
    }
    return false;
  });
  itemCount_ = int(items.size());

  UiPainter painter(out, Screen::Height());
  // Without a camera no renderer was collected, so the default transform is never used for
  // painting.
  Affine2 worldToScreen = cam ? cam->WorldToScreen() : Affine2{};
  const auto& nodes = ui.Nodes();
  const auto& clips = ui.Clips();
  spans_.clear();
  for (const Item& it : items) {
    if (it.renderer) {
      // A clip left by an earlier item would otherwise cut this renderer.
      out.SetClip(nullptr);
      const int first = int(out.Size());
      it.renderer->Paint(painter, worldToScreen);
      if (recordSpans_ && int(out.Size()) > first)
        spans_.push_back({it.renderer->gameObject(), nullptr, it.renderer, first, int(out.Size())});
      continue;
    }
    const UiSlot& slot = slots[it.slot];
    for (int i = slot.firstNode; i < slot.endNode; ++i) {
      const UiNode& n = nodes[i];
      // A node with no alpha left is skipped whole, its shadows included.
      if (!n.graphic || !n.drawGraphic || n.alpha <= 0) continue;
      painter.Begin(n, n.clip >= 0 ? &clips[n.clip].target : nullptr);
      // Shadows first, so the graphic lies on top of its copies.
      for (const auto& s : n.graphic->Shadows()) {
        const Shadow* shadow = s.Get();
        if (!shadow || !shadow->IsActiveAndEnabled()) continue;
        painter.BeginShadow(*shadow, shadow->effectDistance);
        n.graphic->Populate(painter, n);
        painter.EndShadow();
      }
      // Taken after the shadow loop, so the span starts at the graphic's own commands; endCommand
      // is one past the last.
      const int first = int(out.Size());
      n.graphic->Populate(painter, n);
      if (recordSpans_ && int(out.Size()) > first)
        spans_.push_back({n.object, n.graphic, nullptr, first, int(out.Size())});
    }
  }
  out.SetClip(nullptr);
}

}  // namespace engine
