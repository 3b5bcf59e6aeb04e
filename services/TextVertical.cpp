/*
 * Moves the glyphs of a finished layout into columns: line k becomes column k from the right, and
 * its characters become rows from the top. Each glyph is shifted as a whole, so its shape stays.
 */
#include "services/TextVertical.h"

#include "engine/core/GameObject.h"

namespace zuvo {

void TextVertical::Describe(engine::FieldList<TextVertical>& f) {
  DescribeText(f);
  f.Field("isVertical", &TextVertical::isVertical);
}

std::string TextVertical::LayoutKey() const {
  return isVertical && IsActiveAndEnabled() ? "|vertical" : std::string();
}

void TextVertical::AfterLayout(engine::TextLayoutResult& layout, engine::Vec2 size,
                               float scale) const {
  lineSpace = lineSpacing * fontSize;
  textSpace = lineSpacing * fontSize;
  // Half a character, cut to a whole number, keeps the first column off the edge: width 200 and
  // font size 25 give half = 12 and xOffset = 88.
  int half = static_cast<int>(fontSize) / 2;
  xOffset = size.x * 0.5f - static_cast<float>(half);
  yOffset = size.y * 0.5f - static_cast<float>(half);
  for (size_t k = 0; k < layout.lines.size(); ++k) {
    const engine::TextLine& line = layout.lines[k];
    int row = 0;
    for (int i = line.first; i < line.end && i < static_cast<int>(layout.glyphs.size()); ++i) {
      engine::PlacedGlyph& g = layout.glyphs[static_cast<size_t>(i)];
      if (g.ch == U'\n') continue;  // the line break stays where it is
      // A glyph without a picture, such as a space, takes its centre from advance and font size;
      // others use their box.
      float cx = g.x + g.advance * 0.5f;
      float cy = g.baseline - fontSize * scale * 0.5f;
      if (g.glyph && g.glyph->width > 0) {
        cx = g.x + g.glyph->left + g.glyph->width * 0.5f;
        cy = g.baseline - g.glyph->top + g.glyph->height * 0.5f;
      }
      // The new centre relative to the rectangle's centre, y up, in units.
      float nx = xOffset - lineSpace * static_cast<float>(k);
      float ny = yOffset - textSpace * static_cast<float>(row);
      float px = (size.x * 0.5f + nx) * scale;
      float py = (size.y * 0.5f - ny) * scale;
      g.x += px - cx;
      g.baseline += py - cy;
      ++row;
    }
  }
}

}  // namespace zuvo
