#pragma once
// The pictures pack: named pictures (things, animals, people...) rasterised into sprite sheets at
// a few sizes under the content folder "图片". Its table "图片/图片表.json" maps each name, in
// Chinese and in English, to "GROUP#sprite"; the sprite lives in "图片/SIZE/GROUP.sheet.json".
// Content names a picture by the key "图片/NAME" (or "图片/NAME@128" for a smaller size)
// wherever it names a sprite (Sprite::Find routes
// such keys here); code asks Pictures::Find. A group's sheet is read the first time one of its
// pictures is asked for, so the pack costs nothing until a screen shows a picture. A name the
// table lacks logs one line (once per name) and gives the pack's neutral frame.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"

namespace engine {

class PictureTable : public DataAsset {
 public:
  bool ReadJson(const nlohmann::json& json, std::string& error) override;
  // "GROUP#sprite" of a name, or empty.
  std::string_view SheetKey(std::string_view name) const;
  const std::string& Fallback() const { return fallback_; }
  // Ascending pixel sizes the sheets come in.
  const std::vector<int>& Sizes() const { return sizes_; }
  // Every name, in file order.
  const std::vector<std::string>& Names() const { return names_; }
  // True the first time a missing name is reported (so it is logged once).
  bool FirstMiss(std::string_view name) const { return missed_.emplace(name).second; }

 private:
  std::map<std::string, std::string, std::less<>> byName_;
  std::vector<std::string> names_;
  std::vector<int> sizes_;
  std::string fallback_;
  mutable std::set<std::string, std::less<>> missed_;
};

class Pictures {
 public:
  static constexpr std::string_view kFolder = "图片";
  static constexpr std::string_view kTable = "图片/图片表";

  // "图片/NAME" (no "#"): a key that names a picture of the pack.
  static bool IsPictureKey(std::string_view key);
  static bool IsPictureKey(std::u16string_view key);
  // The picture of a key "图片/NAME" at the largest size, or "图片/NAME@128" at the smallest size
  // of at least 128 pixels.
  static std::shared_ptr<Sprite> FindByKey(Assets& assets, std::string_view key);
  // The picture of a table name at the smallest size of at least `pixels` (the largest when none
  // is); a missing name gives the neutral frame, and null only when the pack itself is missing.
  static std::shared_ptr<Sprite> Find(Assets& assets, std::string_view name, int pixels = 1 << 30);
  // Whether the table names it (nothing is logged).
  static bool Has(Assets& assets, std::string_view name);
  // The sprite key ("图片/256/GROUP#sprite") of a table name, or empty.
  static std::string SpriteKey(Assets& assets, std::string_view name, int pixels = 1 << 30);
  // The sprite key a picture key ("图片/NAME" or "图片/NAME@128") reads from `table` (the neutral
  // frame's for a missing name), or empty; nothing is logged (the scene loader's thread asks).
  static std::string SpriteKeyOf(const PictureTable& table, std::string_view key);
};

}  // namespace engine
