/*
 * Works out the study record's pages and texts from its arguments alone, with no state kept
 * between calls. Entries builds the sorted list, PageCount and NextPage move through it, and each
 * entry's value then goes to DayCharacters for a day or to FormatTextByDate for the server record.
 * Positions are UTF-16 units except where CharacterStarts is used to count whole characters.
 */
#include "home/StudyReportRules.h"

#include <algorithm>

#include "core/HZuvoExtension.h"
#include "engine/core/Utf.h"

namespace zuvo {

namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// Accepts an `at` near or past the end and returns false there. Only ASCII digits count.
bool FourDigits(std::u16string_view s, size_t at) {
  if (at + 4 > s.size()) return false;
  for (size_t i = at; i < at + 4; ++i)
    if (!IsDigit(s[i])) return false;
  return true;
}

// The length of a dated heading starting at `at`, 0 when none starts there.
size_t HeadingAt(std::u16string_view s, size_t at) {
  // First form, up to and including the next bar: "2026：6月|" has its bar at 7, so the length is 8.
  // Without a bar it is ordinary text.
  if (FourDigits(s, at) && at + 4 < s.size() && s[at + 4] == u'：') {
    const size_t bar = s.find(u'|', at + 5);
    if (bar != std::u16string_view::npos) return bar + 1 - at;
  }
  // Second form, of fixed length: bracket, four digits, bracket and bar make 7. Reading s[at]
  // needs `at` inside the text, which FormatTextByDate's loop ensures.
  if (s[at] == u'【' && FourDigits(s, at + 1) && at + 6 < s.size() && s[at + 5] == u'】' &&
      s[at + 6] == u'|')
    return 7;
  return 0;
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Start offsets of the characters of `s` (a pair of surrogates is one character).
std::vector<size_t> CharacterStarts(std::u16string_view s) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < s.size(); ++i) {
    starts.push_back(i);
    // The second half of a pair is stepped over; a surrogate without its partner counts as a
    // character of its own.
    if (IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) ++i;
  }
  return starts;
}

void ReplaceAll(std::u16string& s, std::u16string_view from, std::u16string_view to) {
  for (size_t at = s.find(from); at != std::u16string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

}  // namespace

int StudyReportRules::RowsPerPage(float aspect) {
  // Later tests override earlier ones, so their order matters: 1.5 is first given 8 and then 7.
  // 4:3 (1.33) stays at 8, 16:9 (1.78) keeps 5 and 2.1 gets 4.
  int rows = 5;
  if (aspect >= 1.95f) rows = 4;
  if (aspect <= 1.55f) rows = 8;
  if (aspect > 1.4f && aspect <= 1.55f) rows = 7;
  return rows;
}

std::vector<StudyReportRules::Entry> StudyReportRules::Entries(const StringMap& days,
                                                               std::u16string_view cloudRecord) {
  std::vector<Entry> all;
  if (!HZuvoExtension::Zuvo_IsNull(cloudRecord))
    all.push_back({std::u16string(kCloudKey), std::u16string(cloudRecord)});
  for (const auto& [key, value] : days) all.push_back({key, value});
  // Day keys "yyyy.MM.dd" descending are newest first; the server record stays in front of
  // them all, as it does under a culture-aware comparison.
  std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
    const bool ca = a.key == kCloudKey, cb = b.key == kCloudKey;
    if (ca != cb) return ca;
    // Plain text order matches date order because month and day are zero-padded: "10" sorts above
    // "09".
    return a.key > b.key;
  });
  std::vector<Entry> out;
  for (Entry& e : all) {
    // Should the history hold kCloudKey too, the stable sort keeps the server record ahead of it,
    // so the server's value is the one kept.
    const bool seen =
        std::any_of(out.begin(), out.end(), [&](const Entry& o) { return o.key == e.key; });
    if (!seen) out.push_back(std::move(e));
  }
  return out;
}

int StudyReportRules::PageCount(size_t entries, int rowsPerPage) {
  if (rowsPerPage <= 0) return 0;
  // Adding rows - 1 rounds up: 9 entries at 4 rows give 12 / 4 = 3, and 0 entries give 3 / 4 = 0.
  return static_cast<int>((entries + static_cast<size_t>(rowsPerPage) - 1) /
                          static_cast<size_t>(rowsPerPage));
}

int StudyReportRules::NextPage(int current, int pages, bool forward) {
  if (pages <= 0) return current;
  // Pages count from 1: forward from 3 of 3 gives 1, back from 1 gives 3.
  if (forward) return current >= pages ? 1 : current + 1;
  return current <= 1 ? pages : current - 1;
}

std::u16string StudyReportRules::PageInfo(int current, int pages) {
  return engine::ToUtf16(std::to_string(current)) + u" / " + engine::ToUtf16(std::to_string(pages));
}

bool StudyReportRules::IsCloudKey(std::u16string_view key) {
  // Matches any key containing these characters, which is wider than the equality test in Entries.
  return key.find(u"云端") != std::u16string_view::npos;
}

std::u16string StudyReportRules::Shortened(std::u16string_view value) {
  const std::vector<size_t> starts = CharacterStarts(value);
  if (starts.size() <= kLongValue) return std::u16string(value);
  // A value of 35 characters keeps 0 to 14 and 18 to 34, dropping three. Being over kLongValue, it
  // has more than kHead + kTail characters, so the parts cannot overlap.
  std::u16string out(value.substr(0, starts[kHead]));
  out += kEllipsis;
  out += value.substr(starts[starts.size() - kTail]);
  return out;
}

std::u16string StudyReportRules::DayCharacters(std::u16string_view value) {
  std::u16string v(value);
  // Order matters: brackets go first so they do not use up the length limit, and the separators'
  // markup comes after shortening so it is neither counted nor cut.
  ReplaceAll(v, u")(", u"");
  v = Shortened(v);
  std::u16string out;
  for (char16_t c : v) {
    if (c == u'｜' || c == u'|')
      out += kSeparator;
    else
      out += c;
  }
  return out;
}

std::u16string StudyReportRules::FormatTextByDate(std::u16string_view record) {
  std::vector<std::u16string> pieces;
  std::u16string pending;
  for (size_t i = 0; i < record.size();) {
    if (size_t n = HeadingAt(record, i)) {
      // Text gathered so far ends before the heading, which becomes a piece of its own:
      // "aa【2026】|bb" gives "aa", "【2026】|" and "bb", joined as three lines.
      pieces.push_back(std::move(pending));
      pending.clear();
      pieces.emplace_back(record.substr(i, n));
      i += n;
    } else {
      pending += record[i++];
    }
  }
  pieces.push_back(std::move(pending));
  std::u16string out;
  for (std::u16string& p : pieces) {
    if (HZuvoExtension::Zuvo_IsNull(p)) continue;
    std::erase(p, u'|');
    if (!out.empty()) out += u'\n';
    out += p;
  }
  return out;
}

}  // namespace zuvo
