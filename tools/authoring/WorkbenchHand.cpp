/*
 * Turns the left mouse button into selecting and moving pieces. Update reads the pointer each
 * frame, works out whether a press is a tap or a drag, and calls BeginDrag, DragTo, EndDrag or Tap
 * with world points. PieceAt finds what lies under a point by walking the roots and asking
 * PictureBox for each object's box. Selection and drag target are held by Ref, so a piece
 * destroyed elsewhere reads as null and the next step does nothing.
 */
#include "tools/authoring/WorkbenchHand.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo::tools {

namespace {

// Builds the path from the leaf up by putting each parent's name in front, so a stroke under a
// canvas reads "Canvas2D/stroke".
std::u16string HandPath(const engine::GameObject* g) {
  std::u16string path = g->Name();
  for (const engine::GameObject* p = g->Parent(); p; p = p->Parent())
    path = p->Name() + u"/" + path;
  return path;
}

// An object counts as inside itself; Tap and BeginDrag rely on this when the selected piece itself
// is hit.
bool HandInside(const engine::GameObject* g, const engine::GameObject* ancestor) {
  for (; g; g = g->Parent())
    if (g == ancestor) return true;
  return false;
}

}  // namespace

bool WorkbenchHand::PictureBox(const engine::GameObject* g, engine::Rect& box) {
  // One pass over the components; the exact types first (a type check per component, where a
  // cast would search the class tree).
  for (const auto& owned : g->Components()) {
    engine::Component* c = owned.get();
    // A component waiting to be destroyed no longer counts as a picture.
    if (!c || c->IsDestroyPending()) continue;
    const std::type_info& type = typeid(*c);
    // These two types bear no picture here and are passed over early, which spares them the casts
    // below.
    if (type == typeid(engine::RectTransform) || type == typeid(engine::TextMesh)) continue;
    engine::SpriteRenderer* r =
        type == typeid(engine::SpriteRenderer) ? static_cast<engine::SpriteRenderer*>(c) : nullptr;
    if (r) {
      if (!r->sprite || !r->Enabled()) continue;
      box = r->WorldBounds();
      return true;
    }
    // The cast is the slower path for classes derived from Image; what is neither an Image nor a
    // sprite renderer falls through to the next component.
    engine::Image* image = type == typeid(engine::Image) ? static_cast<engine::Image*>(c)
                                                         : dynamic_cast<engine::Image*>(c);
    if (!image) {
      if (auto* other = dynamic_cast<engine::SpriteRenderer*>(c); other && other->sprite) {
        box = other->WorldBounds();
        return true;
      }
      continue;
    }
    if (!image->sprite) continue;
    auto* rt = g->GetComponent<engine::RectTransform>();
    if (!rt) continue;
    engine::Vec3 corners[4];
    rt->GetWorldCorners(corners);
    // Takes the extremes of all four corners because a turned rectangle has no fixed lowest or
    // leftmost one. The result is the upright box round it, so a tap near the corner of a turned
    // image can count as a hit.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& p : corners) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    box = {x0, y0, x1 - x0, y1 - y0};
    return true;
  }
  return false;
}

void WorkbenchHand::AddRoot(engine::GameObject* root) {
  if (root) roots_.emplace_back(root);
}

bool WorkbenchHand::IsRoot(const engine::GameObject* g) const {
  for (const auto& r : roots_)
    if (r.Get() == g) return true;
  return false;
}

void WorkbenchHand::Select(engine::GameObject* piece) {
  selected_.Reset(piece);
  if (piece) engine::Log::Info("[Workbench] 选中：" + engine::ToUtf8(HandPath(piece)));
}

engine::GameObject* WorkbenchHand::PieceAt(engine::Vec2 world) const {
  engine::GameObject* found = nullptr;
  // Later in the hierarchy is drawn later: the last hit is the topmost.
  std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* g) {
    // An inactive object ends the walk for its whole branch.
    if (!g->ActiveInHierarchy()) return;
    engine::Rect box;
    // A root is never a hit itself, yet its children are still visited below.
    if (!IsRoot(g) && PictureBox(g, box) && box.Contains(world)) found = g;
    for (const auto& child : g->Children())
      if (child) walk(child.get());
  };
  for (const auto& r : roots_)
    if (engine::GameObject* root = r.Get()) walk(root);
  return found;
}

void WorkbenchHand::Tap(engine::Vec2 world) {
  engine::GameObject* hit = PieceAt(world);
  if (!hit) return;
  engine::GameObject* current = selected_.Get();
  // With a group selected, hitting one of its strokes climbs from the group to the group's parent,
  // not from the stroke. Directly under a root the climb stops and the selection stays.
  if (current && HandInside(hit, current)) {
    engine::GameObject* parent = current->Parent();
    if (parent && !IsRoot(parent)) Select(parent);
    return;
  }
  Select(hit);
}

void WorkbenchHand::BeginDrag(engine::Vec2 world) {
  engine::GameObject* hit = PieceAt(world);
  engine::GameObject* current = selected_.Get();
  // A press on a child of the selection keeps the selection, so a whole group can be dragged by
  // any of its strokes.
  if (hit && !(current && HandInside(hit, current))) {
    Select(hit);
    current = hit;
  }
  // A press on empty ground drags nothing, but the selection is kept.
  dragging_.Reset(hit ? current : nullptr);
  dragLast_ = world;
}

void WorkbenchHand::DragTo(engine::Vec2 world) {
  engine::GameObject* g = dragging_.Get();
  if (!g) return;
  engine::Vec3 p = g->Position();
  // Moves by the difference from the last point, so the piece keeps its offset to the pointer and
  // does not jump to it; z is unchanged.
  g->SetPosition({p.x + world.x - dragLast_.x, p.y + world.y - dragLast_.y, p.z});
  dragLast_ = world;
}

void WorkbenchHand::EndDrag() {
  if (engine::GameObject* g = dragging_.Get()) {
    // The drag works in world space, but the position logged is the one relative to the parent.
    const engine::Vec3 p = g->LocalPosition();
    engine::Log::Info("[Workbench] 移动：" + engine::ToUtf8(HandPath(g)) + " → (" +
                      std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
  }
  dragging_.Reset();
}

engine::GameObject* WorkbenchHand::CopySelected() {
  engine::GameObject* g = selected_.Get();
  if (!g) {
    engine::Log::Warning("[Workbench] 没有选中的物体");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(g, g->Parent(), false);
  if (!copy) return nullptr;
  // The suffix is added each time without counting: copying "a (1)" gives "a (1) (1)".
  copy->SetName(g->Name() + u" (1)");
  // The local pose is set from the original, so the copy lies exactly on it until dragged away.
  copy->SetLocalPosition(g->LocalPosition());
  copy->SetLocalScale(g->LocalScale());
  copy->SetLocalEulerAngles(g->LocalEulerAngles());
  Select(copy);
  return copy;
}

void WorkbenchHand::DeleteSelected() {
  engine::GameObject* g = selected_.Get();
  if (!g) {
    engine::Log::Warning("[Workbench] 没有选中的物体");
    return;
  }
  // The path is logged while the object still exists, and the selection is emptied before the
  // object is destroyed.
  engine::Log::Info("[Workbench] 删除：" + engine::ToUtf8(HandPath(g)));
  selected_.Reset();
  engine::DestroyImmediate(g);
}

void WorkbenchHand::Update() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Vec2 screen = engine::Input::MousePosition();
  const engine::Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  const engine::Vec2 world{w.x, w.y};
  if (engine::Input::GetMouseButtonDown(0)) {
    // Presses on the panel belong to its buttons and fields.
    if (engine::EventSystem::Shared().IsPointerOverGameObject()) return;
    pressed_ = true;
    moved_ = false;
    pressAt_ = screen;
    {
      engine::GameObject* hit = PieceAt(world);
      engine::GameObject* current = selected_.Get();
      // Has to be worked out before BeginDrag, which may select the hit. Tested afterwards, a
      // first tap on a piece would already count as a tap on the selection and jump to its parent.
      pressOnSelection_ = hit && current && HandInside(hit, current);
    }
    BeginDrag(world);
    return;
  }
  // A press that began on the panel never set pressed_, so holding and releasing it do nothing
  // here.
  if (!pressed_) return;
  if (engine::Input::GetMouseButton(0)) {
    const float dx = screen.x - pressAt_.x, dy = screen.y - pressAt_.y;
    // Compares squared screen distance, so the pointer must go more than 4 pixels: (4, 0) gives 16
    // and is still a tap, (3, 3) gives 18 and is a drag. Once passed, moved_ keeps it a drag even
    // if the pointer returns to where it started.
    if (moved_ || dx * dx + dy * dy > 16) {
      moved_ = true;
      DragTo(world);
    }
    return;
  }
  pressed_ = false;
  if (moved_) {
    // Takes in the movement between the last held frame and the release.
    DragTo(world);
    EndDrag();
  } else {
    dragging_.Reset();
    // A tap on the selection (or inside it) goes up to its parent; one elsewhere selected the
    // piece when it pressed.
    if (pressOnSelection_) Tap(world);
  }
}

}  // namespace zuvo::tools
