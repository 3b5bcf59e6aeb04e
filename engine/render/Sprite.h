#pragma once
// A picture to draw: a rectangle of a bitmap with a pivot, a 9-slice border and a pixel density.
// Loaded by path without extension: "ui/按钮" reads "ui/按钮.png" (an optional
// "ui/按钮.sprite.json" beside it gives {"pivot": [x, y], "border": [left, bottom, right, top],
// "pixelsPerUnit": n}), and "ui/atlas#star" is the sprite "star" of the sheet "ui/atlas.sheet.json"
// (see SpriteSheet); "图片/NAME" is a picture of the pictures pack (see Pictures). Scene files name sprites by that same key. Rectangles are in bitmap pixels
// from the top-left; the pivot is normalised from the bottom-left, as positions are.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

class SpriteSheet;

class Sprite : public Asset {
 public:
  // A sprite over `rect` of `bitmap` (the whole bitmap when rect is empty).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Bitmap> bitmap, Rect rect = {},
                                        Vec2 pivot = {0.5f, 0.5f}, Vec4 border = {},
                                        float pixelsPerUnit = 100, std::string name = {});
  // A sprite by key ("path", "sheet#name" or "图片/NAME"); null (logged) when missing.
  static std::shared_ptr<Sprite> Find(Assets& assets, std::string_view key);

  const Bitmap* Texture() const { return bitmap_.get(); }
  const std::shared_ptr<Bitmap>& TextureShared() const { return bitmap_; }
  Rect TextureRect() const { return rect_; }
  Vec2 Pivot() const { return pivot_; }
  Vec4 Border() const { return border_; }  // left, bottom, right, top
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 PixelSize() const { return {rect_.width, rect_.height}; }
  // Sprite name: the sheet entry's name, or the file's name.
  const std::string& SpriteName() const { return name_; }
  // Name of the picture it is cut from: the sheet, or the file itself.
  const std::string& TextureName() const { return textureName_; }
  // The key that finds it again.
  std::string Key() const { return key_.empty() ? Path() : key_; }
  size_t MemoryBytes() const override {
    return bitmap_ ? size_t(bitmap_->Width()) * bitmap_->Height() * 4 : 0;
  }
  const void* MemoryOwner() const override {
    return bitmap_ ? static_cast<const void*>(bitmap_.get()) : this;
  }

 private:
  friend class SpriteSheet;
  friend struct AssetTraits<Sprite>;
  friend struct AssetTraits<SpriteSheet>;
  std::shared_ptr<Bitmap> bitmap_;
  Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  Vec4 border_;
  float pixelsPerUnit_ = 100;
  std::string name_;
  std::string textureName_;
  std::string key_;
};

template <>
struct AssetTraits<Sprite> {
  static std::vector<std::string> Extensions() { return {".png", ".jpg", ".jpeg"}; }
  static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, std::string& error);
};

// Scene files hold a sprite as its key; null or "" is no sprite.
template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<Sprite>& out, RefContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<Sprite>& v);
  static void Remap(std::shared_ptr<Sprite>&, RefContext&) {}
};

}  // namespace engine
