/*
 * Turns a picture's name into the key of a sprite in a sheet of fitting size, and lets
 * Sprite::Find load it. FindByKey and SpriteKeyOf first split a key into name and pixels;
 * PictureTable then gives the group and sprite, and SizedKey adds the size. The table is asked of
 * Assets on each lookup, except in SpriteKeyOf, whose caller passes it in.
 */
#include "engine/render/Pictures.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace engine {

namespace {
constexpr std::string_view kPrefix = "图片/";

std::shared_ptr<PictureTable> Table(Assets& assets) {
  return assets.Load<PictureTable>(Pictures::kTable);
}

// Relies on Sizes() being ascending, so the first size that is large enough is the smallest such.
// With sizes 64, 128 and 256, asking for 100 gives 128, and asking for 300 falls back to the last,
// 256. An empty groupSprite gives an empty key, which callers take as no picture.
std::string SizedKey(const PictureTable& table, std::string_view groupSprite, int pixels) {
  if (table.Sizes().empty() || groupSprite.empty()) return {};
  int size = table.Sizes().back();
  for (int s : table.Sizes())
    if (s >= pixels) {
      size = s;
      break;
    }
  return std::string(kPrefix) + std::to_string(size) + "/" + std::string(groupSprite);
}
}  // namespace

bool PictureTable::ReadJson(const nlohmann::json& json, std::string& error) {
  if (!json.is_object()) {
    error = "expected an object";
    return false;
  }
  auto sizes = json.find("sizes");
  if (sizes == json.end() || !sizes->is_array() || sizes->empty()) {
    error = "field sizes: expected a list of pixel sizes";
    return false;
  }
  for (const auto& s : *sizes) {
    if (!s.is_number_integer() || s.get<int>() <= 0) {
      error = "field sizes: expected positive whole numbers";
      return false;
    }
    sizes_.push_back(s.get<int>());
  }
  // SizedKey needs this order both for its search and for taking back() as the largest.
  std::sort(sizes_.begin(), sizes_.end());
  if (auto f = json.find("fallback"); f != json.end() && f->is_string()) fallback_ = *f;
  auto pictures = json.find("pictures");
  if (pictures == json.end() || !pictures->is_object()) {
    error = "field pictures: expected an object of name: \"GROUP#sprite\"";
    return false;
  }
  for (const auto& [name, value] : pictures->items()) {
    // A bad entry is skipped with a warning, whereas bad sizes or a missing "pictures" object fail
    // the table.
    if (!value.is_string() || value.get<std::string>().find('#') == std::string::npos) {
      Log::Warning("[Pictures] table entry " + name + " is not \"GROUP#sprite\"; skipped");
      continue;
    }
    if (byName_.emplace(name, value.get<std::string>()).second) names_.push_back(name);
  }
  return true;
}

// The view points into the table's own map, so the caller must keep the table alive while using
// it.
std::string_view PictureTable::SheetKey(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? std::string_view() : std::string_view(it->second);
}

bool Pictures::IsPictureKey(std::string_view key) {
  // Keys built by SizedKey start with the same prefix but contain "#", so they are not taken for
  // picture keys and sent round again.
  return key.size() > kPrefix.size() && key.substr(0, kPrefix.size()) == kPrefix &&
         key.find('#') == std::string_view::npos;
}

bool Pictures::IsPictureKey(std::u16string_view key) {
  // The prefix is 3 units in UTF-16, against 7 bytes in the UTF-8 version above.
  return key.size() > 3 && key.substr(0, 3) == u"图片/" && key.find(u'#') == std::u16string_view::npos;
}

namespace {
// "图片/NAME" or "图片/NAME@128" (at least that size: the smallest such, for pictures drawn
// small): the name and the pixels asked for.
std::string_view NameAndPixels(std::string_view key, int& pixels) {
  std::string_view name = key.substr(kPrefix.size());
  pixels = 1 << 30;
  if (auto at = name.rfind('@'); at != std::string_view::npos && at + 1 < name.size()) {
    int asked = 0;
    // True for a suffix of at most four characters. "cat@128" gives "cat" and 128, while
    // "cat@12345", "cat@0" and "cat@big" stay whole as names at the largest size.
    bool digits = at + 6 > name.size();
    for (char c : name.substr(at + 1)) {
      digits = digits && c >= '0' && c <= '9';
      asked = asked * 10 + (c - '0');
    }
    if (digits && asked > 0) {
      pixels = asked;
      name = name.substr(0, at);
    }
  }
  return name;
}
}  // namespace

std::shared_ptr<Sprite> Pictures::FindByKey(Assets& assets, std::string_view key) {
  if (!IsPictureKey(key)) return nullptr;
  int pixels;
  std::string_view name = NameAndPixels(key, pixels);
  return Find(assets, name, pixels);
}

// Works from the table alone and does not call FirstMiss, which would change the table's set of
// missed names.
std::string Pictures::SpriteKeyOf(const PictureTable& table, std::string_view key) {
  if (!IsPictureKey(key)) return {};
  int pixels;
  std::string_view name = NameAndPixels(key, pixels);
  std::string_view groupSprite = table.SheetKey(name);
  return SizedKey(table, groupSprite.empty() ? std::string_view(table.Fallback()) : groupSprite,
                  pixels);
}

std::string Pictures::SpriteKey(Assets& assets, std::string_view name, int pixels) {
  auto table = Table(assets);
  // No fallback here: a name the table lacks gives an empty key.
  return table ? SizedKey(*table, table->SheetKey(name), pixels) : std::string();
}

bool Pictures::Has(Assets& assets, std::string_view name) {
  auto table = Table(assets);
  return table && !table->SheetKey(name).empty();
}

std::shared_ptr<Sprite> Pictures::Find(Assets& assets, std::string_view name, int pixels) {
  auto table = Table(assets);
  if (!table) return nullptr;  // the loader logged the missing table
  std::string_view groupSprite = table->SheetKey(name);
  if (groupSprite.empty()) {
    // FirstMiss also records the name, so later misses of it go straight to the fallback.
    if (table->FirstMiss(name))
      Log::Warning("[Pictures] no picture named \"" + std::string(name) +
                   "\"; showing the neutral frame");
    groupSprite = table->Fallback();
  }
  std::string key = SizedKey(*table, groupSprite, pixels);
  // The key is empty when the name is missing and the table has no fallback either.
  return key.empty() ? nullptr : Sprite::Find(assets, key);
}

}  // namespace engine
