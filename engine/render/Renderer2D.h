#pragma once
// Base of things drawn in world space through the main camera (sprites, lines, world text).
// They sort among themselves and with camera and world canvases by sorting layer, then order in
// layer, then distance from the camera (farther first), then the order they were enabled in.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Affine2.h"

namespace engine {

class UiPainter;

class Renderer2D : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  static const std::vector<Renderer2D*>& AllEnabled();
  int SortingLayerIndex() const;
  void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
  void SetSortingOrder(int order) { sortingOrder = order; }
  // The object's world transform in the plane.
  Affine2 WorldAffine() const;

  // Draws through `worldToScreen` (world units to screen pixels, bottom-left origin).
  virtual void Paint(UiPainter& painter, const Affine2& worldToScreen) = 0;
  // Drawn on the camera's far plane: before everything else, whatever its layer (a video).
  virtual bool OnCameraFarPlane() const { return false; }

 protected:
  template <class T>
  static void DescribeRenderer(FieldList<T>& f) {
    f.Field("sortingLayerName", static_cast<std::string T::*>(&Renderer2D::sortingLayerName));
    f.Field("sortingOrder", static_cast<int T::*>(&Renderer2D::sortingOrder));
  }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
