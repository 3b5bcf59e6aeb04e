#pragma once
// A whole picture loaded by path without extension ("photos/家", PNG or JPEG), for raw images.
// Code may also wrap a bitmap it made (a camera frame, a drawing).
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Texture2D : public Asset {
 public:
  static std::shared_ptr<Texture2D> Create(std::shared_ptr<Bitmap> bitmap);
  const Bitmap* Pixels() const { return bitmap_.get(); }
  const std::shared_ptr<Bitmap>& PixelsShared() const { return bitmap_; }
  int Width() const { return bitmap_ ? bitmap_->Width() : 0; }
  int Height() const { return bitmap_ ? bitmap_->Height() : 0; }
  size_t MemoryBytes() const override { return bitmap_ ? size_t(Width()) * Height() * 4 : 0; }
  const void* MemoryOwner() const override {
    return bitmap_ ? static_cast<const void*>(bitmap_.get()) : this;
  }

 private:
  friend struct AssetTraits<Texture2D>;
  std::shared_ptr<Bitmap> bitmap_;
};

template <>
struct AssetTraits<Texture2D> {
  static std::vector<std::string> Extensions() { return {".png", ".jpg", ".jpeg"}; }
  static std::shared_ptr<Texture2D> Load(const std::filesystem::path& file, std::string& error);
};

template <>
struct FieldTraits<std::shared_ptr<Texture2D>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<Texture2D>& out, RefContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<Texture2D>& v);
  static void Remap(std::shared_ptr<Texture2D>&, RefContext&) {}
};

}  // namespace engine
