/*
 * Works out the card library's page numbers, grade labels and search text purely from the
 * arguments, keeping no state between calls. The page remembered for each grade travels as text
 * such as "1-3,4-12": it is parsed into one slot per grade, changed in one slot and written back.
 * Pages count from 1 and grade indexes from 0, and a stored 0 means no page. Search text is first
 * cut into visible characters, then sorted into usable and unsupported ones.
 */
#include "features/WordCards/WordCardsRules.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Utf.h"

namespace zuvo::WordCardsRules {

namespace {

constexpr std::array<std::u16string_view, 6> kWordCardsGradeNames = {
    u"一年级", u"二年级", u"三年级", u"四年级", u"五年级", u"六年级"};

bool IsWordCardsCjk(char16_t c) {
  return c >= 0x4E00 && c <= 0x9FA5;
}

}  // namespace

// The first true flag wins, so a device flagged as both small tablet and tablet gets -80, not
// -110.
PageLayout PageLayoutFor(bool widePhone, bool smallTablet, bool tablet) {
  if (widePhone) return {36, -50};
  if (smallTablet) return {54, -80};
  if (tablet) return {54, -110};
  return {45, -60};
}

// "3.9" gives 3 and "-2.5" gives -2. Malformed text gives 0, so callers cannot tell it from a real
// zero.
int ReadTruncatedNumber(std::u16string_view text) {
  if (text.empty()) return 0;
  std::string ascii;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool sign = i == 0 && (c == u'-' || c == u'+');
    if (!sign && c != u'.' && (c < u'0' || c > u'9')) return 0;
    ascii.push_back(char(c));
  }
  const char* begin = ascii.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  // Catches what the character filter lets through: in "1.2.3" strtod stops at the second point,
  // so the result is 0.
  if (end == begin || *end != '\0' || !std::isfinite(v)) return 0;
  // Checked before the cast, since converting a double outside the range of int is undefined.
  if (std::fabs(v) >= 2147483647.0) return 0;
  return int(std::trunc(v));
}

// The parts are views into the caller's text and must not outlive it. Empty parts are kept: "a,,b"
// gives three, and empty text gives one.
std::vector<std::u16string_view> SplitText(std::u16string_view text, char16_t sep) {
  std::vector<std::u16string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::u16string_view::npos ? text.npos : at - start));
    if (at == std::u16string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

// Bad entries are skipped one by one: "1-3,7-5,2" keeps only page 3 for grade 1. If a grade occurs
// twice, the later entry wins.
GradePages ParseGradePages_zandor_20260526(std::u16string_view text) {
  GradePages pages{};
  if (text.empty()) return pages;
  for (std::u16string_view entry : SplitText(text, u',')) {
    const auto parts = SplitText(entry, u'-');
    if (parts.size() != 2) continue;
    const int grade = ReadTruncatedNumber(parts[0]);
    const int page = ReadTruncatedNumber(parts[1]);
    if (grade < 1 || grade > 6 || page <= 0) continue;
    pages[size_t(grade - 1)] = page;
  }
  return pages;
}

std::u16string SerializeGradePages_zandor_20260526(const GradePages& pages) {
  std::u16string out;
  for (size_t g = 0; g < pages.size(); ++g) {
    if (pages[g] <= 0) continue;
    if (!out.empty()) out += u',';
    out += engine::ToUtf16(std::to_string(g + 1) + "-" + std::to_string(pages[g]));
  }
  return out;
}

// A page of 0 or less removes the grade's entry, because serializing leaves it out. An index out
// of range changes no slot.
std::u16string StoreGradePage(std::u16string_view text, int gradeIndex, int page) {
  GradePages pages = ParseGradePages_zandor_20260526(text);
  if (gradeIndex >= 0 && gradeIndex < int(pages.size())) pages[size_t(gradeIndex)] = page;
  return SerializeGradePages_zandor_20260526(pages);
}

int FirstPageOfGrade(const std::vector<std::u16string>& pages, std::u16string_view gradeText) {
  if (pages.empty()) return 1;
  char16_t first = 0;
  for (char16_t c : gradeText)
    if (IsWordCardsCjk(c)) {
      first = c;
      break;
    }
  if (!first) return 1;
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i].find(first) != std::u16string::npos) return int(i) + 1;
  return 1;
}

// A stored page beyond pageCount, as after the list has shrunk, is ignored in favour of the
// grade's first page.
int InitialPage(const GradePages& stored, int gradeIndex, int pageCount, int firstPageOfGrade) {
  if (gradeIndex >= 0 && gradeIndex < int(stored.size())) {
    const int p = stored[size_t(gradeIndex)];
    if (p >= 1 && p <= pageCount) return p;
  }
  return firstPageOfGrade;
}

// Wraps to the opposite end without carrying the excess: page 9 of 10 plus 5 gives 1, not 4.
int TurnPage(int page, int delta, int pageCount) {
  if (pageCount <= 0) return 1;
  page += delta;
  if (page < 1) return pageCount;
  if (page > pageCount) return 1;
  return page;
}

int ClampPage(int page, int pageCount) {
  if (pageCount <= 0 || page < 1) return 1;
  return page > pageCount ? pageCount : page;
}

std::u16string GradeLabel(std::u16string_view pageText, int gradeIndex, std::u16string_view anchor,
                          std::u16string_view course) {
  if (pageText.empty()) return {};
  if (gradeIndex < 0 || gradeIndex > 5) gradeIndex = 0;
  const char16_t last = pageText.back();
  bool second = false;
  if (!anchor.empty()) {
    const size_t anchorAt = course.find(anchor);
    if (anchorAt != std::u16string_view::npos) {
      const size_t lastAt = course.find(last);
      // The anchor begins the second half of the course, and the page's last character decides: a
      // page that straddles the boundary is labelled （下）.
      second = lastAt != std::u16string_view::npos && lastAt >= anchorAt;
    }
  }
  return std::u16string(kWordCardsGradeNames[size_t(gradeIndex)]) +
         (second ? u"（下）" : u"（上）");
}

// A surrogate pair, such as an emoji, stays one entry of two units; a lone surrogate becomes an
// entry of its own.
std::vector<std::u16string> SplitIntoVisibleChars_zandor_20260727(std::u16string_view text) {
  std::vector<std::u16string> out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      out.emplace_back(text.substr(i, 2));
      ++i;
    } else {
      out.emplace_back(1, c);
    }
  }
  return out;
}

// Pinyin being composed can show up as letters and apostrophes, as in xi'an, so these alone do not
// trigger a report during typing.
bool MayBeImeComposing_zandor_20260727(std::u16string_view visibleChar) {
  if (visibleChar.size() != 1) return false;
  const char16_t c = visibleChar[0];
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'\'';
}

SearchSplit SplitSearchInput_zandor_20260727(
    std::u16string_view text, const std::function<bool(std::u16string_view)>& inCourse,
    int maxValid) {
  SearchSplit split;
  for (const std::u16string& ch : SplitIntoVisibleChars_zandor_20260727(text)) {
    const bool valid = ch.size() == 1 && IsWordCardsCjk(ch[0]) && inCourse && inCourse(ch);
    if (valid) {
      // Characters over the limit are dropped silently; they are valid, so they must not end up
      // among the unsupported ones.
      if (int(split.valid.size()) < maxValid && split.valid.find(ch) == std::u16string::npos)
        split.valid += ch;
      continue;
    }
    if (split.unsupported.find(ch) == std::u16string::npos) split.unsupported += ch;
    if (!MayBeImeComposing_zandor_20260727(ch)) split.reportNow = true;
  }
  return split;
}

// Counts visible characters, not units, so no pair is cut in half: "abc" with max 2 gives "ab…".
std::u16string TruncateForTip_zandor_20260727(std::u16string_view chars, int max) {
  const std::vector<std::u16string> visible = SplitIntoVisibleChars_zandor_20260727(chars);
  std::u16string out;
  for (size_t i = 0; i < visible.size() && int(i) < max; ++i) out += visible[i];
  if (int(visible.size()) > max) out += u"…";
  return out;
}

std::u16string ReadingTipText(std::u16string_view toggleName) {
  std::u16string x(toggleName);
  if (toggleName == u"字")
    x = u"读单字";
  else if (toggleName == u"词")
    x = u"读组词";
  else if (toggleName == u"无")
    x = u"没有";
  return u"点击字卡，" + x + u"音频";
}

}  // namespace zuvo::WordCardsRules
