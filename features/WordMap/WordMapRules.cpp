/*
 * Works out what the word map shows, as functions that keep no state of their own. GradeList
 * gathers the characters that may carry a block, and LayOutScreen uses up a copy of that list
 * while it turns lines into cells. Screens are numbered from 0 in the code but from 1 in the page
 * label, which PageLabel writes, ReadPageLabel parses and TurnTarget calculates with.
 */
#include "features/WordMap/WordMapRules.h"

#include <algorithm>
#include <array>

#include "data/AllConst.h"

namespace zuvo::WordMapRules {

namespace {

constexpr std::array<std::u16string_view, 6> kWordMapGradeNames = {
    u"一年级", u"二年级", u"三年级", u"四年级", u"五年级", u"六年级"};

bool LineHolds(std::u16string_view line, std::u16string_view c) {
  // A search for an empty string succeeds at position 0, so without the first test an empty
  // character would be found on the first line.
  return !c.empty() && line.find(c) != std::u16string_view::npos;
}

// Skips leading spaces and stops at the first other character after the digits: " 12 " gives 12.
// With no digit before that point, ok stays false and the result is 0.
int ReadNumber(std::u16string_view text, bool& ok) {
  int v = 0;
  ok = false;
  for (char16_t ch : text) {
    if (ch == u' ') {
      if (ok) break;
      continue;
    }
    if (ch < u'0' || ch > u'9') return ok ? v : 0;
    v = v * 10 + (ch - u'0');
    ok = true;
  }
  return v;
}

}  // namespace

bool IsChinese(char16_t c) { return c >= 0x4E00 && c <= 0x9FA5; }

std::u16string ChineseOnly(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text)
    if (IsChinese(c)) out += c;
  return out;
}

bool IsMark(std::u16string_view text) {
  // The whole text must be a single mark, so a mark's name with anything added to it no longer
  // counts.
  return text.size() == 1 && kMarks.find(text[0]) != std::u16string_view::npos;
}

std::vector<Row> LayOutScreen(const std::vector<std::u16string>& lines, std::u16string& listed) {
  std::vector<Row> rows;
  std::u16string collected;
  Cell* previous = nullptr;  // within `rows`, whose rows are all made before any is filled
  rows.resize(lines.size());
  for (size_t r = 0; r < lines.size(); ++r) {
    Row& row = rows[r];
    // Together with the limit of 17 below, this keeps push_back from reallocating, so `previous`
    // stays valid while the row grows.
    row.cells.reserve(kCellsPerRow);
    for (char16_t ch : lines[r]) {
      const bool chinese = IsChinese(ch);
      const bool fills = chinese || ch == u'S' || kMarks.find(ch) != std::u16string_view::npos;
      if (!fills) {
        collected += ch;
        continue;
      }
      // For "长<zhǎng>大" the note is collected after 长 and attached when 大 arrives, which makes the
      // earlier cell's name "<zhǎng长". This runs before the length test, so the 17th cell still
      // gets its note when an 18th character follows.
      if (collected.find(u'>') != std::u16string::npos) {
        const size_t open = collected.find(u'<');
        const size_t close = collected.find(u'>');
        if (previous && open != std::u16string::npos && open < close) {
          previous->note = collected.substr(open + 1, close - open - 1);
          previous->name = u"<" + previous->note + previous->name;
        }
        collected.clear();
      }
      if (static_cast<int>(row.cells.size()) >= kCellsPerRow) {
        row.tooLong = true;
        // Clearing the pointer keeps a note that follows a dropped character from landing on the
        // 17th cell.
        previous = nullptr;
        continue;
      }
      Cell cell;
      cell.text = ch == u'S' ? std::u16string(kEmptyCell) : std::u16string(1, ch);
      cell.name = cell.text;
      if (chinese && listed.find(ch) != std::u16string::npos) {
        // Removing every occurrence gives the block to the first cell only: with "大小大" listed, the
        // first 大 leaves "小", and a later 大 gets none.
        std::erase(listed, ch);
        cell.colourBlock = true;
      }
      row.cells.push_back(std::move(cell));
      previous = &row.cells.back();
    }
  }
  return rows;
}

std::u16string GradeList(const std::vector<std::u16string>& lines, std::u16string_view skipped,
                         std::u16string_view current) {
  std::u16string out;
  for (const std::u16string& line : lines)
    for (char16_t c : line)
      if (IsChinese(c) && skipped.find(c) == std::u16string_view::npos) out += c;
  // The current character is added even when it was skipped: lines "人口手" with "口" both skipped and
  // current give "人手口".
  if (!current.empty() && out.find(current) == std::u16string::npos) out += current;
  return out;
}

Shape ShapeFor(bool pad, bool widePhone) {
  // Tested first, so a wide phone gets three lines even if `pad` is also true.
  if (widePhone) return {3, 7.5f, 4.9f};
  if (pad) return {4, 5.8f, 6.2f};
  return {4, 5.7f, 6.2f};
}

float RowY(const Shape& shape, float referenceHeight, int row) {
  // With height 1798, start 5.8 and space 6.2, rows 0, 1 and 2 lie at about 310, 20 and -270.
  return referenceHeight / shape.lineStart - referenceHeight / shape.lineSpace * row;
}

int ScreenCount(int lineCount, int perScreen) {
  if (lineCount <= 0 || perScreen <= 0) return 0;
  // Rounds up, so 9 lines at 4 a screen make 3 screens.
  return (lineCount + perScreen - 1) / perScreen;
}

int ScreenOf(const std::vector<std::u16string>& lines, std::u16string_view c, int perScreen) {
  if (perScreen <= 0) return 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (LineHolds(lines[i], c)) return static_cast<int>(i) / perScreen;
  return 0;
}

int AnchorScreen(const std::vector<std::u16string>& lines, int grade, int perScreen) {
  // The grade is checked before it indexes AnchorWords. The result -1 keeps "no second volume
  // found" apart from screen 0, which Title relies on.
  if (lines.empty() || grade < 0 || grade >= static_cast<int>(AllConst::AnchorWords.size()) ||
      perScreen <= 0)
    return -1;
  for (size_t i = 0; i < lines.size(); ++i)
    if (LineHolds(lines[i], AllConst::AnchorWords[grade])) return static_cast<int>(i) / perScreen;
  return -1;
}

int FirstScreen(const std::vector<std::u16string>& lines, int perScreen, int gradeShown,
                int currentGrade, std::u16string_view current, std::u16string_view quickStart) {
  const int count = ScreenCount(static_cast<int>(lines.size()), perScreen);
  // Must return before the clamp, whose upper bound would otherwise be -1, below its lower bound.
  if (count == 0) return 0;
  const int s = gradeShown == currentGrade ? ScreenOf(lines, current, perScreen)
                                           : ScreenOf(lines, quickStart, perScreen);
  return std::clamp(s, 0, count - 1);
}

int TurnTarget(int n, int m, bool next) {
  if (m <= 0) return 0;
  // n counts from 1, so it is already the next screen's index from 0. From "3 / 3" next gives 3 %
  // 3 = 0; from "1 / 3" previous gives -1, which wraps to 2.
  int target = next ? n : n - 2;
  if (target < 0) target = m - 1;
  return target % m;
}

std::u16string PageLabel(int screen, int count) {
  const std::string s = std::to_string(screen + 1) + " / " + std::to_string(count);
  return std::u16string(s.begin(), s.end());
}

// Without a slash n and m stay untouched; with one, both are overwritten even when the result is
// false, so use them only after true.
bool ReadPageLabel(std::u16string_view label, int& n, int& m) {
  const size_t slash = label.find(u'/');
  if (slash == std::u16string_view::npos) return false;
  bool okN = false, okM = false;
  n = ReadNumber(label.substr(0, slash), okN);
  m = ReadNumber(label.substr(slash + 1), okM);
  return okN && okM;
}

std::u16string_view GradeName(int grade) {
  if (grade < 0 || grade >= static_cast<int>(kWordMapGradeNames.size()))
    return kWordMapGradeNames[0];
  return kWordMapGradeNames[grade];
}

std::u16string Title(std::u16string_view book, int grade, int screen, int anchorScreen) {
  // The whole anchor screen counts as the second volume, even if first-volume lines open it: with
  // anchor 2, screen 1 is "（上）" and screen 2 is "（下）".
  const bool second = anchorScreen >= 0 && screen >= anchorScreen;
  return std::u16string(book) + std::u16string(GradeName(grade)) + (second ? u"（下）" : u"（上）");
}

}  // namespace zuvo::WordMapRules
