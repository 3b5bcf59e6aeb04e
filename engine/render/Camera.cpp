/*
 * Maps points between world, viewport and screen pixels for a camera centred on its object's
 * position, and keeps the enabled cameras in a per-engine list. World and screen meet in viewport
 * space: the two longer point conversions chain the shorter ones. Enabling and disabling edit the
 * list, and its order decides which camera is the main one.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// The enabled ones, per engine: an engine's registry goes with it.
struct Cameras {
  std::vector<Camera*> list;
};
std::vector<Camera*>& Registry() {
  return Engine::Current().Local<Cameras>().list;
}
}  // namespace

void Camera::Describe(FieldList<Camera>& f) {
  f.Field("orthographicSize", &Camera::orthographicSize);
  f.Field("backgroundColor", &Camera::backgroundColor);
  f.Field("depth", &Camera::depth);
}

const std::vector<Camera*>& Camera::AllEnabled() {
  return Registry();
}

Camera* Camera::Main() {
  for (Camera* c : Registry())
    if (c->gameObject()->CompareTag(u"MainCamera")) return c;
  return Registry().empty() ? nullptr : Registry().front();
}

void Camera::OnEnable() {
  Registry().push_back(this);
}
void Camera::OnDisable() {
  std::erase(Registry(), this);
}

int Camera::PixelWidth() const {
  return Screen::Width();
}
int Camera::PixelHeight() const {
  return Screen::Height();
}
float Camera::Aspect() const {
  return float(Screen::Width()) / float(Screen::Height());
}

// With orthographicSize 5 the view is 10 units high, so a point 5 above the camera gives 5 / 10 +
// 0.5 = 1, the top edge.
Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  Vec3 c = gameObject()->Position();
  float h = 2 * orthographicSize, wd = h * Aspect();
  return {(w.x - c.x) / wd + 0.5f, (w.y - c.y) / h + 0.5f, w.z - c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec3 c = gameObject()->Position();
  float h = 2 * orthographicSize, wd = h * Aspect();
  return {c.x + (v.x - 0.5f) * wd, c.y + (v.y - 0.5f) * h, c.z + v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  return {s.x / Screen::Width(), s.y / Screen::Height(), s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  return {v.x * Screen::Width(), v.y * Screen::Height(), v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  return ViewportToScreenPoint(WorldToViewportPoint(w));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

float Camera::PixelsPerUnit() const {
  return Screen::Height() / (2 * orthographicSize);
}

// Gives the same x and y as WorldToScreenPoint, as one transform. At 1920x1080 with size 5, k is
// 108; a camera at x = 2 gives a shift of 960 - 216 = 744, so world x 2 lands at 2 * 108 + 744 =
// 960, mid-screen.
Affine2 Camera::WorldToScreen() const {
  Vec3 c = gameObject()->Position();
  float k = PixelsPerUnit();
  return {k, 0, 0, k, Screen::Width() * 0.5f - c.x * k, Screen::Height() * 0.5f - c.y * k};
}

}  // namespace engine
