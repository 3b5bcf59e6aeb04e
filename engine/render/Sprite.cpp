/*
 * Makes sprites from bitmaps and finds them again by key. A key with a '#' goes to a sheet, one
 * that Pictures recognises goes to the pack, and the rest are loaded as image files with an
 * optional side file of settings. File loading ends in Create, which clips the rectangle and
 * replaces an unusable density. Scene fields read through Find and write Key(), so a sprite needs
 * a path or a key_ to survive saving.
 */
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

namespace {
// Clips `rect` to the bitmap; an empty rect means all of it.
Rect ClipToBitmap(Rect rect, const Bitmap& b) {
  if (rect.width <= 0 || rect.height <= 0) return {0, 0, float(b.Width()), float(b.Height())};
  // The far edge is worked out from the unclamped corner, so clipping trims the rect and doesn't
  // shift it: x -10 with width 30 becomes 0 to 20. Using x0 as the lower limit keeps the size from
  // going negative, so a rect wholly outside ends with zero size.
  float x0 = std::clamp(rect.x, 0.f, float(b.Width())),
        y0 = std::clamp(rect.y, 0.f, float(b.Height()));
  float x1 = std::clamp(rect.x + rect.width, x0, float(b.Width()));
  float y1 = std::clamp(rect.y + rect.height, y0, float(b.Height()));
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Bitmap> bitmap, Rect rect, Vec2 pivot,
                                       Vec4 border, float pixelsPerUnit, std::string name) {
  if (!bitmap) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->rect_ = ClipToBitmap(rect, *bitmap);
  // Moved only after ClipToBitmap has read the bitmap's size through this pointer.
  s->bitmap_ = std::move(bitmap);
  s->pivot_ = pivot;
  s->border_ = border;
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->name_ = std::move(name);
  s->textureName_ = s->name_;
  return s;
}

std::shared_ptr<Sprite> Sprite::Find(Assets& assets, std::string_view key) {
  auto hash = key.find('#');
  if (hash == std::string_view::npos) {
    if (Pictures::IsPictureKey(key)) return Pictures::FindByKey(assets, key);
    return assets.Load<Sprite>(key);
  }
  // For "ui/atlas#star" the hash is at 8: "ui/atlas" names the sheet and "star" the entry.
  auto sheet = assets.Load<SpriteSheet>(key.substr(0, hash));
  if (!sheet) return nullptr;
  auto s = sheet->Get(key.substr(hash + 1));
  // The sheet learns its own path only after it was read, so its sprites take their key here.
  if (s && s->key_.empty()) s->key_ = std::string(key);
  if (!s)
    Log::Error("[Sprite] sheet " + std::string(key.substr(0, hash)) + " has no sprite \"" +
               std::string(key.substr(hash + 1)) + "\"");
  return s;
}

std::shared_ptr<Sprite> AssetTraits<Sprite>::Load(const std::filesystem::path& file,
                                                  std::string& error) {
  auto bitmap = Bitmap::Load(file, error);
  if (!bitmap) return nullptr;
  std::string name = file.stem().string();
  Vec2 pivot{0.5f, 0.5f};
  Vec4 border;
  float ppu = 100;
  auto side = file;
  side.replace_extension(".sprite.json");
  // With the error_code overload, a failed file check counts as no side file and doesn't throw.
  std::error_code ec;
  if (std::filesystem::is_regular_file(side, ec)) {
    nlohmann::json j;
    // Kept apart from `error`: a bad side file costs only a warning, and the picture still loads
    // with the defaults.
    std::string sideError;
    if (!Assets::ConfinedToLoadingRoot(side, sideError) || !ReadJsonFile(side, j, sideError) ||
        !j.is_object()) {
      Log::Warning("[Sprite] ignoring " + side.string() + ": " + sideError);
    } else {
      if (j.contains("pivot") && !ReadVec(j["pivot"], &pivot.x, 2))
        Log::Warning("[Sprite] " + side.string() + ": bad pivot");
      if (j.contains("border") && !ReadVec(j["border"], &border.x, 4))
        Log::Warning("[Sprite] " + side.string() + ": bad border");
      if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
        // The range is checked as a double, before the value is narrowed to float.
        if (it->is_number() && it->get<double>() > 0 && it->get<double>() <= 1e6)
          ppu = it->get<float>();
        else
          Log::Warning("[Sprite] " + side.string() + ": bad pixelsPerUnit");
      }
    }
  }
  auto s = Sprite::Create(std::move(bitmap), {}, pivot, border, ppu, name);
  return s;
}

bool FieldTraits<std::shared_ptr<Sprite>>::Read(const nlohmann::json& j,
                                                std::shared_ptr<Sprite>& out, RefContext&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  std::string key = j.get<std::string>();
  out = key.empty() ? nullptr : Sprite::Find(Engine::Current().Assets(), key);
  return true;  // a missing sprite is logged by the lookup and leaves no sprite
}

nlohmann::json FieldTraits<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& v) {
  return v ? nlohmann::json(v->Key()) : nlohmann::json();
}

}  // namespace engine
