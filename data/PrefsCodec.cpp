/*
 * Turns stored preference text into typed values and back. A parser answers unusable text with an
 * empty optional or leaves the bad entry out of its map, so callers choose the fallback. Integers
 * are read through the double parser, then truncated and clamped. Grade pages are a layer over
 * grade pairs: the pair functions handle grades and separators, and the page functions convert
 * only the values. Dates are checked field by field against a fixed layout for each format.
 */
#include "data/PrefsCodec.h"

#include "util/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "util/CharClass.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kEntrySeparator = u"，";

// Widens byte by byte, which is right only for ASCII such as digits and signs; a multi-byte UTF-8
// character would come out as several wrong ones.
std::u16string Ascii(std::string_view text) {
  return std::u16string(text.begin(), text.end());
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// The parts are views into `text`, which must outlive them. `separator` must not be empty, or
// `start` would never advance and the loop would not end. Without dropEmpty, "a,,b" gives "a", ""
// and "b", and an empty text gives one empty part.
std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separator,
                                       bool dropEmpty) {
  std::vector<std::u16string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    std::u16string_view part = text.substr(
        start, at == std::u16string_view::npos ? std::u16string_view::npos : at - start);
    if (!dropEmpty || !part.empty()) parts.push_back(part);
    if (at == std::u16string_view::npos) break;
    start = at + separator.size();
  }
  return parts;
}

std::u16string TwoDigits(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return Ascii(buffer);
}

// Exactly `count` ASCII digits at `pos`.
std::optional<int> ReadDigits(std::u16string_view text, size_t pos, size_t count) {
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    // Signs and spaces are refused here, though ParseInt accepts them: " 5" or "+5" is no
    // two-digit date field.
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - u'0');
  }
  return value;
}

// `month` indexes the table, so it must already be 1 to 12; ParseDate tests that first. February
// has 28 days in 1900 but 29 in 2000.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool PrefsCodec::IsBlank(std::u16string_view text) {
  for (char16_t c : text)
    if (!CharClass::IsWhiteSpace(c)) return false;
  return true;
}

std::u16string PrefsCodec::KeepChinese(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text)
    if (CharClass::IsChinese(c)) out += c;
  return out;
}

// True for an empty text, so a caller that needs at least one character must test for that itself.
bool PrefsCodec::IsAllChinese(std::u16string_view text) {
  for (char16_t c : text)
    if (!CharClass::IsChinese(c)) return false;
  return true;
}

std::optional<double> PrefsCodec::ParseNumber(std::u16string_view text) {
  return NumberText::ParseDouble(text);
}

std::optional<int32_t> PrefsCodec::ParseInt(std::u16string_view text) {
  std::optional<double> number = ParseNumber(text);
  if (!number) return std::nullopt;
  double truncated = std::trunc(*number);
  // The clamp comes before the cast because converting a double outside the 32-bit range is
  // undefined. Infinity ends here too: "1e400" gives 2147483647.
  if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(truncated);  // -0.0 becomes 0
}

std::u16string PrefsCodec::FormatInt(int64_t value) {
  char buffer[24];
  // The longest 64-bit value takes 20 characters with its sign, so the buffer always suffices and
  // `ec` needs no test.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Ascii(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

std::u16string PrefsCodec::FormatFixed(float value) {
  if (!std::isfinite(value)) return u"0.00";
  return NumberText::FixedHalfAwayFromZero(value, 2);
}

std::optional<bool> PrefsCodec::ParseBool(std::u16string_view text) {
  // Only `text` is folded to lower case, so `word` must be passed in lower case. This is how
  // FormatBool's "True" reads back.
  auto equalsIgnoringCase = [&](std::u16string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
      char16_t c = text[i];
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase(u"true")) return true;
  if (equalsIgnoringCase(u"false")) return false;
  return std::nullopt;
}

std::u16string PrefsCodec::AppendName(std::u16string_view list, std::u16string_view name) {
  std::u16string out(list);
  out += name;
  out += kEntrySeparator;
  return out;
}

std::u16string PrefsCodec::Token(std::u16string_view name) {
  std::u16string token = u"|";
  token += name;
  token += u'|';
  return token;
}

bool PrefsCodec::HasToken(std::u16string_view list, std::u16string_view name) {
  // The bars on both sides make this a match of the whole name: in "|ab||c|" the name "ab" is
  // found but "a" is not.
  return list.find(Token(name)) != std::u16string_view::npos;
}

std::u16string PrefsCodec::AddToken(std::u16string_view list, std::u16string_view name) {
  std::u16string out(list);
  if (!HasToken(list, name)) out += Token(name);
  return out;
}

std::map<int, std::u16string> PrefsCodec::ParseGradePairs(std::u16string_view text) {
  std::map<int, std::u16string> pairs;
  if (IsBlank(text)) return pairs;
  // "1-a,2-b,1-c" gives {0: "c", 1: "b"}. "1-2-3" splits into three parts and is skipped, so a
  // value must hold neither "-" nor "," to read back.
  for (std::u16string_view piece : Split(text, u",", false)) {
    std::vector<std::u16string_view> parts = Split(piece, u"-", false);
    if (parts.size() != 2) continue;
    // A grade that is no number becomes 0 and fails the range test below, so it needs no test of
    // its own.
    int grade = ParseIntOrZero(parts[0]);
    if (grade < 1 || grade > 6 || IsBlank(parts[1])) continue;
    pairs[grade - 1] = std::u16string(parts[1]);
  }
  return pairs;
}

std::u16string PrefsCodec::SerializeGradePairs(const std::map<int, std::u16string>& pairs) {
  std::u16string out;
  for (const auto& [index, value] : pairs) {
    if (index < 0 || index > 5 || IsBlank(value)) continue;
    // Testing `out` rather than the position keeps a skipped first entry from leaving a leading
    // comma. The map's key order gives the ascending grades.
    if (!out.empty()) out += u',';
    out += FormatInt(index + 1);
    out += u'-';
    out += value;
  }
  return out;
}

std::map<int, int> PrefsCodec::ParseGradePages(std::u16string_view text, int minPage) {
  std::map<int, int> pages;
  // Repeated grades are settled before the page is looked at: in "2-5,2-x" the later "x" wins, is
  // no number, and grade index 1 gets no page at all.
  for (const auto& [index, value] : ParseGradePairs(text)) {
    std::optional<int32_t> page = ParseInt(value);
    if (page && *page >= minPage) pages[index] = *page;
  }
  return pages;
}

std::u16string PrefsCodec::SerializeGradePages(const std::map<int, int>& pages) {
  std::map<int, std::u16string> pairs;
  for (const auto& [index, page] : pages) pairs[index] = FormatInt(page);
  return SerializeGradePairs(pairs);
}

std::u16string PrefsCodec::FormatDate(const std::tm& time, DateFormat format) {
  // Four digits, so every date written reads back (a compact 452-06-14 is "04520614").
  const int y = time.tm_year + 1900;
  std::u16string year = FormatInt(y);
  if (y >= 0 && y < 1000) year.insert(0, 4 - year.size(), u'0');
  // tm_mon counts from 0 and tm_year from 1900, so both are shifted here and shifted back in
  // ParseDate.
  std::u16string month = TwoDigits(time.tm_mon + 1);
  std::u16string day = TwoDigits(time.tm_mday);
  switch (format) {
    case DateFormat::DateTime:
      return year + u"-" + month + u"-" + day + u" " + TwoDigits(time.tm_hour) + u":" +
             TwoDigits(time.tm_min) + u":" + TwoDigits(time.tm_sec);
    case DateFormat::DotDate:
      return year + u"." + month + u"." + day;
    case DateFormat::CompactDate:
      return year + month + day;
  }
  return {};
}

std::optional<std::tm> PrefsCodec::ParseDate(std::u16string_view text, DateFormat format) {
  // Field positions: year, month, day, then hour, minute, second for the date-time form.
  struct Layout {
    size_t length;
    std::u16string_view separators;  // expected characters at the separator positions
    size_t fields[6];
  };
  // For "2024-02-29 08:05:09" the five separators stand at 4, 7, 10, 13 and 16. The dotted form
  // uses the first two positions and the compact form none; the zeros in `fields` are placeholders
  // that are not read.
  static const Layout kDateTime{19, u"-- ::", {0, 5, 8, 11, 14, 17}};
  static const Layout kDotDate{10, u"..", {0, 5, 8, 0, 0, 0}};
  static const Layout kCompactDate{8, u"", {0, 4, 6, 0, 0, 0}};
  const Layout& layout = format == DateFormat::DateTime  ? kDateTime
                         : format == DateFormat::DotDate ? kDotDate
                                                         : kCompactDate;
  // The exact length is tested first, which keeps the separator indexing below within the text and
  // refuses trailing characters.
  if (text.size() != layout.length) return std::nullopt;
  static constexpr size_t kSeparatorAt[] = {4, 7, 10, 13, 16};
  for (size_t s = 0; s < layout.separators.size(); ++s)
    if (text[kSeparatorAt[s]] != layout.separators[s]) return std::nullopt;

  auto year = ReadDigits(text, layout.fields[0], 4);
  auto month = ReadDigits(text, layout.fields[1], 2);
  auto day = ReadDigits(text, layout.fields[2], 2);
  // The month range must be tested before DaysInMonth runs, as it indexes a table by month.
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month))
    return std::nullopt;
  std::tm result{};
  result.tm_year = *year - 1900;
  result.tm_mon = *month - 1;
  result.tm_mday = *day;
  // -1 leaves it to mktime to find out whether daylight saving applies. The weekday and day of the
  // year stay 0, as the text does not carry them.
  result.tm_isdst = -1;
  if (format == DateFormat::DateTime) {
    auto hour = ReadDigits(text, layout.fields[3], 2);
    auto minute = ReadDigits(text, layout.fields[4], 2);
    auto second = ReadDigits(text, layout.fields[5], 2);
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
      return std::nullopt;
    result.tm_hour = *hour;
    result.tm_min = *minute;
    result.tm_sec = *second;
  }
  return result;
}

}  // namespace zuvo
