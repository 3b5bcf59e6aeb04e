/*
 * Wraps a bitmap as an asset, loads one from a file, and stores a texture field in JSON as its
 * asset path or null.
 */
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace engine {

std::shared_ptr<Texture2D> Texture2D::Create(std::shared_ptr<Bitmap> bitmap) {
  // A null bitmap gives a null texture, so Load hands back null along with whatever error the
  // bitmap loader set.
  if (!bitmap) return nullptr;
  auto t = std::make_shared<Texture2D>();
  t->bitmap_ = std::move(bitmap);
  return t;
}

std::shared_ptr<Texture2D> AssetTraits<Texture2D>::Load(const std::filesystem::path& file,
                                                        std::string& error) {
  return Texture2D::Create(Bitmap::Load(file, error));
}

bool FieldTraits<std::shared_ptr<Texture2D>>::Read(const nlohmann::json& j,
                                                   std::shared_ptr<Texture2D>& out, RefContext&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  // Any other JSON type fails and leaves out unchanged; an empty string clears it and counts as
  // success.
  if (!j.is_string()) return false;
  std::string key = j.get<std::string>();
  out = key.empty() ? nullptr : Engine::Current().Assets().Load<Texture2D>(key);
  return true;
}

nlohmann::json FieldTraits<std::shared_ptr<Texture2D>>::Write(const std::shared_ptr<Texture2D>& v) {
  return v ? nlohmann::json(v->Path()) : nlohmann::json();
}

}  // namespace engine
