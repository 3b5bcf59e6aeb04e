#pragma once
// The word map's rules as plain functions: which characters a line text lays into cells (the
// "<…>" pinyin notes, "S" for an empty cell, the 16 marks, at most 17 cells a row), which cells
// of a screen carry a colour block, the grade list, lines per screen and row placement by screen
// shape, the screen of a character, the second volume's first screen, the first screen shown,
// page turns and the title.
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::WordMapRules {

inline constexpr int kCellsPerRow = 17;
// The marks that fill a cell of their own.
inline constexpr std::u16string_view kMarks = u"、，。？：；！“”《》【】（）";
// The empty cell's text and name (a full-width space).
inline constexpr std::u16string_view kEmptyCell = u"\u3000";
inline constexpr std::u16string_view kTooLongLog = u"[WordMap] 行太长：";

// U+4E00..U+9FA5.
bool IsChinese(char16_t c);
// The characters U+4E00..U+9FA5 of the text, in order.
std::u16string ChineseOnly(std::u16string_view text);
bool IsMark(std::u16string_view text);

// One filled cell of a screen.
struct Cell {
  std::u16string text;   // the character, the mark or the full-width space ("S")
  std::u16string name;   // the object name: the text, behind "<" + note when a note follows it
  std::u16string note;   // the pinyin note read from "<…>" after the cell; empty when none
  bool colourBlock = false;  // the first occurrence on the screen of a character still listed
};
struct Row {
  std::vector<Cell> cells;
  bool tooLong = false;  // the line had more than 17 cells; the rest was dropped
};

// The rows of a screen, one per line. Collected text (anything that fills no cell) carries
// over from one line to the next; when a cell-filling character arrives and the collected text
// holds ">", the text between "<" and ">" becomes the previous cell's note. `listed` is the
// working copy of the grade list: a Chinese character found in it is removed from it (every
// occurrence) and its cell gets the colour block.
std::vector<Row> LayOutScreen(const std::vector<std::u16string>& lines, std::u16string& listed);

// The Chinese characters of the lines in order, less every skipped character, with `current`
// appended when it is not in the list.
std::u16string GradeList(const std::vector<std::u16string>& lines, std::u16string_view skipped,
                         std::u16string_view current);

struct Shape {
  int linesPerScreen = 4;
  float lineStart = 5.7f;  // row y = H / lineStart - H / lineSpace * row index
  float lineSpace = 6.2f;
};
// A wide phone shows 3 lines (7.5, 4.9); a pad 4 (5.8, 6.2); any other screen 4 (5.7, 6.2).
Shape ShapeFor(bool pad, bool widePhone);
float RowY(const Shape& shape, float referenceHeight, int row);

// ceil(lines / perScreen).
int ScreenCount(int lineCount, int perScreen);
// floor(i / perScreen) for the first line i holding `c`; 0 when none does (or `c` is empty).
int ScreenOf(const std::vector<std::u16string>& lines, std::u16string_view c, int perScreen);
// The screen of the grade's anchor character (the second volume's first), -1 when the grade is
// out of 0..5, there are no lines or no line holds it.
int AnchorScreen(const std::vector<std::u16string>& lines, int grade, int perScreen);
// The screen of the current character when the grade shown is its grade, else of the grade's
// quick-start character (screen 0 without one); clamped to the screens (0 for none).
int FirstScreen(const std::vector<std::u16string>& lines, int perScreen, int gradeShown,
                int currentGrade, std::u16string_view current, std::u16string_view quickStart);
// The screen a turn shows from the label "n / m": n (next) or n - 2 (previous), a negative
// target becoming m - 1, modulo m.
int TurnTarget(int n, int m, bool next);
// "n / m" for screen s (from 0).
std::u16string PageLabel(int screen, int count);
// Reads "n / m"; false when it is no such label.
bool ReadPageLabel(std::u16string_view label, int& n, int& m);

// The grade's name (the first grade's when out of range).
std::u16string_view GradeName(int grade);
// `book` + grade name + "（上）", or "（下）" when the anchor is known and `screen` is at or after
// it.
std::u16string Title(std::u16string_view book, int grade, int screen, int anchorScreen);

}  // namespace zuvo::WordMapRules
