#pragma once
// Splits a text with rich-text tags into runs of one style:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=#RGB> <color=red> ... </color>
//   <b> ... </b>   <i> ... </i>
//   <size=40> (units) <size=120%> (of the size around it) <size=+10> ... </size>
//   <font="NAME"> or <font=NAME> ... </font>
//   <br> (a line break)
// Tags nest; a closing tag ends the innermost open tag of its kind, and one without an open tag
// is dropped. Anything else in angle brackets (an unknown or malformed tag, a lone '<') is text.
// Colour names: black, blue, green, orange, purple, red, white, yellow. Without rich text the
// whole text is one run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichRun {
  std::u16string text;
  size_t sourceIndex = 0;  // where the run's text starts in the original (UTF-16 units)
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
  float size = 0;  // units
  std::string font;
};

class RichText {
 public:
  static std::vector<RichRun> Parse(std::u16string_view text, float baseSize, bool baseBold,
                                    const std::string& baseFont, bool richText = true);
  // "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name; false for anything else.
  static bool ParseColor(std::u16string_view value, Color& out);
  // The text without its tags (what is shown).
  static std::u16string StripTags(std::u16string_view text);
};

}  // namespace engine
