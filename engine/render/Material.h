#pragma once
// How a world renderer draws beyond its own colour. One shader is drawn, "Sprites/Default": the
// renderer's colour is multiplied by the material's `color`, whose alpha the named float
// "Strength" scales (tweening Strength to 0 fades everything drawn with the material); the
// texture offset of "_MainTex" scrolls a sprite's picture, repeating; a particle renderer draws
// `mainTexture`. Other named floats and colours are kept for the code that reads them back.
//
// Materials are shared: renderers hold a shared_ptr, so a change to a shared material shows on
// every renderer that uses it, and Renderer2D::GetMaterial gives a renderer a copy of its own on
// first use. A material is made in code (Create, Clone) or loaded from "NAME.mat.json":
//   {"shader": "Sprites/Default", "color": "#FFFFFFFF", "mainTexture": "path",
//    "mainTextureOffset": [0, 0], "renderQueue": 3000, "floats": {"Strength": 1}}
#include <map>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material : public Asset {
 public:
  static constexpr const char* kDefaultShader = "Sprites/Default";

  Color color = Color::White();
  std::shared_ptr<Texture2D> mainTexture;
  Vec2 mainTextureOffset;
  int renderQueue = 3000;

  // An unknown shader name is kept but drawn as "Sprites/Default" (logged).
  static std::shared_ptr<Material> Create(std::string shader = kDefaultShader);
  // A copy with its own settings.
  std::shared_ptr<Material> Clone() const;
  const std::string& Shader() const { return shader_; }

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  // 0 when the material has no such float.
  float GetFloat(const std::string& name) const;
  bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
  // "_Color" is `color`; other names are kept as given.
  void SetColor(const std::string& name, Color value);
  Color GetColor(const std::string& name) const;
  // "_MainTex" is mainTextureOffset; no other texture is drawn.
  void SetTextureOffset(const std::string& name, Vec2 offset);
  Vec2 GetTextureOffset(const std::string& name) const;

  // What the renderer's colour is multiplied by: `color`, its alpha scaled by "Strength".
  Color Tint() const;
  bool ReadJson(const nlohmann::json& json, std::string& error);

 private:
  std::string shader_ = kDefaultShader;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
};

template <>
struct AssetTraits<Material> {
  static std::vector<std::string> Extensions() { return {".mat.json"}; }
  static std::shared_ptr<Material> Load(const std::filesystem::path& file, std::string& error);
};

// Scene files hold a material as its content path; null or "" is none.
template <>
struct FieldTraits<std::shared_ptr<Material>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<Material>& out, RefContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<Material>& v);
  static void Remap(std::shared_ptr<Material>&, RefContext&) {}
};

}  // namespace engine
