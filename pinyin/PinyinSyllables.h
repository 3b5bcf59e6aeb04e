#pragma once
// What counts as real pinyin: the 47 letters the course teaches (6 simple finals, 23 initials
// with y and w, 18 compound and nasal finals) and the syllables of standard Mandarin, written
// the way pupils learn them (ju, qu, xu, yu with a plain u; lü, nü, lüe, nüe with ü). Used to
// make distractors that are pinyin a child could meet, never invented spellings.
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::pinyin {

class PinyinSyllables {
 public:
  // The 47 letters in teaching order: a o e i u ü, b p m f ... y w, ai ei ui ... ong.
  static const std::vector<std::u16string>& Units();
  static bool IsUnit(std::u16string_view plain);
  static bool IsInitial(std::u16string_view plain);      // b ... w, 23 of them
  static bool IsCourseFinal(std::u16string_view plain);  // the 24 finals the course teaches
  // Toneless syllable with ü spelled ü; "ju" is one, "jü" and "bü" are not.
  static bool IsSyllable(std::u16string_view plain);
  static const std::vector<std::u16string>& Syllables();

  // Lower-cased text without tone marks (ü for the ü row, v read as ü) and the tone 1..4 of
  // its marked vowel, 0 without. `marks` counts the marked vowels.
  static std::u16string StripTone(std::u16string_view text, int& tone, int& marks);
  // Puts tone 1..4 on the vowel that carries it: a or e first, the o of ou, else the last vowel.
  // Tone 0 or a text without vowels is returned unchanged.
  static std::u16string ApplyTone(std::u16string_view plain, int tone);
  // A unit or a syllable with at most one tone mark ("ā", "zh", "nǚ"); false for "x523", "{i".
  static bool IsPinyin(std::u16string_view text);

  // Letters a child mixes up with `unit` (b with p and d, an with ang), nearest first; empty for
  // a text that is not a unit.
  static std::vector<std::u16string> SimilarUnits(std::u16string_view unit);
};

}  // namespace zuvo::pinyin
