/*
 * Turns a character's group text into a rising list of end positions that closes with the stroke
 * count. The text is first read into candidate entries, then each is checked against the last one
 * kept. With 8 strokes, "2、5" gives {2, 5, 8}, and "5、3" gives {5, 8}.
 */
#include "data/WordGroupScreens.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zuvo {

std::optional<int> WordGroupDigits(std::u16string_view text) {
  // Six digits at most keep `v` within an int, so the loop needs no overflow test.
  if (text.empty() || text.size() > 6) return std::nullopt;
  int v = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c - u'0');
  }
  return v;
}

std::vector<int> WordGroupScreens(std::u16string_view wordGroup, int strokeCount) {
  std::vector<int> wanted;
  // A lone entry counts only as a single digit; "12" takes the other branch, which needs two
  // parts, and adds nothing.
  if (auto d = WordGroupDigits(wordGroup); d && wordGroup.size() == 1) {
    wanted.push_back(*d);
  } else if (!wordGroup.empty()) {
    std::vector<std::u16string_view> parts;
    size_t start = 0;
    while (start <= wordGroup.size()) {
      size_t at = wordGroup.find(u'、', start);
      std::u16string_view part = wordGroup.substr(
          start, at == std::u16string_view::npos ? std::u16string_view::npos : at - start);
      if (!part.empty()) parts.push_back(part);
      if (at == std::u16string_view::npos) break;
      start = at + 1;
    }
    auto a = parts.size() == 2 ? WordGroupDigits(parts[0]) : std::nullopt;
    auto b = parts.size() == 2 ? WordGroupDigits(parts[1]) : std::nullopt;
    if (a && b) {
      wanted.push_back(*a);
      wanted.push_back(*b);
    }
  }
  std::vector<int> screens;
  // Starting at 0 drops an entry of 0, and only kept entries move `previous`.
  int previous = 0;
  for (int entry : wanted) {
    if (entry <= previous || entry >= strokeCount) {
      // Such an entry makes an empty group and runs the stroke count past the last stroke.
      engine::Log::Warning("[WordGroup] WordGroup \"" + engine::ToUtf8(wordGroup) + "\" entry " +
                           std::to_string(entry) + " dropped (" + std::to_string(strokeCount) +
                           " strokes)");
      continue;
    }
    screens.push_back(entry);
    previous = entry;
  }
  // Added unconditionally, so the result is never empty.
  screens.push_back(strokeCount);
  return screens;
}

}  // namespace zuvo
