#pragma once
// The root of a tree of UI elements and how it reaches the screen.
//   ScreenSpaceOverlay: canvas units are screen pixels divided by the scale factor, drawn above
//     every camera's picture, in order of sortingOrder. World positions of its elements are screen
//     pixels (bottom-left origin).
//   ScreenSpaceCamera: the same picture, but placed `planeDistance` in front of a camera (the
//     main one when `worldCamera` is unset), so element positions are world positions and the
//     canvas sorts among sprites by sorting layer and order. Without any camera it acts as overlay.
//   WorldSpace: placed by its own transform and seen through the main camera.
// A nested canvas with overrideSorting sorts on its own; other nested canvases draw with their
// parent. The scale factor comes from a CanvasScaler on the root canvas (1 without one).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/Camera.h"

namespace engine {

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool overrideSorting = false;

  static void Describe(FieldList<Canvas>& f);
  // Enabled canvases in the order they were enabled.
  static const std::vector<Canvas*>& AllEnabled();
  // Places every root canvas for the current screen size (the frame does this before layout).
  static void UpdateRootCanvases();
  // Places the root canvases and runs every layout now, so sizes are right in this frame.
  static void ForceUpdateCanvases();

  bool IsRootCanvas() const;
  Canvas* RootCanvas() const;
  // Draws in its own sorting slot: a root canvas or a nested one with overrideSorting.
  bool SortsOnItsOwn() const { return IsRootCanvas() || overrideSorting; }
  RenderMode EffectiveMode() const;
  float ScaleFactor() const;
  // The camera that sees it (null for overlay).
  Camera* EffectiveCamera() const;
  int SortingLayerIndex() const;
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }

  // Canvas-space (the root canvas object's local space) to screen pixels.
  Affine2 CanvasToScreen() const;
  // Screen pixels to world space of this canvas's elements; false when no camera sees it.
  bool ScreenToWorld(Vec2 screen, Vec3& world) const;
  Vec2 WorldToScreen(Vec3 world) const;
  // Positions and sizes the root canvas's transform for the current screen.
  void UpdateRoot();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
