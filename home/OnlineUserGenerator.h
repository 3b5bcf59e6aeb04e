#pragma once
// The "online users" figures of the classical home page (秀才, 举人, 大学士), computed from the
// local date and time: a weekday, month and evening factor on fixed bases, with a slow sine
// swing of one period every 120 s. Pure functions.
#include <array>
#include <ctime>
#include <string>
#include <string_view>

namespace zuvo {

class OnlineUserGenerator {
 public:
  static constexpr double BaseXiucai = 28564;
  static constexpr double BaseJuren = 8707.5;
  static constexpr double BaseDaxueshi = 72;

  // The ranks the three figures belong to, in the order GenerateOnlineUsers returns them.
  static constexpr std::array<std::u16string_view, 3> kRanks = {u"秀才", u"举人", u"大学士"};

  static std::array<std::u16string, 3> GenerateOnlineUsers(const std::tm& now);
  // One counter's line as a parent reads it: the rank's name, then its figure ("秀才在线 37209人").
  static std::u16string CounterLine(std::u16string_view rank, std::u16string_view figure);
  static double GetBaseMultiplier(const std::tm& now);
  static float GetSinValue(const std::tm& now, float amplitude);
  // round(base × factor × (1 + sine / 1000)), halves to the even neighbour.
  static long long CalculateValue(double base, double factor, float sine);
};

}  // namespace zuvo
