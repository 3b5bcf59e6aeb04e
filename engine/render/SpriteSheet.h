#pragma once
// Named sprites cut from one picture: "NAME.sheet.json" holds
//   {"image": "atlas.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "star", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
//                 "border": [l, b, r, t]}, ...]}
// "image" is a file beside the sheet (default: NAME.png). Rectangles outside the picture are
// clipped to it and logged; entries without a name are skipped.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteSheet : public Asset {
 public:
  // Null when the sheet has no sprite of that name.
  std::shared_ptr<Sprite> Get(std::string_view name) const;
  // In file order.
  const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
  // The sheet's picture, shared with its sprites.
  size_t MemoryBytes() const override;
  const void* MemoryOwner() const override;

 private:
  friend struct AssetTraits<SpriteSheet>;
  std::vector<std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> byName_;
};

template <>
struct AssetTraits<SpriteSheet> {
  static std::vector<std::string> Extensions() { return {".sheet.json"}; }
  static std::shared_ptr<SpriteSheet> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
