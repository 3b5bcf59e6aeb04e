#pragma once
// Small platform helpers: a long toast at the bottom of the screen, a text file written and read
// whole (file errors reach the caller), and escaped "\uXXXX" sequences turned into characters.
#include <string>
#include <string_view>

namespace zuvo {

class AndroidToast {
 public:
  AndroidToast() = delete;

  static void MakeToast(std::u16string_view info);
  static void WriteFile(std::u16string_view path, std::u16string_view name,
                        std::u16string_view info);
  static std::u16string ReadFile(std::u16string_view path, std::u16string_view name);
  static std::u16string UnicodeToString(std::u16string_view unicode);
};

}  // namespace zuvo
