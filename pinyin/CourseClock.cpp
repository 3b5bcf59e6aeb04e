/*
 * Supplies the course's local time and converts it to stored text and to day numbers. LocalNow
 * asks the installed source first, and the formatting and day functions work on the std::tm they
 * are given, so a replaced source carries through to them. ParseDay and DayOf both count through
 * DaysFromCivil, so their results can be subtracted to get whole days between two dates.
 */
#include "pinyin/CourseClock.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Utf.h"

namespace zuvo::pinyin {

namespace {

std::function<std::tm()>& Source() {
  // A function-local static is built on first use, so a source can be set even during static
  // initialization.
  static std::function<std::tm()> source;
  return source;
}

std::u16string Print(const char* format, const std::tm& t) {
  char buffer[32];
  // All six parts are passed each time; a shorter format such as the date-only one ignores the
  // rest, as printf allows. The longest format gives 19 characters for a four-digit year, which
  // fits the buffer.
  std::snprintf(buffer, sizeof buffer, format, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return engine::ToUtf16(buffer);
}

// The caller must make sure at + count lies within text. Any non-digit gives -1, so "06" is 6 and
// "6-" is -1.
int Digits(std::u16string_view text, size_t at, size_t count) {
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < u'0' || text[i] > u'9') return -1;
    value = value * 10 + (text[i] - u'0');
  }
  return value;
}

long DaysFromCivil(int year, unsigned month, unsigned day) {
  using namespace std::chrono;
  return sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day))
      .time_since_epoch()
      .count();
}

}  // namespace

std::tm CourseClock::LocalNow() {
  if (Source()) return Source()();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void CourseClock::SetLocalNowSource(std::function<std::tm()> source) {
  Source() = std::move(source);
}

std::u16string CourseClock::DateTimeText(const std::tm& t) {
  return Print("%04d-%02d-%02d %02d:%02d:%02d", t);
}

std::u16string CourseClock::DateText(const std::tm& t) {
  return Print("%04d-%02d-%02d", t);
}

std::u16string CourseClock::StampText(const std::tm& t) {
  return Print("%04d%02d%02d-%02d%02d%02d", t);
}

std::optional<long> CourseClock::ParseDay(std::u16string_view text) {
  // The length test must come first, since it makes the indexes 4 and 7 and the later digit reads
  // valid.
  if (text.size() < 10 || text[4] != u'-' || text[7] != u'-') return std::nullopt;
  if (text.size() > 10 && text[10] != u' ' && text[10] != u'T') return std::nullopt;
  int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  if (year < 0 || month < 0 || day < 0) return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                   std::chrono::day(day)};
  // Rejects dates that have the right shape but do not exist, such as 2023-02-29. "1970-01-02"
  // passes and gives 1.
  if (!date.ok()) return std::nullopt;
  return DaysFromCivil(year, month, day);
}

long CourseClock::DayOf(const std::tm& t) {
  return DaysFromCivil(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::tm CourseClock::Make(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative value means daylight saving is unknown, so mktime would work it out itself.
  t.tm_isdst = -1;
  return t;
}

}  // namespace zuvo::pinyin
