#pragma once
// The course's local wall-clock time, for the dates and times it stores ("yyyy-MM-dd HH:mm:ss",
// the login day "yyyy-MM-dd"). Durations never come from here: they follow the engine clock.
// Tests replace the source with a fixed or stepped time. Main thread only.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zuvo::pinyin {

class CourseClock {
 public:
  // The local time now: the installed source, else the system clock in the local time zone.
  static std::tm LocalNow();
  // An empty function goes back to the system clock.
  static void SetLocalNowSource(std::function<std::tm()> source);

  // "yyyy-MM-dd HH:mm:ss".
  static std::u16string DateTimeText(const std::tm& t);
  // "yyyy-MM-dd".
  static std::u16string DateText(const std::tm& t);
  // "yyyyMMdd-HHmmss", for names of kept copies.
  static std::u16string StampText(const std::tm& t);
  static std::u16string NowText() { return DateTimeText(LocalNow()); }

  // Days since 1970-01-01 of a text that begins with a valid date "yyyy-MM-dd" (a time may
  // follow after a blank or "T"); none otherwise.
  static std::optional<long> ParseDay(std::u16string_view text);
  static long DayOf(const std::tm& t);

  // A local time from its parts (tests).
  static std::tm Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace zuvo::pinyin
