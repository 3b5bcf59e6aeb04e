#pragma once
// The blending practice's rules as plain functions: the equation built from a syllable's parts
// (parts, signs, the whole syllable; which elements are still blank), its cells on the key row
// (first column, blanks "?", the "$" replay cells), the table a part's options come from, the
// tone-free match, where the practice starts, the moves between characters and the pauses.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::PinyinTableRules {

inline constexpr std::u16string_view PLUS_SYMBOL = u"+";
inline constexpr std::u16string_view EQUAL_SYMBOL = u"=";
inline constexpr std::u16string_view EMPTY_PLACEHOLDER = u"?";
// Appended to the names of the syllable and character cells: tapping them replays the equation.
inline constexpr std::u16string_view kReplayMark = u"$";
// The character the practice last moved on to, in the device's preference store.
inline constexpr std::u16string_view PREFS_KEY_PINYIN_PRACTICE_WORD = u"拼读练习进度字";
inline constexpr int kPracticeKeysPerRow = 9;
inline constexpr int kEquationRow = 5;
inline constexpr std::u16string_view kKindShengMu = u"声母";
inline constexpr std::u16string_view kKindYunMu = u"韵母";
inline constexpr std::u16string_view kKindZhengTi = u"整体认读";
inline constexpr std::u16string_view kNoUsableWordLog = u"[Pinyin] 拼读练习没有可用的字";
inline constexpr std::u16string_view kFirstWordTip = u"已经是第一个字，无法跳转到上一个";

// A character's equation: its elements (parts, "+" and "=" between them, the whole syllable
// last), which of them are filled, and the parts to fill in order.
struct Equation {
  std::vector<std::u16string> elements;
  std::vector<bool> filled;
  std::vector<std::u16string> answers;

  bool Empty() const { return elements.empty(); }
  bool OnePart() const { return answers.size() == 1 && elements.size() == 1; }
  // The first unfilled element, -1 when every one is filled.
  int FirstUnfilled() const;
  bool Complete() const { return FirstUnfilled() < 0; }
};

// One part: that part alone (it is the whole syllable), unfilled; two or more: the parts with "+" between them, "=" and the syllable; parts unfilled, signs and
// syllable filled. No parts: an empty equation.
Equation BuildEquation(const std::vector<std::u16string>& parts, std::u16string_view syllable);

// A cell of the equation row.
struct EquationCell {
  int element = -1;     // the equation element it shows; -1 for the character cell
  std::u16string name;  // the key's name
  std::u16string text;  // its label (and plain syllable)
  bool blank = false;   // an unfilled part ("?")
  bool tappable = false;
  bool opaque = true;  // "+" and "=" cells are transparent
};

// 4 for a one-part equation, else the number of elements + 1 (the character after them).
int EquationCellCount(const Equation& equation);
// (9 - cells) / 2 when 9 - cells > 1, else 1; 2 for one part.
int EquationFirstColumn(const Equation& equation);
// The key of cell i: row 5, from the first column.
int EquationCellKey(const Equation& equation, int cell);
// The row while parts are blank: blanks named part + "?" showing "?", the other cells named after
// their text, the last two (syllable, character) tappable with "$" appended. Once complete: the
// finished equation (one part: syllable, "=", syllable, character), nothing tappable.
std::vector<EquationCell> EquationCells(const Equation& equation, std::u16string_view character);

// A part without tone and digits ("āng" gives "ang").
std::u16string ToneFreeForm(std::u16string_view part);
// ā á ǎ à to a, and so for e i o u ü; every other character stays.
std::u16string WithoutToneMarks(std::u16string_view text);
bool IsSamePinyinWithoutTone(std::u16string_view a, std::u16string_view b);

// The table a part's options come from: the first whose text holds form + "-" (initials, finals,
// whole syllables); else the finals with `fallback` set.
struct OptionTable {
  std::u16string_view table;
  std::u16string_view kind;  // 声母 / 韵母 / 整体认读
  bool fallback = false;
};
OptionTable ChooseOptionTable(std::u16string_view toneFree, std::u16string_view initials,
                              std::u16string_view finals, std::u16string_view wholeSyllables);
// "无法确定 '" + form + "' 的类别，默认使用韵母选项".
std::u16string FallbackWarning(std::u16string_view toneFree);
// "无法获取字 '" + character + "' 的拼音".
std::u16string NoPinyinWarning(std::u16string_view character);

// Where the practice starts: the later (in `words`) of the character being practised (position 0
// when absent, the character kept) and the stored progress (ignored when empty or absent).
struct StartPoint {
  int index = 0;
  std::u16string word;
};
StartPoint PracticeStart(std::u16string_view words, std::u16string_view current,
                         std::u16string_view stored);
// The next position, wrapping after the last; -1 for an empty list.
int NextWordIndex(int index, int count);
// The position before, or nullopt on the first.
std::optional<int> PreviousWordIndex(int index);
// (parts to fill + 1) x 0.8 s.
float PauseBeforeNextWord(int partsToFill);

// The tip box: as wide as the screens' tip strips (TipStripWidth), 100 high.
inline constexpr float kTipHeight = 100.0f;

}  // namespace zuvo::PinyinTableRules
