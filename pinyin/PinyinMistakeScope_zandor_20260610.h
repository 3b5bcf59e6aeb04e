#pragma once
// Which parts of the correct syllable a wrong answer charges in the mistake book.
namespace zuvo::pinyin {

enum class PinyinMistakeScope_zandor_20260610 {
  FullPinyin = 0,        // the initial and the final
  ShengmuOnly = 1,       // the initial only
  YunmuOnly = 2,         // the final only
  AutoByAnswerDiff = 3,  // the parts the wrong answer got wrong; both when none differs
};

}  // namespace zuvo::pinyin
