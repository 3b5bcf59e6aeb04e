#pragma once
// A backend that draws nothing: unit tests and CPU measurements. It keeps the size it was given
// and counts the commands of each frame.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend : public RenderBackend {
 public:
  NullBackend(int width, int height) : width_(width), height_(height) {}
  BackendKind Kind() const override { return BackendKind::Null; }
  std::string Describe() const override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Resize(int width, int height);
  void Render(const DrawList& list, Color clear) override;
  std::shared_ptr<Bitmap> ReadPixels() override { return nullptr; }
  int Frames() const { return frames_; }

 private:
  int width_;
  int height_;
  int frames_ = 0;
};

}  // namespace engine
