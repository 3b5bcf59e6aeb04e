#include "engine/render/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/LayoutElement.h"
#include "engine/render/ui/LayoutGroup.h"
#include "engine/render/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<std::pair<Component*, LayoutController*>>& Controllers() {
  static std::vector<std::pair<Component*, LayoutController*>> list;
  return list;
}
int Depth(const GameObject* g) {
  int d = 0;
  for (; g; g = g->Parent()) ++d;
  return d;
}
}  // namespace

void LayoutRebuilder::Register(Component* c, LayoutController* controller) {
  auto& list = Controllers();
  for (auto& e : list)
    if (e.first == c) return;
  list.emplace_back(c, controller);
}

void LayoutRebuilder::Unregister(Component* c) {
  std::erase_if(Controllers(), [c](const auto& e) { return e.first == c; });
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
    if (mn >= 0) p.min = mn;
    if (pr >= 0) p.preferred = pr;
    if (fl >= 0) p.flexible = fl;
  }
  p.preferred = std::max(p.preferred, p.min);
  return p;
}

void LayoutRebuilder::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  Vec2 amin = child->AnchorMin(), amax = child->AnchorMax(), delta = child->SizeDelta();
  Vec2 anchored = child->AnchoredPosition(), pivot = child->Pivot();
  if (axis == 0) {
    amin.x = amax.x = 0;
    delta.x = size;
    anchored.x = pos + size * pivot.x;
  } else {
    amin.y = amax.y = 1;
    delta.y = size;
    anchored.y = -pos - size * (1 - pivot.y);
  }
  child->SetAnchorMin(amin);
  child->SetAnchorMax(amax);
  child->SetSizeDelta(delta);
  child->SetAnchoredPosition(anchored);
}

void LayoutRebuilder::SetChildAlongAxisKeepSize(RectTransform* child, int axis, float pos) {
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
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.self && !b.self;
  });
  for (int axis = 0; axis < 2; ++axis)
    for (const Item& it : items) it.controller->SetLayout(axis);
}

void LayoutRebuilder::RebuildAll() {
  if (Controllers().empty()) return;
  auto copy = Controllers();
  Rebuild(copy);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  // The outermost controller above: its subtree is what depends on this element.
  GameObject* root = rect->gameObject();
  for (GameObject* g = root->Parent(); g; g = g->Parent()) {
    bool controls = false;
    for (auto& e : Controllers())
      if (e.first->gameObject() == g && !e.second->IsSelfController()) controls = true;
    if (!controls) break;
    root = g;
  }
  std::vector<std::pair<Component*, LayoutController*>> subset;
  for (auto& e : Controllers()) {
    GameObject* g = e.first->gameObject();
    if (g == root || g->IsChildOf(root)) subset.push_back(e);
  }
  Rebuild(subset);
}

}  // namespace engine
