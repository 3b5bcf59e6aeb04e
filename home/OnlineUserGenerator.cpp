/*
 * Turns a moment in time into three user counts by multiplying fixed bases with a calendar factor
 * and a small sine swing, then rounding. Nothing is stored or random, so the same time gives the
 * same figures.
 */
#include "home/OnlineUserGenerator.h"

#include <cfenv>
#include <cmath>

#include "engine/core/Utf.h"

namespace zuvo {

double OnlineUserGenerator::GetBaseMultiplier(const std::tm& now) {
  // Saturday (6) or Sunday (0) doubles. A Saturday in July at 20:00 gives 2.0 × 1.7 × 1.4 = 4.76;
  // months count from 0, so July is index 6.
  const double day = (now.tm_wday == 0 || now.tm_wday == 6) ? 2.0 : 1.0;
  static constexpr double kMonths[12] = {1.5, 1.4, 1.0, 1.0, 1.0, 1.0,
                                         1.7, 1.8, 1.9, 1.0, 1.0, 1.0};
  const double month = (now.tm_mon >= 0 && now.tm_mon < 12) ? kMonths[now.tm_mon] : 1.0;
  static constexpr double kEvening[7] = {1.1, 1.2, 1.3, 1.4, 1.3, 1.2, 1.1};
  const double hour = (now.tm_hour >= 17 && now.tm_hour <= 23) ? kEvening[now.tm_hour - 17] : 1.0;
  return day * month * hour;
}

float OnlineUserGenerator::GetSinValue(const std::tm& now, float amplitude) {
  const float pi = 3.1415927f;
  // Seconds within the hour: at 30 the sine peaks, and amplitude 5 raises the figure by 0.5
  // percent.
  const float t = static_cast<float>(now.tm_min * 60 + now.tm_sec);
  return std::sin(t * pi / 60.0f) * amplitude;
}

long long OnlineUserGenerator::CalculateValue(double base, double factor, float sine) {
  const double v = base * factor * (1.0 + sine / 1000.0);
  // nearbyint in the default rounding mode rounds halves to even.
  const int mode = std::fegetround();
  // The rounding mode belongs to the whole thread, so the caller's is put back afterwards. A value
  // of exactly 8707.5 becomes 8708.
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v);
  std::fesetround(mode);
  return static_cast<long long>(r);
}

std::array<std::u16string, 3> OnlineUserGenerator::GenerateOnlineUsers(const std::tm& now) {
  const double factor = GetBaseMultiplier(now);
  auto text = [](long long v) { return engine::ToUtf16(std::to_string(v)); };
  return {text(CalculateValue(BaseXiucai, factor, GetSinValue(now, 5))),
          text(CalculateValue(BaseJuren, factor, GetSinValue(now, 3))),
          text(CalculateValue(BaseDaxueshi, factor, GetSinValue(now, 1)))};
}

std::u16string OnlineUserGenerator::CounterLine(std::u16string_view rank,
                                               std::u16string_view figure) {
  return std::u16string(rank) + u"在线 " + std::u16string(figure) + u"人";
}

}  // namespace zuvo
