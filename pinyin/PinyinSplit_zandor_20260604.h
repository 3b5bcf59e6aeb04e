#pragma once
// Removes tone marks and splits a syllable into its initial (shengmu) and final (yunmu), so that
// a wrong answer can be charged to the part the child got wrong. y and w count as initials.
// After j, q, x and y a written u is ü: "yu" splits into y and ü, "jue" into j and üe, "yuan"
// into y and üan, since that is the final the child hears. Stateless.
#include <string>
#include <string_view>
#include <utility>

namespace zuvo::pinyin {

class PinyinSplit_zandor_20260604 {
 public:
  // Lower-cased, each toned vowel replaced by its plain vowel (ü for the ü row); v is left alone
  // and nothing is trimmed. Empty for empty input.
  static std::u16string StripTone(std::u16string_view s);
  // (initial, final) of StripTone(pinyin); the initial is empty when the text starts with none.
  // Only the beginning is looked at: "nihao" gives n and ihao.
  static std::pair<std::u16string, std::u16string> Split(std::u16string_view pinyin);
};

}  // namespace zuvo::pinyin
