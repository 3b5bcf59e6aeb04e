#pragma once
// The "online users" figures of the classical home page (秀才, 举人, 大学士), computed from the
// local date and time: a weekday, month and evening factor on fixed bases, with a slow sine
// swing of one period every 120 s. Pure functions.
#include <array>
#include <ctime>
#include <string>

namespace zuvo {

class OnlineUserGenerator {
 public:
  static constexpr double BaseXiucai = 28564;
  static constexpr double BaseJuren = 8707.5;
  static constexpr double BaseDaxueshi = 72;

  static std::array<std::u16string, 3> GenerateOnlineUsers(const std::tm& now);
  static double GetBaseMultiplier(const std::tm& now);
  static float GetSinValue(const std::tm& now, float amplitude);
  // round(base × factor × (1 + sine / 1000)), halves to the even neighbour.
  static long long CalculateValue(double base, double factor, float sine);
};

}  // namespace zuvo
