#pragma once
// The benchmark frame built as an engine scene: a canvas of 1,000 images and 200 texts at the
// places of BenchContent.h, on a 2208 by 1242 screen.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"

namespace benchrender {

class BenchCanvas {
 public:
  BenchCanvas();
  ~BenchCanvas();
  // Layout, hit-test data and the draw list: the engine's share of a frame.
  void BuildFrame();
  const engine::DrawList& List() const { return list_; }
  engine::Engine& Engine() { return *engine_; }
  // Changes the text of label `i` (a new string every call).
  void ChangeLabel(int i, int64_t round);

 private:
  std::unique_ptr<engine::Engine> engine_;
  engine::FrameRenderer renderer_;
  engine::DrawList list_;
};

}  // namespace benchrender
