#pragma once
// One look of a JuicyButton: the colours of its face fill, face outline, shadow and caption.
// A look whose four alphas are all 0 counts as not set (the button fills in its defaults).
// In content files: {"FaceColor": "#RRGGBB", "StrokeColor": ..., "ShadowColor": ...,
// "TextColor": ...}; a missing colour stays transparent.
#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace zuvo::pinyin {

struct JuicyColors {
  engine::Color FaceColor{0, 0, 0, 0};
  engine::Color StrokeColor{0, 0, 0, 0};
  engine::Color ShadowColor{0, 0, 0, 0};
  engine::Color TextColor{0, 0, 0, 0};

  bool IsUnset() const {
    return FaceColor.a == 0 && StrokeColor.a == 0 && ShadowColor.a == 0 && TextColor.a == 0;
  }
};

}  // namespace zuvo::pinyin

namespace engine {
template <>
struct FieldTraits<zuvo::pinyin::JuicyColors> {
  static bool Read(const nlohmann::json& j, zuvo::pinyin::JuicyColors& out, RefContext& ctx) {
    if (!j.is_object()) return false;
    auto color = [&](const char* key, Color& c) {
      return !j.contains(key) || FieldTraits<Color>::Read(j[key], c, ctx);
    };
    return color("FaceColor", out.FaceColor) && color("StrokeColor", out.StrokeColor) &&
           color("ShadowColor", out.ShadowColor) && color("TextColor", out.TextColor);
  }
  static nlohmann::json Write(const zuvo::pinyin::JuicyColors& v) {
    return {{"FaceColor", FieldTraits<Color>::Write(v.FaceColor)},
            {"StrokeColor", FieldTraits<Color>::Write(v.StrokeColor)},
            {"ShadowColor", FieldTraits<Color>::Write(v.ShadowColor)},
            {"TextColor", FieldTraits<Color>::Write(v.TextColor)}};
  }
  static void Remap(zuvo::pinyin::JuicyColors&, RefContext&) {}
};
}  // namespace engine
