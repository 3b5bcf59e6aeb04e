#pragma once
// Text in world space, drawn through the main camera and sorted like sprites: `text` (rich-text
// tags allowed) in the named font at `fontSize` pixels of a label, `characterSize` world units
// per 10 of those pixels (characterSize 1, fontSize 100: a line about 1 unit high), placed about
// its position by `anchor` and aligned by `alignment` within its lines. The label is rasterised
// at the pixel size it appears at on screen and cached like a UI text's.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/text/LabelCache.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

class TextMesh : public Renderer2D {
 public:
  std::u16string text;
  std::string font;
  float fontSize = 100;
  float characterSize = 0.1f;
  bool bold = false;
  bool richText = true;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAnchor alignment = TextAnchor::UpperLeft;  // only the horizontal part is used
  float lineSpacing = 1;
  Color color = Color::White();

  static void Describe(FieldList<TextMesh>& f);
  void SetText(std::u16string t) { text = std::move(t); }
  void SetAlpha(float a) { color.a = a; }
  void Paint(UiPainter& painter, const Affine2& worldToScreen) override;
  const Label* CurrentLabel() const { return label_.get(); }

 private:
  // What the label's cache key was made of: the key is formatted again only when one changes
  // (a screen of many labels would format six numbers a label every frame).
  struct KeyInputs {
    std::u16string text;
    std::string font;
    float fontSize = 0, scale = 0, lineSpacing = 0, r = 0, g = 0, b = 0;
    bool bold = false, richText = false;
    int alignment = 0;
    bool operator==(const KeyInputs&) const = default;
  };
  std::shared_ptr<const Label> label_;
  std::string key_;
  KeyInputs keyInputs_;
};

}  // namespace engine
