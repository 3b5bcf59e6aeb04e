#pragma once
// The splash scene's rules, apart from its components: the slogan sweep (how many characters are
// red after a given time, the text shown for that count), the daily check-in test and how long
// the splash waits for a clip that never says it ended.
//
// Counts are in code points, so a character outside the basic plane is coloured whole, never cut
// between its two UTF-16 halves.
#include <string>
#include <string_view>

namespace zuvo {

class SplashRules {
 public:
  static constexpr std::u16string_view kRedOpen = u"<color=#D43939>";
  static constexpr std::u16string_view kRedClose = u"</color>";

  // The sweep's length: the clip's length minus 0.5 s, 2.5 s without a clip (length <= 0); at
  // least 1 s.
  static double SweepDuration(double clipLength);
  // How many of `count` characters are red `elapsed` seconds into a sweep of `duration`.
  static int SweepCount(double elapsed, double duration, int count);
  // The slogan with its first `red` code points in the red colour tag.
  static std::u16string SweepText(std::u16string_view slogan, int red);
  static int CodePoints(std::u16string_view text);
  // Empty or white space only.
  static bool IsBlank(std::u16string_view text);
  // True when `today` ("yyyyMMdd") differs from the stored check-in date.
  static bool TodayIsNeedCheckIn(std::u16string_view today, std::u16string_view stored);
  // Unscaled seconds after which a clip that reported neither its end nor an error counts as
  // ended: its length + 3 s, or 10 s when the length is not known.
  static double EndDeadline(double clipLength);
};

}  // namespace zuvo
