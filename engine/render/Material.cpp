/*
 * Reads, copies and answers questions about a material's settings. AssetTraits::Load turns a file
 * into a material through ReadJson, while the FieldTraits pair maps a scene field to a content
 * path and back through the asset store. The names "_Color" and "_MainTex" lead to the public
 * fields; other colours live in a map, so both ways of setting the main colour stay in step.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Material> Material::Create(std::string shader) {
  auto m = std::make_shared<Material>();
  // Compared before the move below, which leaves `shader` without a dependable value.
  if (shader != kDefaultShader)
    Log::Warning("[Material] shader '" + shader + "' is drawn as " + kDefaultShader);
  m->shader_ = std::move(shader);
  return m;
}

std::shared_ptr<Material> Material::Clone() const {
  // Copies the maps and plain values, but mainTexture is a shared_ptr, so both materials point at
  // one texture.
  return std::make_shared<Material>(*this);
}

float Material::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}

void Material::SetColor(const std::string& name, Color value) {
  if (name == "_Color")
    color = value;
  else
    colors_[name] = value;
}

Color Material::GetColor(const std::string& name) const {
  if (name == "_Color") return color;
  auto it = colors_.find(name);
  // An unknown name gives Color::Clear(), not the white that `color` starts with.
  return it == colors_.end() ? Color::Clear() : it->second;
}

void Material::SetTextureOffset(const std::string& name, Vec2 offset) {
  if (name == "_MainTex")
    mainTextureOffset = offset;
  else
    Log::Warning("[Material] only _MainTex has an offset, not " + name);
}

Vec2 Material::GetTextureOffset(const std::string& name) const {
  return name == "_MainTex" ? mainTextureOffset : Vec2{};
}

Color Material::Tint() const {
  Color c = color;
  // Looked up directly because GetFloat gives 0 for a missing name, which would make a material
  // without "Strength" invisible. Alpha 0.8 with Strength 0.5 gives 0.4; Strength 2 is clamped to
  // 1 and leaves 0.8.
  if (auto it = floats_.find("Strength"); it != floats_.end()) c.a *= Clamp01(it->second);
  return c;
}

bool Material::ReadJson(const nlohmann::json& j, std::string& error) {
  if (!j.is_object()) {
    error = "a material is a JSON object";
    return false;
  }
  RefContext ctx;
  shader_ = j.value("shader", std::string(kDefaultShader));
  // A missing key keeps the present value; a key that is there but unreadable fails the whole
  // read. Fields read before the failure stay changed, so Load drops the material.
  if (auto it = j.find("color"); it != j.end() && !FieldTraits<Color>::Read(*it, color, ctx)) {
    error = "bad \"color\"";
    return false;
  }
  if (auto it = j.find("mainTexture");
      it != j.end() && !FieldTraits<std::shared_ptr<Texture2D>>::Read(*it, mainTexture, ctx)) {
    error = "bad \"mainTexture\"";
    return false;
  }
  if (auto it = j.find("mainTextureOffset");
      it != j.end() && !FieldTraits<Vec2>::Read(*it, mainTextureOffset, ctx)) {
    error = "bad \"mainTextureOffset\"";
    return false;
  }
  // Unlike the fields above, a value that is not an integer is passed over without an error.
  if (auto it = j.find("renderQueue"); it != j.end() && it->is_number_integer())
    renderQueue = it->get<int>();
  if (auto it = j.find("floats"); it != j.end()) {
    if (!it->is_object()) {
      error = "\"floats\" is an object of numbers";
      return false;
    }
    for (auto& [name, v] : it->items()) {
      if (!v.is_number()) {
        error = "float \"" + name + "\" is not a number";
        return false;
      }
      floats_[name] = v.get<float>();
    }
  }
  return true;
}

std::shared_ptr<Material> AssetTraits<Material>::Load(const std::filesystem::path& file,
                                                      std::string& error) {
  nlohmann::json json;
  if (!ReadJsonFile(file, json, error)) return nullptr;
  auto m = std::make_shared<Material>();
  if (!m->ReadJson(json, error)) return nullptr;
  // ReadJson sets the shader without going through Create, so the warning is given here, with the
  // file's name.
  if (m->Shader() != Material::kDefaultShader)
    Log::Warning("[Material] " + file.filename().string() + ": shader '" + m->Shader() +
                 "' is drawn as " + Material::kDefaultShader);
  return m;
}

bool FieldTraits<std::shared_ptr<Material>>::Read(const nlohmann::json& j,
                                                  std::shared_ptr<Material>& out, RefContext&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  std::string key = j.get<std::string>();
  // Fails only on a wrong JSON type: the result is true whatever Load returns.
  out = key.empty() ? nullptr : Engine::Current().Assets().Load<Material>(key);
  return true;
}

nlohmann::json FieldTraits<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& v) {
  return v ? nlohmann::json(v->Path()) : nlohmann::json();
}

}  // namespace engine
