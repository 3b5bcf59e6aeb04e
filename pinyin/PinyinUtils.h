#pragma once
// Turns a toned syllable into the file name of its recorded sound: the letters without tone marks,
// ü written v, then the tone digit (0 for none) and ".mp3" ("lǜ" gives "lv4.mp3"). The text is
// neither trimmed nor lower-cased. Callers put the name under their own sound folder.
#include <string>
#include <string_view>

namespace zuvo::pinyin {

class PinyinUtils {
 public:
  // The plain letter (v for the ü row) and tone 1..4 of a toned vowel; false for any other
  // character. Upper-case toned letters are not in the table.
  static bool LookupTone(char16_t c, char16_t& plain, int& tone);
  static std::u16string GetAudioFileName(std::u16string_view pinyin);
};

}  // namespace zuvo::pinyin
