#pragma once
// Turns the scene into one frame's draw list: the main camera's world renderers and its camera
// and world canvases, sorted together by sorting layer, order in layer and distance, then the
// overlay canvases by their sorting order. Inside a canvas, hierarchy order. Reads the screen
// size from Screen; the UI walk it makes is left in UiFrame::Shared() for inspection.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class FrameRenderer {
 public:
  void Build(DrawList& out);
  // The main camera's background, black without a camera.
  Color ClearColor() const;
  // Sorted items (world renderers and canvas slots) of the last Build.
  int ItemCount() const { return itemCount_; }

 private:
  int itemCount_ = 0;
};

}  // namespace engine
