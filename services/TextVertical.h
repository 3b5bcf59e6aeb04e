#pragma once
// A text laid out in columns read from right to left: each line of the text (lines separated by
// explicit line breaks) becomes a column from the top down, columns lineSpace apart and characters
// textSpace apart (both the line spacing times the font size); each character keeps its shape.
#include "engine/core/ComponentType.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

class TextVertical : public engine::Text {
 public:
  bool isVertical = true;
  // Recomputed at every layout.
  mutable float lineSpace = 0, textSpace = 0, xOffset = 0, yOffset = 0;

  static void Describe(engine::FieldList<TextVertical>& f);

 protected:
  std::string LayoutKey() const override;
  void AfterLayout(engine::TextLayoutResult& layout, engine::Vec2 size, float scale) const override;
};

}  // namespace zuvo
