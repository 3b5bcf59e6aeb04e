/*
 * Free functions that hold no state and work out what a paged table of characters shows. Stored
 * text becomes a GradePages array, one slot is changed, and the array goes back to text;
 * InitialPage then chooses between a slot of that array and a fallback page passed in by its
 * caller. Grades run from 1 to 6 in the text but from 0 to 5 as indexes, and pages count from 0
 * until PageLabel adds 1.
 */
#include "features/WordTable/WordTableRules.h"

#include <algorithm>
#include <string>

#include "engine/core/Utf.h"
#include "features/WordCards/WordCardsRules.h"

namespace zuvo::WordTableRules {

int LinesPerPage(bool tablet, bool widePhone) {
  if (tablet) return 7;
  if (widePhone) return 4;
  return 5;
}

std::array<std::u16string, 3> SyllableBoxes(const std::vector<std::u16string>& parts) {
  std::array<std::u16string, 3> boxes;
  boxes.fill(std::u16string(kBlankBox));
  const size_t k = std::min<size_t>(parts.size(), 3);
  // With two parts k is 2, so they land in boxes 1 and 2 and box 0 keeps its blank.
  for (size_t i = 0; i < k; ++i) boxes[3 - k + i] = parts[i];
  return boxes;
}

int FirstPulsedElement(int clipCount) {
  return std::max(0, 4 - clipCount);
}

GradePages ParseGradePages(std::u16string_view text) {
  GradePages pages;
  pages.fill(-1);
  if (text.empty()) return pages;
  for (std::u16string_view entry : WordCardsRules::SplitText(text, u',')) {
    const auto parts = WordCardsRules::SplitText(entry, u'-');
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) continue;
    const int grade = WordCardsRules::ReadTruncatedNumber(parts[0]);
    const int page = WordCardsRules::ReadTruncatedNumber(parts[1]);
    // A page of "0" reads 0 like any text that is no number: only digits count as 0.
    if (page == 0 && parts[1].find_first_not_of(u"0") != std::u16string_view::npos) continue;
    if (grade < 1 || grade > 6 || page < 0) continue;
    // A later entry for the same grade wins: "1-0,1-5" leaves 5 in slot 0.
    pages[size_t(grade - 1)] = page;
  }
  return pages;
}

std::u16string SerializeGradePages(const GradePages& pages) {
  std::u16string out;
  for (size_t g = 0; g < pages.size(); ++g) {
    if (pages[g] < 0) continue;
    if (!out.empty()) out += u',';
    out += engine::ToUtf16(std::to_string(g + 1) + "-" + std::to_string(pages[g]));
  }
  return out;
}

std::u16string StoreGradePage(std::u16string_view text, int gradeIndex, int page) {
  GradePages pages = ParseGradePages(text);
  // An index out of range changes no slot, but the text is still rewritten in its parsed form. A
  // negative page makes the serializer drop that grade.
  if (gradeIndex >= 0 && gradeIndex < int(pages.size())) pages[size_t(gradeIndex)] = page;
  return SerializeGradePages(pages);
}

int FirstPageOfGrade(const std::vector<std::u16string>& pages, std::u16string_view gradeText) {
  char16_t first = 0;
  for (char16_t c : gradeText)
    if (c >= 0x4E00 && c <= 0x9FA5) {
      first = c;
      break;
    }
  if (!first) return 0;
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i].find(first) != std::u16string::npos) return int(i);
  return 0;
}

int InitialPage(const GradePages& stored, int gradeIndex, int pageCount, int firstPageOfGrade) {
  if (gradeIndex >= 0 && gradeIndex < int(stored.size())) {
    const int p = stored[size_t(gradeIndex)];
    // The upper bound matters when the table now has fewer pages than when the page was stored; -1
    // for no entry fails the lower one.
    if (p >= 0 && p < pageCount) return p;
  }
  return firstPageOfGrade;
}

int TurnPage(int page, int delta, int pageCount) {
  if (pageCount <= 0) return page;
  // The remainder keeps the sign of its left operand, so pageCount is added before the second one:
  // page 0, delta -1 and 12 pages give -1, then 11.
  return ((page + delta) % pageCount + pageCount) % pageCount;
}

std::u16string PageLabel(int page, int pageCount) {
  if (pageCount <= 0) return u"1 / 1";
  return engine::ToUtf16(std::to_string(page + 1) + " / " + std::to_string(pageCount));
}

std::u16string Title(std::u16string_view pageText, int gradeIndex, std::u16string_view anchor,
                     std::u16string_view course) {
  if (pageText.empty()) return std::u16string(kTitlePrefix) + u"一年级（上）";
  if (gradeIndex < 0 || gradeIndex > 5) gradeIndex = 0;
  return std::u16string(kTitlePrefix) +
         WordCardsRules::GradeLabel(pageText, gradeIndex, anchor, course);
}

std::u16string WordsOf(std::u16string_view zuCi, std::u16string_view character) {
  std::u16string out(zuCi);
  const std::u16string head = std::u16string(character) + u"：";
  // An empty character would leave only the colon as head and strip every colon, hence the guard.
  // The search restarts at the front after each erase and ends because the text keeps shrinking.
  for (size_t at; !character.empty() && (at = out.find(head)) != std::u16string::npos;)
    out.erase(at, head.size());
  return out;
}

}  // namespace zuvo::WordTableRules
