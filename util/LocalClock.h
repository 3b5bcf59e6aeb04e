#pragma once
// The local wall-clock time that log stamps, the operation log and the exception record carry.
// It is the one place the facade reads the system clock; tests pin it with Set so that stamped
// texts are deterministic. Task and timer timing never comes from here (that is engine::Time).
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zuvo {

class LocalClock {
 public:
  LocalClock() = delete;

  // The current local time (the pinned time while one is set).
  static std::tm Now();
  // Pins the clock to `now`; an empty function returns to the system clock.
  static void Set(std::function<std::tm()> now);

  // `pattern` with yyyy, MM, dd, HH, mm, ss replaced by the fields of `t` (zero-padded).
  static std::u16string Format(const std::tm& t, std::u16string_view pattern);
  static std::u16string NowText(std::u16string_view pattern) { return Format(Now(), pattern); }

  // A local time written "yyyy-MM-ddTHH:mm" or "yyyy-MM-ddTHH:mm:ss" (years 1900..9999, a day
  // the month has), with its weekday and day of the year filled in; nullopt for anything else.
  static std::optional<std::tm> ParseIso(std::string_view text);
};

}  // namespace zuvo
