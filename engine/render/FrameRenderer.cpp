#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/UiFrame.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

namespace {
struct Item {
  bool farPlane = false;
  bool overlay = false;
  int layer = 0;
  int order = 0;
  float distance = 0;
  int seq = 0;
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
  thread_local std::vector<Item> items;
  items.clear();
  int seq = 0;
  if (cam) {
    float camZ = cam->gameObject()->Position().z;
    for (Renderer2D* r : Renderer2D::AllEnabled()) {
      if (!r->gameObject()->ActiveInHierarchy()) continue;
      Item it;
      it.farPlane = r->OnCameraFarPlane();
      it.layer = r->SortingLayerIndex();
      it.order = r->sortingOrder;
      it.distance = r->gameObject()->Position().z - camZ;
      it.seq = seq++;
      it.renderer = r;
      items.push_back(it);
    }
  }
  const auto& slots = ui.Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    Item it;
    it.overlay = slots[i].overlay;
    it.layer = slots[i].layer;
    it.order = slots[i].order;
    it.distance = slots[i].distance;
    it.seq = seq++;
    it.slot = int(i);
    items.push_back(it);
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.farPlane != b.farPlane) return a.farPlane;
    if (a.overlay != b.overlay) return !a.overlay;
    if (!a.overlay && a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (!a.overlay && a.distance != b.distance) return a.distance > b.distance;
    return a.seq < b.seq;
  });
  itemCount_ = int(items.size());

  UiPainter painter(out, Screen::Height());
  Affine2 worldToScreen = cam ? cam->WorldToScreen() : Affine2{};
  const auto& nodes = ui.Nodes();
  const auto& clips = ui.Clips();
  for (const Item& it : items) {
    if (it.renderer) {
      out.SetClip(nullptr);
      it.renderer->Paint(painter, worldToScreen);
      continue;
    }
    const UiSlot& slot = slots[it.slot];
    for (int i = slot.firstNode; i < slot.endNode; ++i) {
      const UiNode& n = nodes[i];
      if (!n.graphic || !n.drawGraphic || n.alpha <= 0) continue;
      painter.Begin(n, n.clip >= 0 ? &clips[n.clip].target : nullptr);
      n.graphic->Populate(painter, n);
    }
  }
  out.SetClip(nullptr);
}

}  // namespace engine
