#pragma once
// Turns the scene into one frame's draw list: the main camera's world renderers and its camera
// and world canvases, sorted together by sorting layer, order in layer and distance, then the
// overlay canvases by their sorting order. Inside a canvas, hierarchy order. Reads the screen
// size from Screen; the UI walk it makes is left in UiFrame::Shared() for inspection.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;
class Graphic;
class Renderer2D;

// The commands one graphic or world renderer added to the draw list (its shadows left out), in
// drawing order. The pointers hold only until objects are destroyed: read them in the frame.
struct DrawnSpan {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;      // a UI graphic, or
  Renderer2D* renderer = nullptr;  // a world renderer
  int firstCommand = 0;
  int endCommand = 0;
};

class FrameRenderer {
 public:
  // When on, each Build also records its spans (the screen check reads them); off by default.
  void RecordSpans(bool on) { recordSpans_ = on; }
  const std::vector<DrawnSpan>& Spans() const { return spans_; }
  void Build(DrawList& out);
  // The main camera's background, black without a camera.
  Color ClearColor() const;
  // Sorted items (world renderers and canvas slots) of the last Build.
  int ItemCount() const { return itemCount_; }

 private:
  int itemCount_ = 0;
  bool recordSpans_ = false;
  std::vector<DrawnSpan> spans_;
};

}  // namespace engine
