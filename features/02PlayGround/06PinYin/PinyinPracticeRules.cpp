/*
 * Turns a syllable's parts into an equation and the equation into cells for the key row, from
 * plain values and without page state. In an Equation, `elements` and `filled` run index by index,
 * while `answers` holds just the parts to fill. EquationCells gives the cells and EquationCellKey
 * their keys, so both must be asked with the same equation and cell number. The remaining
 * functions choose a part's option table, compare pinyin without tones and work out positions in
 * the character list.
 */
#include "features/02PlayGround/06PinYin/PinyinPracticeRules.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"

namespace zuvo::PinyinTableRules {

int Equation::FirstUnfilled() const {
  for (size_t i = 0; i < filled.size(); ++i)
    if (!filled[i]) return static_cast<int>(i);
  return -1;
}

// "b" and "ā" with "bā" give the elements b, +, ā, =, bā, the flags false, true, false, true, true
// and the answers b, ā.
Equation BuildEquation(const std::vector<std::u16string>& parts, std::u16string_view syllable) {
  Equation e;
  if (parts.empty()) return e;
  if (parts.size() == 1) {
    // The syllable isn't added a second time; EquationCells supplies the "=" and the syllable for
    // this case.
    e.elements = {parts[0]};
    e.filled = {false};
    e.answers = {parts[0]};
    return e;
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) {
      e.elements.emplace_back(PLUS_SYMBOL);
      e.filled.push_back(true);
    }
    e.elements.push_back(parts[i]);
    e.filled.push_back(false);
    e.answers.push_back(parts[i]);
  }
  e.elements.emplace_back(EQUAL_SYMBOL);
  e.filled.push_back(true);
  e.elements.emplace_back(syllable);
  e.filled.push_back(true);
  return e;
}

int EquationCellCount(const Equation& equation) {
  if (equation.Empty()) return 0;
  return equation.OnePart() ? 4 : static_cast<int>(equation.elements.size()) + 1;
}

// Two parts make 6 cells, leaving 3 free, so the row starts at column 1. Three parts make 8 cells
// and also start at 1, ending on the last column.
int EquationFirstColumn(const Equation& equation) {
  if (equation.OnePart()) return 2;
  const int room = kPracticeKeysPerRow - EquationCellCount(equation);
  return room > 1 ? room / 2 : 1;
}

int EquationCellKey(const Equation& equation, int cell) {
  // The first cell of a two-part equation is on key 5 x 9 + 1 = 46, counted from 0.
  return kEquationRow * kPracticeKeysPerRow + EquationFirstColumn(equation) + cell;
}

namespace {
bool IsSign(std::u16string_view t) {
  return t == PLUS_SYMBOL || t == EQUAL_SYMBOL;
}

EquationCell TextCell(int element, std::u16string_view text) {
  EquationCell c;
  c.element = element;
  c.name = std::u16string(text);
  c.text = std::u16string(text);
  c.opaque = !IsSign(text);
  return c;
}

// A filled part and a sign come out as plain text; an unfilled part keeps its text in the name, so
// that the answer can be matched to it.
EquationCell ElementCell(const Equation& e, int element) {
  const std::u16string& text = e.elements[static_cast<size_t>(element)];
  if (e.filled[static_cast<size_t>(element)] || IsSign(text)) return TextCell(element, text);
  EquationCell c;
  c.element = element;
  c.name = text + std::u16string(EMPTY_PLACEHOLDER);
  c.text = std::u16string(EMPTY_PLACEHOLDER);
  c.blank = true;
  c.tappable = true;
  return c;
}
}  // namespace

std::vector<EquationCell> EquationCells(const Equation& equation, std::u16string_view character) {
  std::vector<EquationCell> cells;
  if (equation.Empty()) return cells;
  const bool complete = equation.Complete();
  if (equation.OnePart()) {
    const std::u16string& syllable = equation.elements[0];
    cells.push_back(complete ? TextCell(0, syllable) : ElementCell(equation, 0));
    cells.push_back(TextCell(-1, EQUAL_SYMBOL));
    cells.push_back(TextCell(-1, syllable));
  } else {
    for (int i = 0; i < static_cast<int>(equation.elements.size()); ++i)
      cells.push_back(complete ? TextCell(i, equation.elements[static_cast<size_t>(i)])
                               : ElementCell(equation, i));
  }
  cells.push_back(TextCell(-1, character));
  if (!complete) {
    // A non-empty equation has at least two cells here, so the unsigned size - 2 can't wrap round.
    for (size_t i = cells.size() - 2; i < cells.size(); ++i) {
      cells[i].tappable = true;
      cells[i].name += kReplayMark;
    }
  }
  return cells;
}

std::u16string ToneFreeForm(std::u16string_view part) {
  return HZuvoExtension::Zuvo_RemoveNumbers(HZuvo::GetYinDiaoByYinJie(part));
}

std::u16string WithoutToneMarks(std::u16string_view text) {
  static constexpr std::u16string_view kMarked = u"āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ";
  static constexpr std::u16string_view kPlain = u"aeiouü";
  std::u16string out(text);
  for (char16_t& c : out) {
    const size_t p = kMarked.find(c);
    // Each vowel has four marked forms, in the order of kPlain, so the position divided by 4 gives
    // the vowel: "ī" is at 8, and 8 / 4 = 2 is "i".
    if (p != std::u16string_view::npos) c = kPlain[p / 4];
  }
  return out;
}

bool IsSamePinyinWithoutTone(std::u16string_view a, std::u16string_view b) {
  return WithoutToneMarks(a) == WithoutToneMarks(b);
}

OptionTable ChooseOptionTable(std::u16string_view toneFree, std::u16string_view initials,
                              std::u16string_view finals, std::u16string_view wholeSyllables) {
  // The trailing "-" keeps a form from matching the start of a longer one: "z-" isn't found in
  // "zh-".
  const std::u16string needle = std::u16string(toneFree) + u"-";
  if (initials.find(needle) != std::u16string_view::npos) return {initials, kKindShengMu, false};
  if (finals.find(needle) != std::u16string_view::npos) return {finals, kKindYunMu, false};
  if (wholeSyllables.find(needle) != std::u16string_view::npos)
    return {wholeSyllables, kKindZhengTi, false};
  return {finals, kKindYunMu, true};
}

std::u16string FallbackWarning(std::u16string_view toneFree) {
  return u"无法确定 '" + std::u16string(toneFree) + u"' 的类别，默认使用韵母选项";
}

std::u16string NoPinyinWarning(std::u16string_view character) {
  return u"无法获取字 '" + std::u16string(character) + u"' 的拼音";
}

StartPoint PracticeStart(std::u16string_view words, std::u16string_view current,
                         std::u16string_view stored) {
  const size_t found = current.empty() ? std::u16string_view::npos : words.find(current);
  const int a = found == std::u16string_view::npos ? 0 : static_cast<int>(found);
  if (!stored.empty()) {
    const size_t s = words.find(stored);
    // The stored character wins just when it is further on: with the current one at 3, a stored
    // one at 7 starts at 7, and one at 2 starts at 3.
    if (s != std::u16string_view::npos && static_cast<int>(s) > a)
      return {static_cast<int>(s), std::u16string(stored)};
  }
  return {a, std::u16string(current)};
}

int NextWordIndex(int index, int count) {
  if (count <= 0) return -1;
  // With 5 characters, 4 leads to 0. Adding count before the second % keeps the result in range
  // for a negative index, since % keeps the sign in C++.
  return ((index + 1) % count + count) % count;
}

std::optional<int> PreviousWordIndex(int index) {
  if (index <= 0) return std::nullopt;
  return index - 1;
}

float PauseBeforeNextWord(int partsToFill) {
  // One part gives 1.6 s.
  return static_cast<float>(partsToFill + 1) * 0.8f;
}

}  // namespace zuvo::PinyinTableRules
