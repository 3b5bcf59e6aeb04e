#pragma once
// The character-card library's rules as plain functions: cards per page by device class, the
// stored per-grade page text, the initial page of a grade, the grade label of a page, the split
// of a search input into usable and unusable characters, and the texts of the tips.
#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::WordCardsRules {

// A set of UTF-16 code units (the course's characters are all in the basic plane): Has is one
// bit test, Assign one pass over the text.
class CharSet {
 public:
  void Assign(std::u16string_view text) {
    bits_.reset();
    for (char16_t c : text) bits_.set(c);
  }
  bool Has(char16_t c) const { return bits_.test(c); }
  // True when the text is one character held by the set.
  bool Has(std::u16string_view c) const { return c.size() == 1 && bits_.test(c[0]); }

 private:
  std::bitset<65536> bits_;
};

// ---- pages ----------------------------------------------------------------------------------

struct PageLayout {
  int cardsPerPage = 45;
  float gridOffsetY = -60;  // the card grid's anchored vertical position
};
// Tested in this order: wide phone 36/-50, small tablet 54/-80, tablet 54/-110, else 45/-60.
PageLayout PageLayoutFor(bool widePhone, bool smallTablet, bool tablet);

// The stored page (from 1) per grade index 0..5; 0 where none is stored.
using GradePages = std::array<int, 6>;
// "1-3,4-12": entries of grade (1..6) "-" page (above 0); anything else is skipped.
GradePages ParseGradePages_zandor_20260526(std::u16string_view text);
// The kept grades in ascending order, joined by ",".
std::u16string SerializeGradePages_zandor_20260526(const GradePages& pages);
// The text with `page` stored under `gradeIndex` (0..5), the other grades kept.
std::u16string StoreGradePage(std::u16string_view text, int gradeIndex, int page);
// A decimal read truncated toward zero; 0 when the text is no number.
int ReadTruncatedNumber(std::u16string_view text);
// `text` cut at every `sep`, empty parts kept ("a,,b" gives three).
std::vector<std::u16string_view> SplitText(std::u16string_view text, char16_t sep);

// The 1-based number of the first page that holds the first character U+4E00..U+9FA5 of
// `gradeText`; 1 when there are no pages, no such character or no page holds it.
int FirstPageOfGrade(const std::vector<std::u16string>& pages, std::u16string_view gradeText);
// The stored page of the grade when 1 <= page <= pageCount, else `firstPageOfGrade`.
int InitialPage(const GradePages& stored, int gradeIndex, int pageCount, int firstPageOfGrade);
// `page` turned by `delta` with wrap-around over 1..pageCount (1 when there are no pages).
int TurnPage(int page, int delta, int pageCount);
// `page` clamped into 1..pageCount (1 when there are no pages).
int ClampPage(int page, int pageCount);

// ---- grade label ----------------------------------------------------------------------------

// "" for an empty page; else the grade name of `gradeIndex` (0 outside 0..5) and "（下）" when
// `anchor` occurs in `course` and the page's last character does not come before it there,
// otherwise "（上）".
std::u16string GradeLabel(std::u16string_view pageText, int gradeIndex, std::u16string_view anchor,
                          std::u16string_view course);

// ---- search ---------------------------------------------------------------------------------

// The visible characters: a high surrogate followed by a low one stays one character.
std::vector<std::u16string> SplitIntoVisibleChars_zandor_20260727(std::u16string_view text);
// A single Latin letter or the apostrophe: what an input method shows while composing pinyin.
bool MayBeImeComposing_zandor_20260727(std::u16string_view visibleChar);

struct SearchSplit {
  std::u16string valid;        // course characters, each once, at most `maxValid`
  std::u16string unsupported;  // every other visible character, each once
  bool reportNow = false;      // an unsupported character that is no composing letter
};
// Sorts the visible characters of `text`: a single U+4E00..U+9FA5 character for which `inCourse`
// holds is valid (taken while fewer than `maxValid` are held; further ones are dropped); any
// other is unsupported.
SearchSplit SplitSearchInput_zandor_20260727(
    std::u16string_view text, const std::function<bool(std::u16string_view)>& inCourse,
    int maxValid = 10);
// The first `max` visible characters of `chars`, with "…" when there are more.
std::u16string TruncateForTip_zandor_20260727(std::u16string_view chars, int max = 10);

// ---- texts ----------------------------------------------------------------------------------

// "点击字卡，" + 读单字 / 读组词 / 没有 (for 字 / 词 / 无; another name as it is) + "音频".
std::u16string ReadingTipText(std::u16string_view toggleName);

}  // namespace zuvo::WordCardsRules
