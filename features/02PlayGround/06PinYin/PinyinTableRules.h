#pragma once
// The small rules of the pinyin page's reading tables, as plain functions: the three tables
// (tokens split at "-", "*" an empty place, "。" the table's end), laid nine keys to a row; the
// four-tone step of a key; the automatic reading's choice of the next key; the interval text and
// the slider's scale; the page's fit to the screen.
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::PinyinTableRules {

inline constexpr std::u16string_view kEmptyPlace = u"*";
inline constexpr std::u16string_view kTableEnd = u"。";

// Initials, finals and whole-recognition syllables.
inline constexpr std::u16string_view _shengMu =
    u"b-p-m-f-*-d-t-n-l-*-g-k-h-*-j-q-x-*-zh-ch-sh-r-*-z-c-s-*-*-*-y-w-。";
inline constexpr std::u16string_view _yunMu =
    u"a-o-e-*-i-u-ü-*-*-ai-ei-ui-*-ao-ou-iu-*-*-ie-üe-er-*-an-en-in-un-ün-ang-eng-ing-ong-。-";
inline constexpr std::u16string_view _zhengTi =
    u"zhi-chi-shi-ri-*-zi-ci-si-*-*-yi-wu-yu-*-ye-yue-yuan-*-*-yin-yun-ying-。";

// The table's tokens, split at "-" (empty tokens kept).
std::vector<std::u16string> Split(std::u16string_view table);
// The table a reading tab ("声母", "韵母", "整体认读音节") shows; empty for any other tab.
std::u16string_view TableForTab(std::u16string_view tabName);
bool IsReadingTab(std::u16string_view tabName);
// Whether a key's name stands for a syllable (not empty, "*" or "。").
bool IsSyllable(std::u16string_view name);

// The name a key takes on the four-tone step: the form after `currentName` in the four toned
// forms of `plain` (first to fourth, wrapping), the first tone when the key shows its plain
// syllable (or any form not among the four); `currentName` unchanged when the syllable has no
// toned forms.
std::u16string NextTone(std::u16string_view currentName, std::u16string_view plain);
// Whether `name` is the fourth of its toned forms.
bool IsFourthTone(std::u16string_view name);

// The key automatic reading says next, from `startIdx` (taken modulo `names.size()`): a key
// named "。" sends the choice back to key 0, a key named "*" moves it on; any other key is
// chosen. -1 when a whole round finds no key to say.
int ChooseKey(const std::vector<std::u16string>& names, int startIdx);

// The shortest decimal form of a pause ("0.3", "1.65", "3"), to two decimals at most.
std::u16string ShortestDecimal(float seconds);
// "间隔时长：" + the pause + "秒".
std::u16string IntervalText(float seconds);
// The pause for a slider value: value × (maxPause − minPause) / (sliderMax − sliderMin); the
// smallest pause when the slider has no range.
float IntervalFromSlider(float value, float sliderMin, float sliderMax, float minPause,
                         float maxPause);

// The page's scale: 0.7 on a wide phone, 0.85 on a normal phone, else 1.
float PageScale(bool widePhone, bool normalPhone);

}  // namespace zuvo::PinyinTableRules
