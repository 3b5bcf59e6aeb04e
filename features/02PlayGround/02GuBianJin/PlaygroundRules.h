#pragma once
// The ancient-to-modern cards' table and paging as plain functions: eight themes, each padded
// with "$" to a multiple of 18, cut into rows of six, each row prefixed with its theme title
// (ending in "："); three rows make a page, so a page never mixes two themes. The pages wrap
// round both ways. Also the frame steps of the animation page, which tolerate an empty list.
#include <string>
#include <string_view>
#include <vector>

#include "features/02Features/OracleRules.h"

namespace zuvo::PlaygroundRules {

inline constexpr int kRowsPerPage = 3;
inline constexpr int kCardsPerRow = 6;
inline constexpr char16_t kEmpty = u'$';

struct Theme {
  std::u16string_view title;       // ends in the full-width colon
  std::u16string_view characters;  // padded with "$" to a multiple of 18
};
// The oracle-bone cards' theme table, each theme padded with "$" to a multiple of 18.
const std::vector<Theme>& Themes();

struct Rows {
  std::vector<std::u16string> rows;  // title + up to six characters
  int pages = 0;
};
// Every theme's characters cut in sixes, prefixed with its title; the page count grows by each
// theme's pieces / 3, rounded up. Empty entries are dropped.
Rows AllShowingWords(const std::vector<Theme>& themes);

// A row's part before "：" (the whole row without one) and after it ("" without one): a row is
// an oracle screen's shape.
inline std::u16string RowTitle(std::u16string_view row) { return OracleRules::ScreenTitle(row); }
inline std::u16string RowCharacters(std::u16string_view row) {
  return OracleRules::ScreenCharacters(row);
}

struct Page {
  int clickTimes = 0;     // page number from 0
  int currentScreen = 0;  // index of the page's first row
};
Page Previous(Page at, int pages);
Page Next(Page at, int pages);
// "n / pages", n counted from 1.
inline std::u16string Counter(int clickTimes, int pages) {
  return OracleRules::Counter(clickTimes, pages);
}

// The next frame index of the animation page, (index + 1) modulo count; 0 for no frames.
int NextFrame(int index, int count);
// Where playing to the end begins: index modulo count; 0 for no frames.
int FirstPlayFrame(int index, int count);

}  // namespace zuvo::PlaygroundRules
