/*
 * Render replaces the command count, adds to the frame count and ignores the clear colour.
 */
#include "engine/render/NullBackend.h"

#include "engine/render/DrawList.h"

namespace engine {

std::string NullBackend::Describe() const {
  return "null " + std::to_string(width_) + "x" + std::to_string(height_);
}

void NullBackend::Resize(int width, int height) {
  // A side of zero or less becomes 1: Resize(0, 600) gives 1x600.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

void NullBackend::Render(const DrawList& list, Color) {
  drawCalls_ = static_cast<int>(list.Size());
  ++frames_;
}

}  // namespace engine
