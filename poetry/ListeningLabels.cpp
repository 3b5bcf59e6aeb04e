/*
 * Builds label strings with plain functions that share no state; Neighbour reuses Number for its
 * first line.
 */
#include "poetry/ListeningLabels.h"

#include <cstdio>

namespace zuvo::listening {

std::u16string Number(int idx) {
  char buf[16];
  // Pads but never cuts: 41 gives "042", 1233 gives "1234".
  std::snprintf(buf, sizeof buf, "%03d", idx + 1);
  return std::u16string(buf, buf + std::char_traits<char>::length(buf));
}

std::u16string NoBreak(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out)
    if (c == u' ') c = u'\u00A0';
  return out;
}

std::u16string FirstChars(std::u16string_view text, size_t count) {
  size_t at = 0;
  for (size_t n = 0; n < count && at < text.size(); ++n) {
    // A surrogate pair counts as one character, so the cut can't split it.
    const bool pair = at + 1 < text.size() && text[at] >= 0xD800 && text[at] < 0xDC00;
    at += pair ? 2 : 1;
  }
  return std::u16string(text.substr(0, at));
}

std::u16string Neighbour(int idx, std::u16string_view name) {
  return Number(idx) + u"\n" + std::u16string(name);
}

}  // namespace zuvo::listening
