#pragma once
// A UI image drawn everywhere except inside the masks below it: every active descendant that
// carries a Mask cuts its rectangle out of the image, so a full-screen dark panel with a mask
// child darkens the screen around a highlighted area. The holes are the masks' rectangles as
// placed this frame (axis-aligned in the image's space; rotated masks cut their bounding box).
// With a sprite, each piece shows the matching part of it (Simple drawing). Content places it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ui/Image.h"

namespace zuvo {

class CutoutMaskUI : public engine::Image {
 public:
  static void Describe(engine::FieldList<CutoutMaskUI>& f);

  // The holes in this image's local space.
  std::vector<engine::Rect> Holes() const;
  void Populate(engine::UiPainter& painter, const engine::UiNode& node) override;
};

}  // namespace zuvo
