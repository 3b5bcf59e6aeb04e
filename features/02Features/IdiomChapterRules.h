#pragma once
// The idiom chapters page's rules as plain functions: the story lists (picture entries cut to one
// card a story, the other stories), the page counts and first indexes of each page, the insets by
// screen ratio, the opening page from the saved title, the counter, the picture chosen for a card
// and the sheet that holds it, the parts of a card and the pages the four arrows lead to.
//
// Entries of the picture list are "name" or "name：subtitle：value"; a story told in parts is
// "base-1", "base-2", …, "base-完".
#include <string>
#include <string_view>
#include <vector>

#include "features/02Features/IdiomListRules.h"

namespace zuvo::IdiomListRules {

// Name buttons on one button page, and picture cards on one picture page.
inline constexpr int kChapterButtonsPerPage = 20;
inline constexpr int kChapterCardsPerPage = 2;

// The text before the first "：" (the whole text when it has none).
std::u16string ChapterStoryName(std::u16string_view entry);
// The text up to and with its first "-" ("伯乐相马-1：…" gives "伯乐相马-"); the whole text when
// it has none.
std::u16string ChapterCut(std::u16string_view entry);
// Every entry cut (ChapterCut), repeats removed, the first kept.
std::vector<std::u16string> ChapterUniqueCut(const std::vector<std::u16string>& entries);
// The lines of the story list whose story name (ChapterStoryName) is none of `titles`, in order;
// the group lines (with "【") left out.
std::vector<std::u16string> ChapterOtherStories(const std::vector<std::u16string>& lines,
                                                const std::vector<std::u16string>& titles);

// Picture pages come first (pages 0 .. picturePages - 1), button pages after them.
struct ChapterPages {
  int picturePages = 0;
  int buttonPages = 0;
  int Total() const { return picturePages + buttonPages; }
  bool IsPicturePage(int page) const { return page >= 0 && page < picturePages; }
};
// ⌈cards / 2⌉ picture pages and ⌈others / 20⌉ button pages (none for a count of 0 or less).
ChapterPages ChapterPageCounts(int cards, int others);
// The first index of each page over `count` items, `perPage` a page: 0, perPage, 2 perPage, …
std::vector<int> ChapterStarts(int count, int perPage);
// The first list index of button page `page` (20 × (page − picture pages)).
int ChapterButtonStart(int page, const ChapterPages& pages);

// The picture container's bottom inset and the button grid's top inset: 120 and 200 on wide
// phones (ratio ≥ 1.95, tested first), 200 and 400 on pads (ratio ≤ 1.55), 150 and 300 otherwise.
struct ChapterInsets {
  float pictureBottom = 0;
  float gridTop = 0;
};
ChapterInsets ChapterInsetsFor(float ratio);

// The page a saved title opens: a title among `titles` (the fixed picture titles) opens the
// picture page of its card (its cut among the titles cut and de-duplicated, halved); else the
// button page of the first other story named so; a title found nowhere opens the first button
// page, or page 0 when there are no button pages.
int ChapterOpeningPage(std::u16string_view saved, const std::vector<std::u16string>& titles,
                       const std::vector<std::u16string>& others, const ChapterPages& pages);
// "(page + 1) / total".
std::u16string ChapterCounter(int page, int total);

// The first of `sheets` (their texts) that contains `name`; -1 when none does or `name` is empty.
int ChapterSheetHolding(std::u16string_view name, const std::vector<std::u16string>& sheets);
// A card's picture name: `title` when a sheet holds it; otherwise, of the picture entries that
// contain `title`, the first whose subtitle (between the first and second "：", not empty) a sheet
// holds; otherwise empty.
std::u16string ChapterPictureName(std::u16string_view title,
                                  const std::vector<std::u16string>& pictureEntries,
                                  const std::vector<std::u16string>& sheets);
// The name of a sheet: its "image" without ".png"; `fileStem` without ".sheet" when the text
// names no image (the sheet's picture is then the file beside it).
std::u16string ChapterSheetName(std::u16string_view sheetText, std::u16string_view fileStem);

// The story names (ChapterStoryName) of the picture entries that contain `base` + "-", in order.
// (A card's title is the BaseName of its name.)
std::vector<std::u16string> ChapterParts(std::u16string_view base,
                                         const std::vector<std::u16string>& pictureEntries);
// "第" + (index + 1) + "集".
std::u16string ChapterPartLabel(int index);

enum class ChapterArrow { Next, Previous, NextPage, PreviousPage };
// The page an arrow leads to from `page`: one on (Next, NextPage) or one back (Previous,
// PreviousPage), past the last page to page 0 and before page 0 to the last page; the page as it
// is without pages. The view follows the page (ChapterPages::IsPicturePage).
int ChapterPageAfter(ChapterArrow arrow, int page, const ChapterPages& pages);

}  // namespace zuvo::IdiomListRules
