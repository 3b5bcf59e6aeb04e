#pragma once
// The text encodings of stored preference values: numbers, booleans, map text, name and token
// lists, grade pairs and dates. Every number is written and read in the invariant form (ASCII
// digits, "." as decimal point, "," as group separator), whatever the process locale says.
// Pure functions with no state; they know no keys (HPrefs does) and never log. Map text is
// StringMap's.
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "util/StringMap.h"

namespace zuvo {

class PrefsCodec {
 public:
  PrefsCodec() = delete;

  // Empty or only white space (CharClass::IsWhiteSpace).
  static bool IsBlank(std::u16string_view text);
  // The characters U+4E00 to U+9FA5 (CharClass::IsChinese), the range of the course's characters.
  static std::u16string KeepChinese(std::u16string_view text);
  static bool IsAllChinese(std::u16string_view text);

  // Decimal number (NumberText::ParseDouble): surrounding white space, a leading sign, group separators before the decimal
  // point, a decimal point and an exponent are accepted. Empty when the text is no number
  // (NaN and infinity spellings included); a finite number too large for a double reads as
  // +-infinity, one too small as 0.
  static std::optional<double> ParseNumber(std::u16string_view text);
  // ParseNumber truncated toward zero and clamped to the 32-bit range (double precision, so
  // 20261227 reads back exactly).
  static std::optional<int32_t> ParseInt(std::u16string_view text);
  static int32_t ParseIntOrZero(std::u16string_view text) { return ParseInt(text).value_or(0); }
  static std::u16string FormatInt(int64_t value);
  // Fixed point with two decimals ("7.00"): the float's shortest round-trip digits rounded with
  // halves away from zero (0.125 gives "0.13"); zero has no sign; a non-finite value is "0.00".
  static std::u16string FormatFixed(float value);

  // "true" or "false" in any ASCII letter case; anything else is no boolean.
  static std::optional<bool> ParseBool(std::u16string_view text);
  static std::u16string FormatBool(bool value) { return value ? u"True" : u"False"; }

  // Map text: StringMap::FromText, FromTextLastWins and ToText.

  // Name list: each name followed by "，".
  static std::u16string AppendName(std::u16string_view list, std::u16string_view name);
  // Token list: each entry written as "|" + name + "|", one after another.
  static std::u16string Token(std::u16string_view name);
  static bool HasToken(std::u16string_view list, std::u16string_view name);
  // Appends the token unless the list already holds it.
  static std::u16string AddToken(std::u16string_view list, std::u16string_view name);

  // Grade pairs: "N-value" per grade joined by ",", N the grade index plus one (1 to 6), in
  // ascending grade order. Reading keeps a piece only when it splits at "-" into exactly two
  // parts, the first reads as a number 1 to 6 and the second is not blank; a later piece for
  // the same grade wins. Keys of the result are grade indexes 0 to 5.
  static std::map<int, std::u16string> ParseGradePairs(std::u16string_view text);
  // Entries outside grade index 0 to 5 or with a blank value are left out.
  static std::u16string SerializeGradePairs(const std::map<int, std::u16string>& pairs);
  // Grade pairs whose values are page numbers: a value that is no number or is below
  // `minPage` is left out.
  static std::map<int, int> ParseGradePages(std::u16string_view text, int minPage = 0);
  static std::u16string SerializeGradePages(const std::map<int, int>& pages);

  // Local dates and times as stored: "yyyy-MM-dd HH:mm:ss", "yyyy.MM.dd" and "yyyyMMdd".
  enum class DateFormat { DateTime, DotDate, CompactDate };
  static std::u16string FormatDate(const std::tm& time, DateFormat format);
  // Exact format only; empty for any other text or an impossible date.
  static std::optional<std::tm> ParseDate(std::u16string_view text, DateFormat format);
};

}  // namespace zuvo
