/*
 * Builds sound file names by replacing each toned vowel through a table and remembering its tone.
 * The table writes the ü row as v, which keeps the names in plain letters.
 */
#include "pinyin/PinyinUtils.h"

namespace zuvo::pinyin {

namespace {

struct ToneRow {
  char16_t plain;
  char16_t toned[4];
};

// PinyinToneMap: 24 toned vowels.
constexpr ToneRow kToneMap[] = {
    {u'a', {u'ā', u'á', u'ǎ', u'à'}}, {u'o', {u'ō', u'ó', u'ǒ', u'ò'}},
    {u'e', {u'ē', u'é', u'ě', u'è'}}, {u'i', {u'ī', u'í', u'ǐ', u'ì'}},
    {u'u', {u'ū', u'ú', u'ǔ', u'ù'}}, {u'v', {u'ǖ', u'ǘ', u'ǚ', u'ǜ'}},
};

}  // namespace

// On false both outputs are left untouched, so they may be read only after true.
bool PinyinUtils::LookupTone(char16_t c, char16_t& plain, int& tone) {
  for (const auto& row : kToneMap) {
    for (int t = 0; t < 4; ++t) {
      if (row.toned[t] == c) {
        plain = row.plain;
        tone = t + 1;
        return true;
      }
    }
  }
  return false;
}

std::u16string PinyinUtils::GetAudioFileName(std::u16string_view pinyin) {
  if (pinyin.empty()) return {};
  std::u16string letters;
  int tone = 0;
  for (char16_t c : pinyin) {
    char16_t plain;
    int t;
    if (LookupTone(c, plain, t)) {
      letters += plain;
      // A later mark replaces an earlier one; the name has room for one digit.
      tone = t;
    } else {
      // An unmarked ü is not in the table and is turned into v here: "nü" gives "nv0.mp3".
      letters += c == u'ü' ? u'v' : c;
    }
  }
  return letters + static_cast<char16_t>(u'0' + tone) + u".mp3";
}

}  // namespace zuvo::pinyin
