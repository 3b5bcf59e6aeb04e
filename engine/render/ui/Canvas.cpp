/*
 * Keeps each engine's enabled canvases in a list, places the root ones and maps points between
 * canvas, screen and world. A root is a canvas with none above it; nested ones take mode, camera
 * and scale from the topmost through RootCanvas. UpdateRoot sets a root's position, scale and size
 * from these, except in world space, where it leaves the placement alone. ScreenToWorld reads the
 * root's depth, so it needs roots that are up to date.
 */
#include "engine/render/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/LayoutRebuilder.h"
#include "engine/render/ui/RectTransform.h"

namespace engine {

namespace {
// The enabled ones, per engine: an engine's registry goes with it.
struct Canvases {
  std::vector<Canvas*> list;
};
std::vector<Canvas*>& Registry() {
  return Engine::Current().Local<Canvases>().list;
}
Affine2 ToAffine(const Mat4& m) {
  return {m.At(0, 0), m.At(1, 0), m.At(0, 1), m.At(1, 1), m.At(0, 3), m.At(1, 3)};
}
}  // namespace

void Canvas::Describe(FieldList<Canvas>& f) {
  f.Field("renderMode", &Canvas::renderMode);
  f.Field("worldCamera", &Canvas::worldCamera);
  f.Field("planeDistance", &Canvas::planeDistance);
  f.Field("sortingLayerName", &Canvas::sortingLayerName);
  f.Field("sortingOrder", &Canvas::sortingOrder);
  f.Field("overrideSorting", &Canvas::overrideSorting);
}

const std::vector<Canvas*>& Canvas::AllEnabled() {
  return Registry();
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  Registry().push_back(this);
  if (IsRootCanvas()) UpdateRoot();
}

void Canvas::OnDisable() {
  std::erase(Registry(), this);
}

void Canvas::UpdateRootCanvases() {
  for (Canvas* c : Registry())
    if (c->IsRootCanvas()) c->UpdateRoot();
}

void Canvas::ForceUpdateCanvases() {
  // Roots come first, so the layout works with their new sizes.
  UpdateRootCanvases();
  LayoutRebuilder::RebuildAll();
}

bool Canvas::IsRootCanvas() const {
  // Looks for a canvas above without asking whether it is enabled.
  for (GameObject* p = gameObject()->Parent(); p; p = p->Parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::RootCanvas() const {
  const Canvas* root = this;
  for (GameObject* p = gameObject()->Parent(); p; p = p->Parent())
    if (Canvas* c = p->GetComponent<Canvas>()) root = c;
  return const_cast<Canvas*>(root);
}

Canvas::RenderMode Canvas::EffectiveMode() const {
  const Canvas* root = RootCanvas();
  // Without a camera the canvas falls back to overlay, so code that gets ScreenSpaceCamera from
  // here can use EffectiveCamera without a null check.
  if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->EffectiveCamera())
    return RenderMode::ScreenSpaceOverlay;
  return root->renderMode;
}

Camera* Canvas::EffectiveCamera() const {
  const Canvas* root = RootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = root->worldCamera.Get()) return c;
  return Camera::Main();
}

float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  if (root->renderMode == RenderMode::WorldSpace) return 1;
  auto* scaler = root->GetComponent<CanvasScaler>();
  float s = scaler ? scaler->ScaleFor(Screen::Width(), Screen::Height()) : 1;
  // UpdateRoot divides by this, so zero and below become 1.
  return s > 0 ? s : 1;
}

int Canvas::SortingLayerIndex() const {
  return SortingLayers::IndexOf(sortingLayerName);
}

void Canvas::UpdateRoot() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  RenderMode mode = EffectiveMode();
  if (mode == RenderMode::WorldSpace) return;
  float s = ScaleFactor();
  float w = float(Screen::Width()), h = float(Screen::Height());
  GameObject* g = gameObject();
  // In overlay mode a world unit is a pixel. On a 1920 x 1080 screen with s = 2 the root sits at
  // 960, 540 with scale 2 and size 960 x 540.
  Vec3 position{w / 2, h / 2, 0};
  float worldScale = s;
  if (mode == RenderMode::ScreenSpaceCamera) {
    Camera* cam = EffectiveCamera();
    Vec3 c = cam->gameObject()->Position();
    position = {c.x, c.y, c.z + planeDistance};
    // Pixels become world units: s = 2 at 100 pixels per unit gives 0.02.
    worldScale = s / cam->PixelsPerUnit();
  }
  g->SetLocalEulerAngles({0, 0, 0});
  g->SetPosition(position);
  Vec3 parentScale = g->Parent() ? g->Parent()->LossyScale() : Vec3::One();
  // Divides out the parent's scale so that the root ends up at worldScale in the world; a parent
  // axis of 0 counts as 1 to avoid dividing by it.
  g->SetLocalScale({worldScale / (parentScale.x ? parentScale.x : 1),
                    worldScale / (parentScale.y ? parentScale.y : 1), 1});
  // Reads the local position, so it must come after SetPosition.
  rt->DriveAsRoot({w / s, h / s}, {g->LocalPosition().x, g->LocalPosition().y});
}

Affine2 Canvas::CanvasToScreen() const {
  const Canvas* root = RootCanvas();
  RenderMode mode = EffectiveMode();
  if (mode == RenderMode::WorldSpace) {
    Camera* cam = EffectiveCamera();
    Affine2 world = ToAffine(root->gameObject()->LocalToWorld());
    return cam ? cam->WorldToScreen() * world : world;
  }
  float s = ScaleFactor();
  // The canvas origin is the screen's centre: with s = 2 and a width of 1920, x = 10 lands at 980.
  return {s, 0, 0, s, Screen::Width() * 0.5f, Screen::Height() * 0.5f};
}

bool Canvas::ScreenToWorld(Vec2 screen, Vec3& world) const {
  RenderMode mode = EffectiveMode();
  if (mode == RenderMode::ScreenSpaceOverlay) {
    world = {screen.x, screen.y, RootCanvas()->gameObject()->Position().z};
    return true;
  }
  Camera* cam = EffectiveCamera();
  if (!cam) return false;
  float planeZ = RootCanvas()->gameObject()->Position().z;
  Vec3 camPos = cam->gameObject()->Position();
  // The z passed is the depth from the camera: a plane at 0 and a camera at -10 give 10.
  world = cam->ScreenToWorldPoint({screen.x, screen.y, planeZ - camPos.z});
  return true;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  if (EffectiveMode() == RenderMode::ScreenSpaceOverlay) return {world.x, world.y};
  Camera* cam = EffectiveCamera();
  if (!cam) return {world.x, world.y};
  Vec3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace engine
