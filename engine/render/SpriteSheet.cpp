#include "engine/render/SpriteSheet.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> SpriteSheet::Get(std::string_view name) const {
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
  sheetName = sheetName.substr(0, sheetName.size() - std::string(".sheet.json").size());
  std::string image = j.value("image", sheetName + ".png");
  auto bitmap = Bitmap::Load(file.parent_path() / image, error);
  if (!bitmap) return nullptr;
  float ppu = j.value("pixelsPerUnit", 100.f);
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
    if (!e.contains("rect") || !ReadVec(e["rect"], &rect.x, 4) || rect.width <= 0 ||
        rect.height <= 0) {
      Log::Warning("[SpriteSheet] " + file.string() + ": sprite " + name + " has no rect");
      continue;
    }
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > bitmap->Width() ||
        rect.y + rect.height > bitmap->Height())
      Log::Warning("[SpriteSheet] " + file.string() + ": sprite " + name +
                   " reaches outside the picture; clipped");
    if (e.contains("pivot")) ReadVec(e["pivot"], &pivot.x, 2);
    if (e.contains("border")) ReadVec(e["border"], &border.x, 4);
    auto s = Sprite::Create(bitmap, rect, pivot, border, e.value("pixelsPerUnit", ppu), name);
    s->textureName_ = sheetName;
    sheet->sprites_.push_back(s);
    sheet->byName_[name] = s;
  }
  return sheet;
}

}  // namespace engine
