/*
 * Cuts a syllable into initial and final by matching its start against two lists of initials.
 * Split first runs the text through StripTone, so the lists and the ü rule need to know only plain
 * lower-case letters.
 */
#include "pinyin/PinyinSplit_zandor_20260604.h"

#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

namespace {

// Tried before the one-letter list; otherwise "zhang" would match z and leave "hang" as its final.
constexpr std::u16string_view kInitials2[] = {u"zh", u"ch", u"sh"};
constexpr std::u16string_view kInitials1[] = {u"b", u"p", u"m", u"f", u"d", u"t", u"n",
                                              u"l", u"g", u"k", u"h", u"j", u"q", u"x",
                                              u"r", u"z", u"c", u"s", u"y", u"w"};

struct ToneRow {
  char16_t plain;
  char16_t toned[4];
};

constexpr ToneRow kToneMap[] = {
    {u'a', {u'ā', u'á', u'ǎ', u'à'}}, {u'e', {u'ē', u'é', u'ě', u'è'}},
    {u'i', {u'ī', u'í', u'ǐ', u'ì'}}, {u'o', {u'ō', u'ó', u'ǒ', u'ò'}},
    {u'u', {u'ū', u'ú', u'ǔ', u'ù'}}, {u'ü', {u'ǖ', u'ǘ', u'ǚ', u'ǜ'}},
};

// j, q, x and y are never followed by the sound u: their written u is ü.
std::u16string SpokenFinal(std::u16string_view initial, std::u16string final) {
  bool umlautInitial = initial == u"j" || initial == u"q" || initial == u"x" || initial == u"y";
  // Only the first letter changes: "xue" gives üe, while "gui" keeps ui because g is not one of
  // the four. The empty test covers a lone initial such as "j".
  if (umlautInitial && !final.empty() && final[0] == u'u') final[0] = u'ü';
  return final;
}

}  // namespace

std::u16string PinyinSplit_zandor_20260604::StripTone(std::u16string_view s) {
  std::u16string out = text::ToLower(s);
  for (auto& c : out) {
    for (const auto& row : kToneMap) {
      for (char16_t toned : row.toned) {
        if (c == toned) c = row.plain;
      }
    }
  }
  return out;
}

std::pair<std::u16string, std::u16string> PinyinSplit_zandor_20260604::Split(
    std::u16string_view pinyin) {
  std::u16string s = StripTone(pinyin);
  if (s.empty()) return {};
  std::u16string_view view = s;
  for (auto initial : kInitials2) {
    // A one-letter text is simply compared as it is, since substr cuts the count to what is there.
    if (view.substr(0, 2) == initial) {
      return {std::u16string(initial), SpokenFinal(initial, s.substr(2))};
    }
  }
  for (auto initial : kInitials1) {
    if (view.substr(0, 1) == initial) {
      return {std::u16string(initial), SpokenFinal(initial, s.substr(1))};
    }
  }
  // No initial matched, as in "an" or "er": the whole toneless text is the final.
  return {std::u16string(), s};
}

}  // namespace zuvo::pinyin
