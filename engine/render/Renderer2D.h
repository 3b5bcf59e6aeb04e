#pragma once
// Base of things drawn in world space through the main camera (sprites, lines, world text).
// They sort among themselves and with camera and world canvases by sorting layer, then order in
// layer, then distance from the camera (farther first), then the order they were enabled in;
// the renderers under a SortingGroup sort as one (see SortingGroup). A renderer's material (see
// Material) tints what it draws. Its object hears when it comes into sight and leaves it
// (a VisibilityHandler's OnBecameVisible / OnBecameInvisible, see RendererVisibility).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Affine2.h"
#include "engine/render/Material.h"

namespace engine {

class GameObject;
class UiPainter;

class Renderer2D : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // Shared with whoever else holds it; null draws as a plain "Sprites/Default".
  std::shared_ptr<Material> sharedMaterial;

  static const std::vector<Renderer2D*>& AllEnabled();
  int SortingLayerIndex() const;
  void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
  void SetSortingOrder(int order) { sortingOrder = order; }
  // The object's world transform in the plane.
  Affine2 WorldAffine() const;
  static Affine2 PlaneAffineOf(const GameObject& object);
  // This renderer's own material: on first use a copy of the shared one (or a new default), so
  // that changing it leaves other renderers alone. Setting a shared material ends the copy.
  Material* GetMaterial();
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial = std::move(m);
    ownsMaterial_ = false;
  }
  // What the renderer's colours are multiplied by.
  Color MaterialTint() const { return sharedMaterial ? sharedMaterial->Tint() : Color::White(); }

  // Draws through `worldToScreen` (world units to screen pixels, bottom-left origin).
  virtual void Paint(UiPainter& painter, const Affine2& worldToScreen) = 0;
  // Drawn on the camera's far plane: before everything else, whatever its layer (a video).
  virtual bool OnCameraFarPlane() const { return false; }
  // What it covers in world units, for the visibility pass; by default the point where its
  // object is (a sprite its picture's rectangle).
  virtual Rect WorldBounds() const;
  // In sight of a camera as of the last visibility pass (RendererVisibility).
  bool IsVisible() const { return visible_; }

 protected:
  template <class T>
  static void DescribeRenderer(FieldList<T>& f) {
    f.Field("sortingLayerName", static_cast<std::string T::*>(&Renderer2D::sortingLayerName));
    f.Field("sortingOrder", static_cast<int T::*>(&Renderer2D::sortingOrder));
    f.Field("material", static_cast<std::shared_ptr<Material> T::*>(&Renderer2D::sharedMaterial));
  }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RendererVisibility;
  bool ownsMaterial_ = false;
  bool visible_ = false;
};

}  // namespace engine
