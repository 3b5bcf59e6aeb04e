#pragma once
// White space cut from the ends of a text (CharClass's white-space set), the way the content
// tables are read: a table line or a whole table is taken trimmed.
#include <string>
#include <string_view>

#include "util/CharClass.h"

namespace zuvo {

class TextTrim {
 public:
  TextTrim() = delete;

  static std::u16string_view Start(std::u16string_view s) {
    size_t i = 0;
    while (i < s.size() && CharClass::IsWhiteSpace(s[i])) ++i;
    return s.substr(i);
  }
  static std::u16string_view End(std::u16string_view s) {
    size_t n = s.size();
    while (n > 0 && CharClass::IsWhiteSpace(s[n - 1])) --n;
    return s.substr(0, n);
  }
  static std::u16string_view Both(std::u16string_view s) { return End(Start(s)); }
};

}  // namespace zuvo
