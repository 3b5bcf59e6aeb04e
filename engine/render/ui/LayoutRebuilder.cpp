/*
 * Keeps a list of layout controllers for each engine and runs them so that outer sizes are set
 * before inner controllers read them. Register and Unregister maintain the list through
 * layoutSlot_, the index at which a controller finds its own entry. RebuildAll and
 * ForceRebuildLayoutImmediate take a copy from Live and pass all or part of it to Rebuild, which
 * sorts it and calls SetLayout. The remaining functions measure and place single elements.
 */
#include "engine/render/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/LayoutElement.h"
#include "engine/render/ui/LayoutGroup.h"
#include "engine/render/ui/RectTransform.h"

namespace engine {

namespace {
// The enabled controllers of an engine in registration order, null where one left; compacted
// when holes are most of it.
struct Controllers {
  // A live entry's index equals its controller's layoutSlot_; whatever moves an entry must update
  // that slot too.
  std::vector<std::pair<Component*, LayoutController*>> list;
  size_t live = 0;
};
Controllers& TheControllers() {
  return Engine::Current().Local<Controllers>();
}
int Depth(const GameObject* g) {
  int d = 0;
  for (; g; g = g->Parent()) ++d;
  return d;
}
}  // namespace

void LayoutRebuilder::Register(Component* c, LayoutController* controller) {
  if (!c || !controller || controller->layoutSlot_ >= 0) return;
  Controllers& all = TheControllers();
  // With 10 live entries this waits until the list is longer than 52. Entries only move towards
  // the front, so compacting in place overwrites nothing still unread, and registration order is
  // kept.
  if (all.list.size() > 2 * all.live + 32) {
    size_t out = 0;
    for (auto& e : all.list) {
      if (!e.first) continue;
      e.second->layoutSlot_ = static_cast<int>(out);
      all.list[out++] = e;
    }
    all.list.resize(out);
  }
  controller->layoutSlot_ = static_cast<int>(all.list.size());
  all.list.emplace_back(c, controller);
  ++all.live;
}

void LayoutRebuilder::Unregister(Component* c) {
  auto* controller = dynamic_cast<LayoutController*>(c);
  if (!controller || controller->layoutSlot_ < 0) return;
  Controllers& all = TheControllers();
  auto& e = all.list[static_cast<size_t>(controller->layoutSlot_)];
  // Blanked, not erased: erasing would shift the later entries and make their slots wrong.
  e = {nullptr, nullptr};
  controller->layoutSlot_ = -1;
  --all.live;
}

// Returns a copy, so a controller that registers during SetLayout cannot invalidate the list being
// walked.
std::vector<std::pair<Component*, LayoutController*>> LayoutRebuilder::Live() {
  std::vector<std::pair<Component*, LayoutController*>> out;
  Controllers& all = TheControllers();
  out.reserve(all.live);
  for (auto& e : all.list)
    if (e.first) out.push_back(e);
  return out;
}

bool LayoutRebuilder::IgnoresLayout(RectTransform* rect) {
  for (auto* e : rect->gameObject()->GetComponents<LayoutElement>())
    if (e->Enabled() && e->ignoreLayout) return true;
  return false;
}

LayoutProps LayoutRebuilder::PropertiesOf(RectTransform* rect, int axis) {
  LayoutProps p;
  GameObject* g = rect->gameObject();
  LayoutGroup* group = nullptr;
  // The first active group decides; the graphic is asked only when there is no such group.
  for (auto* lg : g->GetComponents<LayoutGroup>())
    if (lg->IsActiveAndEnabled()) {
      group = lg;
      break;
    }
  if (group) {
    p = group->Calculate(axis);
  } else if (auto* graphic = g->GetComponent<Graphic>(); graphic && graphic->Enabled()) {
    p.preferred = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
  }
  for (auto* e : g->GetComponents<LayoutElement>()) {
    if (!e->Enabled()) continue;
    float mn = axis == 0 ? e->minWidth : e->minHeight;
    float pr = axis == 0 ? e->preferredWidth : e->preferredHeight;
    float fl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    // Each value is overridden separately, and with several enabled elements the last one that
    // sets it wins.
    if (mn >= 0) p.min = mn;
    if (pr >= 0) p.preferred = pr;
    if (fl >= 0) p.flexible = fl;
  }
  // The preferred size is never below the minimum: min 80 with preferred 50 gives 80.
  p.preferred = std::max(p.preferred, p.min);
  return p;
}

void LayoutRebuilder::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  Vec2 amin = child->AnchorMin(), amax = child->AnchorMax(), delta = child->SizeDelta();
  Vec2 anchored = child->AnchoredPosition(), pivot = child->Pivot();
  if (axis == 0) {
    // With both anchors on one edge, the size delta is the size itself, whatever the parent
    // measures.
    amin.x = amax.x = 0;
    delta.x = size;
    // The position refers to the pivot: pos 10, size 100 and pivot 0.5 give 60.
    anchored.x = pos + size * pivot.x;
  } else {
    amin.y = amax.y = 1;
    delta.y = size;
    // y points up from the top edge, so pos 10, size 40 and pivot 0.5 give -30.
    anchored.y = -pos - size * (1 - pivot.y);
  }
  child->SetAnchorMin(amin);
  child->SetAnchorMax(amax);
  child->SetSizeDelta(delta);
  child->SetAnchoredPosition(anchored);
}

void LayoutRebuilder::SetChildAlongAxisKeepSize(RectTransform* child, int axis, float pos) {
  // Read before the anchors change, since the size depends on them.
  Vec2 size = child->Size();
  SetChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y);
}

void LayoutRebuilder::Rebuild(const std::vector<std::pair<Component*, LayoutController*>>& list) {
  struct Item {
    int depth;
    bool self;
    size_t order;
    LayoutController* controller;
  };
  std::vector<Item> items;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i].first;
    if (!c->IsActiveAndEnabled()) continue;
    items.push_back(
        {Depth(c->gameObject()), list[i].second->IsSelfController(), i, list[i].second});
  }
  // Parents come before children, and self controllers first at equal depth. Stable sorting leaves
  // the rest in registration order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.self && !b.self;
  });
  // All widths are set before any height, because the height of wrapped text depends on its width.
  for (int axis = 0; axis < 2; ++axis)
    for (const Item& it : items) it.controller->SetLayout(axis);
}

void LayoutRebuilder::RebuildAll() {
  if (TheControllers().live == 0) return;
  Rebuild(Live());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  // The outermost controller above: its subtree is what depends on this element.
  GameObject* root = rect->gameObject();
  const auto controllers = Live();
  // Climbs while each parent has a controller that lays out its children, and stops at the first
  // without one. A self controller, such as a size fitter, does not extend the climb.
  for (GameObject* g = root->Parent(); g; g = g->Parent()) {
    bool controls = false;
    for (auto& e : controllers)
      if (e.first->gameObject() == g && !e.second->IsSelfController()) controls = true;
    if (!controls) break;
    root = g;
  }
  std::vector<std::pair<Component*, LayoutController*>> subset;
  for (auto& e : controllers) {
    GameObject* g = e.first->gameObject();
    if (g == root || g->IsChildOf(root)) subset.push_back(e);
  }
  Rebuild(subset);
}

}  // namespace engine
