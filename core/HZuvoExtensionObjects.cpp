// The extension library's operations on scene objects, transforms, the main camera, UI
// rectangles, position constraints and sprites.
#include <algorithm>
#include <cmath>

#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/LayoutRebuilder.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The main camera, or null with one log line per call site kind: callers that need one and find
// none get a default answer instead of a crash.
engine::Camera* MainCamera(const char* operation) {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam)
    IDebug::Debug::LogError(std::string("[HZuvoExtension] ") + operation + ": no main camera");
  return cam;
}

bool Missing(const GameObject* g, const char* operation) {
  // True means the caller must stop, and the log line is already written. Methods that should pass
  // over a missing object quietly call Zuvo_IsNull directly instead.
  if (!HZuvoExtension::Zuvo_IsNull(g)) return false;
  IDebug::Debug::LogError(std::string("[HZuvoExtension] ") + operation + ": no object");
  return true;
}

Vec3 Pointer() {
  Vec2 p = engine::Input::MousePosition();
  return {p.x, p.y, 0};
}

// The z angle whose rotated up axis (0, 1) points along `up` (in the plane of the screen).
bool UpAngle(Vec3 up, float& degrees) {
  // For a vector with almost no x and y there is no angle to give; degrees is then left unset, so
  // the result must be checked before it is used.
  if (std::fabs(up.x) < 1e-6f && std::fabs(up.y) < 1e-6f) return false;
  // Turning (0, 1) by an angle t gives (-sin t, cos t), hence the negated x: up (1, 0) gives -90
  // degrees, (-1, 0) gives 90 and (0, 1) gives 0.
  degrees = std::atan2(-up.x, up.y) * engine::kRad2Deg;
  return true;
}

void TurnUpTo(GameObject* g, Vec3 up) {
  float z;
  if (!UpAngle(up, z)) return;  // no direction: the rotation stays
  Vec3 e = g->LocalEulerAngles();
  // Clears the local x and y tilt before the turn, so that a tilt left from earlier does not mix
  // with the new z angle.
  g->SetLocalEulerAngles({0, 0, e.z});
  g->SetRotationZ(z);
}

}  // namespace

// ---- tests ----

bool HZuvoExtension::Zuvo_IsGameObject(const std::shared_ptr<engine::Asset>& asset) {
  // Compares the exact dynamic type, so an asset of a class derived from Template does not pass.
  // The null test must come first, as the pointer is dereferenced in typeid.
  return asset && typeid(*asset) == typeid(engine::Template);
}

bool HZuvoExtension::Zuvo_IsAudioClip(const std::shared_ptr<engine::Asset>& asset) {
  return asset && typeid(*asset) == typeid(engine::AudioClip);
}

void HZuvoExtension::Zuvo_SetActive(GameObject* object, bool value) {
  if (Zuvo_IsNull(object)) return;
  object->SetActive(value);
}

// ---- camera and visibility ----

bool HZuvoExtension::Zuvo_IsVisible(const Bounds& bounds) {
  engine::Camera* cam = MainCamera("Zuvo_IsVisible");
  if (!cam) return false;
  // An orthographic view volume is a box: test the six planes as intervals.
  Vec3 c = cam->gameObject()->Position();
  // orthographicSize is half the height of the view: a size of 5 with an aspect of 2 reaches 5 up
  // and down and 10 to each side. Just the camera's position enters the test, so it holds for a
  // camera that looks along +z unrotated.
  float halfH = cam->orthographicSize;
  float halfW = halfH * cam->Aspect();
  Vec3 lo = bounds.center - bounds.extents;
  Vec3 hi = bounds.center + bounds.extents;
  // Two boxes overlap when they overlap on each axis; a box that merely touches an edge of the
  // view counts as visible.
  return hi.x >= c.x - halfW && lo.x <= c.x + halfW && hi.y >= c.y - halfH && lo.y <= c.y + halfH &&
         hi.z >= c.z + kNearClip && lo.z <= c.z + kFarClip;
}

bool HZuvoExtension::Zuvo_IsVisible_Center(const GameObject* target) {
  if (Missing(target, "Zuvo_IsVisible_Center")) return false;
  engine::Camera* cam = MainCamera("Zuvo_IsVisible_Center");
  if (!cam) return false;
  Vec3 v = cam->WorldToViewportPoint(target->Position());
  // Tests the position alone, not the extent of the object. The limits are strict, so a point
  // exactly on the edge is outside, and z must be positive, in front of the camera.
  return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z > 0;
}

bool HZuvoExtension::Zuvo_IsVisible_Center(const engine::Component* target) {
  // A null component is passed on as a null object, so the overload above logs it and answers
  // false.
  return Zuvo_IsVisible_Center(target ? target->gameObject() : nullptr);
}

void HZuvoExtension::Zuvo_EnsureWithinCameraView(GameObject* trans) {
  if (Zuvo_IsNull(trans)) return;
  engine::Camera* cam = MainCamera("Zuvo_EnsureWithinCameraView");
  if (!cam) return;
  Vec3 world = trans->Position();
  Vec3 v = cam->WorldToViewportPoint(world);
  // Objects inside the view or exactly on its edge are left where they are.
  if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) return;
  // Brings the point a tenth of the view inside rather than onto the edge: (1.3, 0.5) becomes
  // (0.9, 0.5). Both axes are clamped, so (1.3, 0.95) becomes (0.9, 0.9). v.z is handed back so
  // the conversion works at the object's own depth.
  Vec3 w =
      cam->ViewportToWorldPoint({std::clamp(v.x, 0.1f, 0.9f), std::clamp(v.y, 0.1f, 0.9f), v.z});
  trans->SetPosition({w.x, w.y, world.z});
}

void HZuvoExtension::Zuvo_SetTransformScale(GameObject* target) {
  if (Missing(target, "Zuvo_SetTransformScale")) return;
  engine::Camera* cam = MainCamera("Zuvo_SetTransformScale");
  if (!cam) return;
  // A camera size of 6.23 leaves the scale alone, 3.115 halves it, and larger sizes enlarge it by
  // at most a tenth. The factor multiplies the current scale, so repeated calls add up.
  float factor = std::min(cam->orthographicSize / 6.23f, 1.1f);
  target->SetLocalScale(target->LocalScale() * factor);
}

// ---- pointer and screen ----

Vec3 HZuvoExtension::Zuvo_FollowMe(GameObject* p_transform) {
  engine::Camera* cam = MainCamera("Zuvo_FollowMe");
  if (Missing(p_transform, "Zuvo_FollowMe") || !cam) return {};
  Vec3 w = cam->ScreenToWorldPoint(Pointer());
  // The conversion gives the depth of the camera side, so z is set to 0 to put the object in the
  // world plane z = 0. The same position is returned; a zero vector also stands for a missing
  // object or camera.
  w.z = 0;
  p_transform->SetPosition(w);
  return w;
}

Vec2 HZuvoExtension::Zuvo_FollowMeAtLeftUpCorner(GameObject* p_transform) {
  engine::Camera* cam = MainCamera("Zuvo_FollowMeAtLeftUpCorner");
  if (Missing(p_transform, "Zuvo_FollowMeAtLeftUpCorner") || !cam) return {};
  Vec3 p = Pointer();
  // The shift is made in pixels before the conversion, so it follows the screen size and not the
  // world scale: on a 1000 by 800 screen x drops by 100 and y grows by 40.
  Vec3 screen{p.x - engine::Screen::Width() / 10.0f, p.y + engine::Screen::Height() / 20.0f, 0};
  Vec3 w = cam->ScreenToWorldPoint(screen);
  w.z = 0;
  p_transform->SetPosition(w);
  return {w.x, w.y};
}

void HZuvoExtension::Zuvo_RotateAroundMe(GameObject* p_transform) {
  engine::Camera* cam = MainCamera("Zuvo_RotateAroundMe");
  if (Missing(p_transform, "Zuvo_RotateAroundMe") || !cam) return;
  // Points the object's up axis at the pointer. The z part of the difference plays no role in the
  // angle, and a pointer right on the object leaves its rotation as it is.
  TurnUpTo(p_transform, cam->ScreenToWorldPoint(Pointer()) - p_transform->Position());
}

void HZuvoExtension::Zuvo_LookAtYou(GameObject* p_transform, const GameObject* target) {
  if (Missing(p_transform, "Zuvo_LookAtYou") || Missing(target, "Zuvo_LookAtYou")) return;
  TurnUpTo(p_transform, target->Position() - p_transform->Position());
}

void HZuvoExtension::Zuvo_ScreenToWorldPoint(GameObject* p_transform, float screenWidth,
                                             float screenHeight) {
  engine::Camera* cam = MainCamera("Zuvo_ScreenToWorldPoint");
  if (Missing(p_transform, "Zuvo_ScreenToWorldPoint") || !cam) return;
  p_transform->SetPosition(cam->ScreenToWorldPoint({screenWidth, screenHeight, 0}));
  // Zeroes the local z, not the world z, so under a parent the object ends at the parent's own
  // depth. It must follow SetPosition, which sets z too.
  Zuvo_WithLocalZ(p_transform, 0);
}

Vec3 HZuvoExtension::Zuvo_GetScreenSpacing(const engine::Component*, float widthSpace, float) {
  engine::Camera* cam = MainCamera("Zuvo_GetScreenSpacing");
  if (!cam) return {};
  // Subtracting two converted points cancels the camera's position and leaves the world length of
  // that share of the screen: 0.5 on a 1000 pixel wide screen measures from x 0 to x 500. The
  // component and the last argument are not used.
  Vec3 a = cam->ScreenToWorldPoint({0, 0, 0});
  Vec3 b = cam->ScreenToWorldPoint({engine::Screen::Width() * widthSpace, 0, 0});
  return b - a;
}

Vec3 HZuvoExtension::Zuvo_WithOffsetPos(const GameObject* relative, float offsetX, float offsetY) {
  engine::Camera* cam = MainCamera("Zuvo_WithOffsetPos");
  if (Missing(relative, "Zuvo_WithOffsetPos") || !cam) return {};
  // Offsets are shares of the screen, so 0.1 moves the point by a tenth of its width or height.
  // The depth of the relative object is dropped in favour of a fixed one, and the result is
  // returned without moving anything.
  Vec3 s = cam->WorldToScreenPoint(relative->Position());
  return cam->ScreenToWorldPoint(
      {s.x + engine::Screen::Width() * offsetX, s.y + engine::Screen::Height() * offsetY, 36});
}

Vec2 HZuvoExtension::Zuvo_ToScreenSpace(const engine::Canvas* canvas, Vec3 A, Vec3 B) {
  if (!canvas || Missing(canvas->gameObject(), "Zuvo_ToScreenSpace")) return {};
  // Without a camera a screen point is taken as a point in the canvas's plane.
  const GameObject* g = canvas->gameObject();
  // Both points are taken into the canvas's local space with z dropped, and their distance per
  // axis is scaled back up: local x of 10 and 40 with a scale factor of 2 gives 60. The order of A
  // and B does not matter.
  Vec3 a = g->InverseTransformPoint({A.x, A.y, 0});
  Vec3 b = g->InverseTransformPoint({B.x, B.y, 0});
  float s = canvas->ScaleFactor();
  return {std::fabs(b.x - a.x) * s, std::fabs(b.y - a.y) * s};
}

// ---- transform setters ----

#define ZUVO_SETTER(Name, Get, Set, field)                                 \
  GameObject* HZuvoExtension::Name(GameObject* p_transform, float value) { \
    if (Missing(p_transform, #Name)) return p_transform;                   \
    Vec3 v = p_transform->Get();                                           \
    v.field = value;                                                       \
    p_transform->Set(v);                                                   \
    return p_transform;                                                    \
  }
// Each of these setters reads the whole vector, changes one component and writes it back, so the
// other two survive. The argument is returned even when missing, which lets calls be chained. The
// Pos forms work in world space, the others in the parent's space.
ZUVO_SETTER(Zuvo_WithPosX, Position, SetPosition, x)
ZUVO_SETTER(Zuvo_WithPosY, Position, SetPosition, y)
ZUVO_SETTER(Zuvo_WithPosZ, Position, SetPosition, z)
ZUVO_SETTER(Zuvo_WithLocalX, LocalPosition, SetLocalPosition, x)
ZUVO_SETTER(Zuvo_WithLocalY, LocalPosition, SetLocalPosition, y)
ZUVO_SETTER(Zuvo_WithLocalZ, LocalPosition, SetLocalPosition, z)
ZUVO_SETTER(Zuvo_WithAngleX, LocalEulerAngles, SetLocalEulerAngles, x)
ZUVO_SETTER(Zuvo_WithAngleY, LocalEulerAngles, SetLocalEulerAngles, y)
ZUVO_SETTER(Zuvo_WithScaleX, LocalScale, SetLocalScale, x)
#undef ZUVO_SETTER

GameObject* HZuvoExtension::Zuvo_WithAngleZ(GameObject* p_transform, float angleZ) {
  // Returns quietly for a missing object, unlike the setters made by the macro, which log it.
  if (Zuvo_IsNull(p_transform)) return p_transform;
  Vec3 e = p_transform->LocalEulerAngles();
  p_transform->SetLocalEulerAngles({e.x, e.y, angleZ});
  return p_transform;
}

GameObject* HZuvoExtension::Zuvo_WithScale(GameObject* transform, float myScale) {
  if (Missing(transform, "Zuvo_WithScale")) return transform;
  // Overwrites all three axes, so an uneven scale is lost.
  transform->SetLocalScale({myScale, myScale, myScale});
  return transform;
}

GameObject* HZuvoExtension::Zuvo_ToDefault(GameObject* p_transform) {
  if (Missing(p_transform, "Zuvo_ToDefault")) return p_transform;
  // Resets the values relative to the parent; under a moved parent the object lands on the parent,
  // not at the world origin.
  p_transform->SetLocalPosition({});
  p_transform->SetLocalEulerAngles({});
  p_transform->SetLocalScale(Vec3::One());
  return p_transform;
}

engine::RectTransform* HZuvoExtension::Zuvo_WithUILocalX(engine::RectTransform* retc,
                                                         float localX) {
  if (!retc) return retc;
  Vec2 p = retc->AnchoredPosition();
  retc->SetAnchoredPosition({localX, p.y});
  return retc;
}

engine::RectTransform* HZuvoExtension::Zuvo_WithUILocalY(engine::RectTransform* retc,
                                                         float localY) {
  if (!retc) return retc;
  Vec2 p = retc->AnchoredPosition();
  retc->SetAnchoredPosition({p.x, localY});
  return retc;
}

// ---- derived positions ----

Vec3 HZuvoExtension::Zuvo_GetTopPos(const GameObject* p_transform) {
  if (Missing(p_transform, "Zuvo_GetTopPos")) return {};
  // Half the local y scale above the position, which is the top for a shape one unit high at scale
  // 1 with its origin in the middle: y 2 and scale 3 give 3.5. Rotation and the scale of parents
  // do not enter.
  return p_transform->Position() + Vec3(0, 1, 0) * (p_transform->LocalScale().y * 0.5f);
}

Vec3 HZuvoExtension::Zuvo_GetBottomPos(const GameObject* p_transform) {
  if (Missing(p_transform, "Zuvo_GetBottomPos")) return {};
  return p_transform->Position() - Vec3(0, 1, 0) * (p_transform->LocalScale().y * 0.5f);
}

// ---- children ----

void HZuvoExtension::Zuvo_DestroyAllChildren(GameObject* parent) {
  if (Missing(parent, "Zuvo_DestroyAllChildren")) return;
  // Runs from the last child down, so removing one does not shift those still to come. The
  // decrement inside the test lets the unsigned index stop at 0 without wrapping.
  for (size_t i = parent->ChildCount(); i-- > 0;) engine::Destroy(parent->Child(i));
}

void HZuvoExtension::Zuvo_HideAllChildren(GameObject* parent) {
  if (Missing(parent, "Zuvo_HideAllChildren")) return;
  // Deactivating runs hooks that may add or remove children: take the list first.
  std::vector<engine::Ref<GameObject>> children;
  for (size_t i = 0; i < parent->ChildCount(); ++i) children.emplace_back(parent->Child(i));
  // A hook run for one child may have destroyed another, so each reference is resolved and tested
  // just before use.
  for (auto& c : children)
    if (GameObject* g = c.Get()) g->SetActive(false);
}

void HZuvoExtension::Zuvo_CenterOnChildren(GameObject* aParent) {
  if (Missing(aParent, "Zuvo_CenterOnChildren")) return;
  // The list is taken first because detaching changes the child count and indexes.
  std::vector<GameObject*> children;
  for (size_t i = 0; i < aParent->ChildCount(); ++i) children.push_back(aParent->Child(i));
  // Without children there is no mean, and the division below would be by zero.
  if (children.empty()) return;
  Vec3 sum;
  for (GameObject* c : children) {
    sum += c->Position();
    // Children are detached before the parent moves, or they would be carried along with it. With
    // children at x 0 and 4 the parent goes to 2 and both stay in place; they are attached again
    // in their old order.
    c->SetParent(nullptr, true);
  }
  aParent->SetPosition(sum / static_cast<float>(children.size()));
  for (GameObject* c : children) c->SetParent(aParent, true);
}

// ---- position constraints ----

engine::PositionConstraint* HZuvoExtension::Zuvo_SetSource(engine::PositionConstraint* constraint,
                                                           GameObject* leader) {
  if (!constraint) return constraint;
  engine::ConstraintSource source;
  source.sourceTransform.Reset(leader);
  source.weight = 1;
  // Exactly one existing source is replaced, so a repeated call changes the leader. With none, or
  // with two or more, the new source is added and the others stay.
  if (constraint->SourceCount() == 1)
    constraint->SetSource(0, source);
  else
    constraint->AddSource(source);
  constraint->constraintActive = true;
  return constraint;
}

engine::PositionConstraint* HZuvoExtension::Zuvo_AddPosConstraint(GameObject* myself,
                                                                  GameObject* leader,
                                                                  float weight) {
  if (Missing(myself, "Zuvo_AddPosConstraint")) return nullptr;
  // Adds a new constraint on each call rather than reusing one already on the object. The weight
  // given applies to the constraint as a whole, while its source keeps the weight of 1 from
  // Zuvo_SetSource.
  auto* c = myself->AddComponent<engine::PositionConstraint>();
  Zuvo_SetSource(c, leader);
  c->constraintActive = true;
  c->SetWeight(weight);
  return c;
}

// ---- UI rectangles ----

engine::RectTransform* HZuvoExtension::_SetAnchorMinMax(engine::RectTransform* rect, float x,
                                                        float y) {
  if (!rect || Missing(rect->gameObject(), "_SetAnchorMinMax")) return rect;
  // Changing anchors shifts a rectangle relative to its parent, so the world position is saved
  // first and put back last. Both anchors become the same point.
  Vec3 world = rect->gameObject()->Position();
  rect->SetAnchorMax({x, y});
  rect->SetAnchorMin({x, y});
  rect->gameObject()->SetPosition(world);
  return rect;
}

void HZuvoExtension::Zuvo_Infinite(engine::RectTransform* rect, Vec2 size) {
  if (!rect) return;
  // With the anchors on opposite corners of the parent, size counts as an addition to the parent's
  // size: {0, 0} fills it exactly and {20, 10} is 20 wider and 10 higher.
  rect->SetSizeDelta(size);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
}

Vec2 HZuvoExtension::Zuvo_AdjustToContent(GameObject* p_transform, std::u16string_view content,
                                          float scaleOfOneChar) {
  if (Missing(p_transform, "Zuvo_AdjustToContent")) return {};
  // The width grows with the number of UTF-16 units: 5 units at 0.4 give 2, empty content gives 0,
  // and a character outside the basic plane counts twice. The height is kept, and the z scale
  // becomes 0.
  Vec3 s{static_cast<float>(content.size()) * scaleOfOneChar, p_transform->LocalScale().y, 0};
  p_transform->SetLocalScale(s);
  return {s.x, s.y};
}

void HZuvoExtension::Zuvo_FitSizeByRectTrans(engine::BoxCollider2D* collider, float factor) {
  if (!collider) {
    IDebug::Debug::LogError("[HZuvoExtension] Zuvo_FitSizeByRectTrans: no collider");
    return;
  }
  auto* rect = collider->gameObject()->GetComponent<engine::RectTransform>();
  if (!rect) {
    IDebug::Debug::LogError("[HZuvoExtension] Zuvo_FitSizeByRectTrans: " +
                            engine::ToUtf8(collider->gameObject()->Name()) +
                            " has no rectangle, its collider keeps its size");
    return;
  }
  // A factor of 1 matches the rectangle exactly, 0.5 halves both sides. The size is copied once,
  // so a later change of the rectangle needs another call.
  collider->size = rect->Size() * factor;
}

void HZuvoExtension::Zuvo_ForceRebuildLayout(const engine::Component* component) {
  if (!component || Zuvo_IsNull(component->gameObject())) return;
  auto* rect = component->gameObject()->GetComponent<engine::RectTransform>();
  if (!rect) return;
  // The layout is rebuilt before the canvases are updated, so that they already work with the new
  // sizes.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  engine::Canvas::ForceUpdateCanvases();
}

// ---- sprites and renderers ----

std::u16string HZuvoExtension::Zuvo_GetAtlasName(const engine::SpriteRenderer* spriteRender) {
  // No renderer or no sprite gives empty text without a log line, so callers must expect an empty
  // name.
  if (!spriteRender || !spriteRender->sprite) return {};
  return engine::ToUtf16(spriteRender->sprite->TextureName());
}

Vec2 HZuvoExtension::Zuvo_GetSize(const engine::SpriteRenderer* spriteRender) {
  if (!spriteRender || !spriteRender->sprite) return {};
  return spriteRender->sprite->PixelSize();
}

void HZuvoExtension::Zuvo_ChangeLayer(engine::Renderer2D* renderer, std::string sortingName,
                                      int sortingOrder) {
  if (!renderer) return;
  renderer->SetSortingLayerName(std::move(sortingName));
  renderer->SetSortingOrder(sortingOrder);
}

// ---- diagnostics ----

void HZuvoExtension::Zuvo_PrintConsumingTime(const engine::Component*) {
  // Reads the engine's unscaled clock at the moment of the call, so the figure means startup time
  // just when this is called as startup ends. Without a running engine it prints zero.
  double seconds =
      engine::Engine::HasCurrent() ? engine::Engine::Current().Time().UnscaledTimeSeconds() : 0.0;
  IDebug::Debug::Log(u"启动耗费了：" +
                     Zuvo_AddColor(Zuvo_ToString_WithPoint(static_cast<float>(seconds))) + u"秒");
}

}  // namespace zuvo
