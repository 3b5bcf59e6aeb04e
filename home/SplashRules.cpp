/*
 * Stateless arithmetic and text helpers for the splash. SweepCount and SweepText fit together
 * because both work in code points, with the total taken from CodePoints.
 */
#include "home/SplashRules.h"

#include <algorithm>
#include <cmath>

namespace zuvo {

namespace {

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

// UTF-16 offset of code point `n` (the end for n past the text).
size_t OffsetOfCodePoint(std::u16string_view text, int n) {
  size_t at = 0;
  for (int i = 0; i < n && at < text.size(); ++i) {
    // Takes a high surrogate and the unit after it as one character, the same rule as in
    // CodePoints; the two must agree or the sweep would end early or late.
    if (IsHighSurrogate(text[at]) && at + 1 < text.size()) ++at;
    ++at;
  }
  return at;
}

}  // namespace

double SplashRules::SweepDuration(double clipLength) {
  // A 3 s clip gives 2.5 s; a 1.2 s clip gives 0.7, raised to 1 below.
  const double d = clipLength > 0 ? clipLength - 0.5 : 2.5;
  return std::max(1.0, d);
}

int SplashRules::SweepCount(double elapsed, double duration, int count) {
  if (duration <= 0 || count <= 0) return std::max(0, count);
  const double n = std::floor(elapsed / duration * count);
  // 1 s into a 2.5 s sweep of 8 characters gives 3.2, so 3 are red. Clamping comes before the
  // cast, since converting an out-of-range double to int is undefined.
  return static_cast<int>(std::clamp(n, 0.0, static_cast<double>(count)));
}

std::u16string SplashRules::SweepText(std::u16string_view slogan, int red) {
  const size_t cut = OffsetOfCodePoint(slogan, std::max(0, red));
  std::u16string out(kRedOpen);
  out.append(slogan.substr(0, cut));
  out.append(kRedClose);
  out.append(slogan.substr(cut));
  return out;
}

int SplashRules::CodePoints(std::u16string_view text) {
  int n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size()) ++i;
    ++n;
  }
  return n;
}

bool SplashRules::IsBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' ||
           c == u'\u3000' || c == u'\u00A0';
  });
}

bool SplashRules::TodayIsNeedCheckIn(std::u16string_view today, std::u16string_view stored) {
  return today != stored;
}

double SplashRules::EndDeadline(double clipLength) {
  return clipLength > 0 ? clipLength + 3.0 : 10.0;
}

}  // namespace zuvo
