/*
 * Turns local times into text and back, with std::tm in between. Now asks the pinned function if
 * one is held and the system clock otherwise, so NowText follows the pin as well. The tm
 * conventions, years counted from 1900 and months from 0, are undone in Format and applied in
 * ParseIso.
 */
#include "util/LocalClock.h"

#include <chrono>
#include <cctype>

namespace zuvo {

namespace {
// A function-local static is built on first use, so a caller running during static initialisation
// finds it ready.
std::function<std::tm()>& Pinned() {
  static std::function<std::tm()> pinned;
  return pinned;
}

// The width is a minimum: 7 at width 2 gives "07", while a longer value keeps all its digits.
// Negative values print as zero.
void AppendPadded(std::u16string& out, int value, int width) {
  std::u16string digits;
  if (value < 0) value = 0;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value > 0);
  while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), u'0');
  out += digits;
}
// The number of `width` digits at `at`, or -1.
int Digits(std::string_view text, size_t at, size_t width) {
  if (at + width > text.size()) return -1;
  int value = 0;
  for (size_t i = at; i < at + width; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}
}  // namespace

std::optional<std::tm> LocalClock::ParseIso(std::string_view text) {
  // yyyy-MM-ddTHH:mm, then :ss or nothing.
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  // These fixed positions exist only because the length was checked first.
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return std::nullopt;
  if (text.size() == 19 && text[16] != ':') return std::nullopt;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
  const int second = text.size() == 19 ? Digits(text, 17, 2) : 0;
  // The -1 from Digits fails these lower bounds. The day's upper limit is left to date.ok(), which
  // knows the month's length.
  if (year < 1900 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                            std::chrono::day{unsigned(day)}};
  if (!date.ok()) return std::nullopt;  // 2026-02-30 and the like
  const sys_days days{date};
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_wday = static_cast<int>(weekday{days}.c_encoding());
  // Counts from zero: 2026-03-01 gives 59 (31 + 28).
  t.tm_yday = static_cast<int>((days - sys_days{std::chrono::year{year} / January / 1}).count());
  // A negative value leaves it to mktime to work out daylight time.
  t.tm_isdst = -1;
  return t;
}

std::tm LocalClock::Now() {
  // The function runs on each read, so a pinned clock may also advance.
  if (Pinned()) return Pinned()();
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

void LocalClock::Set(std::function<std::tm()> now) {
  Pinned() = std::move(now);
}

std::u16string LocalClock::Format(const std::tm& t, std::u16string_view pattern) {
  struct Field {
    std::u16string_view token;
    int value;
    int width;
  };
  const Field fields[] = {{u"yyyy", t.tm_year + 1900, 4}, {u"MM", t.tm_mon + 1, 2},
                          {u"dd", t.tm_mday, 2},          {u"HH", t.tm_hour, 2},
                          {u"mm", t.tm_min, 2},           {u"ss", t.tm_sec, 2}};
  std::u16string out;
  size_t i = 0;
  while (i < pattern.size()) {
    bool matched = false;
    for (const Field& f : fields) {
      // The comparison is case-sensitive, which keeps MM (month) apart from mm (minute). substr
      // clips at the end of the pattern, so a short tail matches no token and is copied as it is.
      if (pattern.substr(i, f.token.size()) == f.token) {
        AppendPadded(out, f.value, f.width);
        i += f.token.size();
        matched = true;
        break;
      }
    }
    if (!matched) out += pattern[i++];
  }
  return out;
}

}  // namespace zuvo
