#pragma once
// An orthographic 2D camera looking along +z: it shows the world rectangle of half-height
// `orthographicSize` (and half-width that times the screen's aspect) around its position. Screen
// points are pixels from the bottom-left of the screen; viewport points run 0..1; the z of a
// screen or viewport point is the distance in front of the camera. Camera rotation is ignored.
// The main camera is the first enabled one tagged "MainCamera", else the first enabled one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  int depth = 0;

  static void Describe(FieldList<Camera>& f);
  static Camera* Main();
  static const std::vector<Camera*>& AllEnabled();

  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float size) { orthographicSize = size > 0 ? size : 0.01f; }
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // World units to screen pixels in the plane (what the renderer uses).
  Affine2 WorldToScreen() const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
