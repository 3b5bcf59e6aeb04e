/*
 * Reads a sheet's JSON, loads its one picture and cuts a sprite from it for each usable entry.
 * Faults in the sheet's own fields or its picture fail the whole load through `error`, while a
 * faulty entry is only logged and is skipped or keeps defaults. The sprites share the bitmap, and
 * the sheet keeps them both in file order and by name.
 */
#include "engine/render/SpriteSheet.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

size_t SpriteSheet::MemoryBytes() const {
  // The sprites share one bitmap, so the first one speaks for all; a sum would count the same
  // pixels once per sprite.
  return sprites_.empty() ? 0 : sprites_.front()->MemoryBytes();
}

const void* SpriteSheet::MemoryOwner() const {
  // Gives the same bitmap pointer that the sprites report, so sheet and sprites can be recognised
  // as one block of memory.
  return sprites_.empty() ? static_cast<const void*>(this) : sprites_.front()->MemoryOwner();
}

std::shared_ptr<Sprite> SpriteSheet::Get(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a std::string.
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

std::shared_ptr<SpriteSheet> AssetTraits<SpriteSheet>::Load(const std::filesystem::path& file,
                                                            std::string& error) {
  nlohmann::json j;
  if (!ReadJsonFile(file, j, error)) return nullptr;
  if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_array()) {
    error = "expected {\"sprites\": [...]}";
    return nullptr;
  }
  // "atlas.sheet.json": the stem of the stem is the sheet's name.
  std::string sheetName = file.filename().string();
  // Cuts the 11 characters of ".sheet.json": "atlas.sheet.json" leaves "atlas". The name must end
  // that way, as the Extensions entry has it.
  sheetName = sheetName.substr(0, sheetName.size() - std::string(".sheet.json").size());
  std::string image = sheetName + ".png";
  if (auto it = j.find("image"); it != j.end()) {
    if (!it->is_string()) {
      error = "field \"image\" must be a file name";
      return nullptr;
    }
    image = it->get<std::string>();
  }
  // The picture lies beside the sheet, inside the content root.
  if (!Assets::IsSafePath(image)) {
    error = "field \"image\" (" + image + ") leaves the sheet's folder";
    return nullptr;
  }
  fs::path picture = file.parent_path() / fs::path(image);
  // Checked on the joined path, in addition to the check on the name alone, and before anything is
  // read from it.
  if (!Assets::ConfinedToLoadingRoot(picture, error)) {
    error = "field \"image\": " + error;
    return nullptr;
  }
  auto bitmap = Bitmap::Load(picture, error);
  if (!bitmap) return nullptr;
  float ppu = 100.f;
  if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
    if (!it->is_number() || !(it->get<double>() > 0) || it->get<double>() > 1e6) {
      error = "field \"pixelsPerUnit\" must be a positive number";
      return nullptr;
    }
    ppu = it->get<float>();
  }
  auto sheet = std::make_shared<SpriteSheet>();
  for (const auto& e : j["sprites"]) {
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
      Log::Warning("[SpriteSheet] " + file.string() + ": entry without a name skipped");
      continue;
    }
    std::string name = e["name"].get<std::string>();
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    Vec4 border;
    // An empty size must be stopped here, because Sprite::Create would take it to mean the whole
    // bitmap.
    if (!e.contains("rect") || !ReadVec(e["rect"], &rect.x, 4) || rect.width <= 0 ||
        rect.height <= 0) {
      Log::Warning("[SpriteSheet] " + file.string() + ": sprite " + name + " has no rect");
      continue;
    }
    // Only logs; the clipping itself happens in Sprite::Create.
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > bitmap->Width() ||
        rect.y + rect.height > bitmap->Height())
      Log::Warning("[SpriteSheet] " + file.string() + ": sprite " + name +
                   " reaches outside the picture; clipped");
    if (e.contains("pivot") && !ReadVec(e["pivot"], &pivot.x, 2))
      Log::Warning("[SpriteSheet] " + file.string() + ": sprite " + name + " has a bad pivot");
    if (e.contains("border") && !ReadVec(e["border"], &border.x, 4))
      Log::Warning("[SpriteSheet] " + file.string() + ": sprite " + name + " has a bad border");
    // Starts from the sheet's density, so an entry with none or a bad one falls back to it.
    float spritePpu = ppu;
    if (auto it = e.find("pixelsPerUnit"); it != e.end()) {
      if (it->is_number() && it->get<double>() > 0 && it->get<double>() <= 1e6)
        spritePpu = it->get<float>();
      else
        Log::Warning("[SpriteSheet] " + file.string() + ": sprite " + name +
                     " has a bad pixelsPerUnit");
    }
    auto s = Sprite::Create(bitmap, rect, pivot, border, spritePpu, name);
    // Create has just set this to the sprite's own name; a sheet's sprite reports the sheet
    // instead.
    s->textureName_ = sheetName;
    sheet->sprites_.push_back(s);
    // For a repeated name the later entry wins in Get, while sprites_ keeps both.
    sheet->byName_[name] = s;
  }
  return sheet;
}

}  // namespace engine
