#pragma once
// Lays out a (rich) text in a rectangle, in pixels at a given scale: picks the font of each
// character (falling back per glyph), breaks lines (at spaces, between Chinese characters but not
// before closing or after opening punctuation, inside a word only when it alone is too wide),
// spaces lines by the fonts' line skip times `lineSpacing`, aligns lines and the block, drops
// lines that do not fit when truncating, and with best fit picks the largest whole font size
// between the bounds at which the text fits. Coordinates: pixels from the rectangle's top-left,
// y down. Italic is accepted and drawn upright. Faces belong to FontLibrary::Shared().
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/text/FontFace.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextSettings {
  std::string font;
  float size = 14;  // units
  bool bold = false;
  bool richText = true;
  float scale = 1;              // pixels per unit
  float width = 0, height = 0;  // the rectangle, units
  bool wrap = true;
  bool truncate = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool bestFit = false;
  float minSize = 10, maxSize = 40;
  Color color = Color::White();  // of text without a colour tag
  // Moves placed glyphs after the layout, before rasterising (vertical text). Labels made with
  // one are cached under `layoutKey`, which names what the hook does with these settings.
  std::function<void(struct TextLayoutResult&)> afterLayout;
  std::string layoutKey;
};

struct PlacedGlyph {
  FontFace* face = nullptr;
  const FontFace::Glyph* glyph = nullptr;
  float x = 0;  // pen position
  float baseline = 0;
  float advance = 0;
  Color color;
  char32_t ch = 0;
  size_t source = 0;  // UTF-16 index in the original text
  int line = 0;
};

struct TextLine {
  int first = 0, end = 0;  // glyph range
  float width = 0;         // without trailing spaces
  float top = 0, baseline = 0, height = 0;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  float width = 0;             // widest line, pixels
  float height = 0;            // all lines, pixels
  float fontSize = 0;          // units actually used (after best fit)
  bool fits = true;            // everything shown inside the rectangle
  bool missingGlyphs = false;  // some character no font could draw
};

class TextLayout {
 public:
  static void Run(std::u16string_view text, const TextSettings& settings, TextLayoutResult& out);
  // Unwrapped width and height in units at the settings' size (for layout groups).
  static Vec2 PreferredSize(std::u16string_view text, const TextSettings& settings);
  // Pen advance of each UTF-16 unit of a plain text in units (0 for the second of a pair).
  static std::vector<float> Advances(std::u16string_view text, const std::string& font, float size,
                                     bool bold = false);
};

}  // namespace engine
