#pragma once
// Character classes of UTF-16 code units that the text helpers share: the white-space set, the
// Chinese-character range and the Unicode number categories. A code unit outside the basic plane
// (a surrogate) belongs to none of them. Pure functions; no state.
#include <cstddef>
#include <string_view>

namespace zuvo {

class CharClass {
 public:
  // Tab, LF, VT, FF, CR, U+0085 and every space, line and paragraph separator (U+0020, U+00A0,
  // U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
  static bool IsWhiteSpace(char16_t c);
  // The common ideographs U+4E00..U+9FA5, both ends included.
  static bool IsChinese(char16_t c) { return c >= 0x4E00 && c <= 0x9FA5; }
  // Any Unicode decimal digit (category Nd), full-width digits included.
  static bool IsDecimalDigit(char16_t c);
  // Any Unicode number (categories Nd, Nl, No): digits, Roman numerals, circled digits...
  static bool IsNumber(char16_t c);
  static bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

  static bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
  static bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
  // Code units of the character that starts at `pos`: 2 for a surrogate pair, else 1 (a lone
  // surrogate counts as one character of its own). `pos` must be below the length.
  static size_t CharLength(std::u16string_view text, size_t pos) {
    return IsHighSurrogate(text[pos]) && pos + 1 < text.size() && IsLowSurrogate(text[pos + 1]) ? 2
                                                                                                : 1;
  }
};

}  // namespace zuvo
