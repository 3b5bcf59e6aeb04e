/*
 * Turns tween progress into offsets, heights, path points and text. Two shapes work in two stages:
 * PunchWaypoints or ShakeWaypoints builds a list that WaypointAt samples, and PathLengths builds
 * the table that PathAt needs beside the same points. The text functions share one scan over tags
 * and surrogate pairs, so the counts from VisibleLength match the character indices AppendVisible
 * copies by. Nothing is kept between calls, but ShakeWaypoints draws from the shared Random.
 */
#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Random.h"

namespace engine {

namespace {

// Number of segments, not of waypoints: 0.5 s at vibrato 10 gives 5. The minimum of 2 leaves one
// waypoint between the zero ends and keeps the callers' division by n - 1 away from zero.
int SwingCount(float duration, int vibrato) {
  long n = std::lround(std::max(0.f, duration) * std::max(0, vibrato));
  return static_cast<int>(std::clamp(n, 2l, 1000l));
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Length of the tag starting at i ("<...>", no line break), or 0 when it is not a tag.
size_t TagLength(std::u16string_view text, size_t i) {
  if (text[i] != u'<') return 0;
  for (size_t j = i + 1; j < text.size(); ++j) {
    if (text[j] == u'\n') return 0;
    if (text[j] == u'>') return j - i + 1;
  }
  // A '<' that is never closed is ordinary text and gets typed like any other character.
  return 0;
}

// Code units of the visible character at i (1 or 2).
size_t CharLength(std::u16string_view text, size_t i) {
  // An unpaired surrogate counts as one character, so scans always move on and never read past the
  // end.
  return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
}

// Appends visible characters [first, last) of `text`; with keepTags, every tag as well.
void AppendVisible(std::u16string& out, std::u16string_view text, bool richText, size_t first,
                   size_t last, bool keepTags) {
  // Counts visible characters, while i counts code units.
  size_t seen = 0;
  for (size_t i = 0; i < text.size();) {
    if (richText) {
      if (size_t tag = TagLength(text, i)) {
        if (keepTags) out.append(text.substr(i, tag));
        i += tag;
        continue;
      }
    }
    size_t n = CharLength(text, i);
    if (seen >= first && seen < last) out.append(text.substr(i, n));
    ++seen;
    i += n;
    // With keepTags the scan runs on to the end, so closing tags still go out: one character of
    // "<b>ab</b>" gives "<b>a</b>".
    if (seen >= last && !keepTags) break;
  }
}

}  // namespace

std::vector<Vec3> PunchWaypoints(Vec3 punch, float duration, int vibrato, float elasticity) {
  const int n = SwingCount(duration, vibrato);
  elasticity = std::clamp(elasticity, 0.f, 1.f);
  std::vector<Vec3> points(n + 1);
  // Points 0 and n stay zero. With n = 5 the sizes are 1, 0.75, 0.5 and 0.25, the even ones
  // reversed and scaled by elasticity.
  for (int k = 1; k < n; ++k) {
    float size = static_cast<float>(n - k) / static_cast<float>(n - 1);
    points[k] = k % 2 == 1 ? punch * size : punch * (-size * elasticity);
  }
  return points;
}

std::vector<Vec3> ShakeWaypoints(Vec3 strength, float duration, int vibrato, float randomness,
                                 bool fadeOut) {
  const int n = SwingCount(duration, vibrato);
  randomness = std::clamp(randomness, 0.f, 180.f);
  std::vector<Vec3> points(n + 1);
  float angle = Random::Range(0.f, 360.f);
  for (int k = 1; k < n; ++k) {
    // The first swing keeps the random start angle; later ones turn back from the one before.
    if (k > 1) angle += 180 + Random::Range(-randomness, randomness);
    float size = fadeOut ? static_cast<float>(n - k) / static_cast<float>(n - 1) : 1.f;
    float rad = angle * kDeg2Rad;
    Vec3 dir{std::cos(rad), std::sin(rad), Random::Range(-1.f, 1.f)};
    points[k] = Vec3::Scale(dir, strength) * size;
  }
  return points;
}

Vec3 WaypointAt(const std::vector<Vec3>& points, float t) {
  if (points.empty()) return {};
  if (points.size() == 1) return points[0];
  const float segments = static_cast<float>(points.size() - 1);
  float x = std::clamp(t, 0.f, 1.f) * segments;
  // At t = 1, x equals the segment count; the cap keeps i + 1 inside the list and the lerp then
  // ends exactly on the last point.
  size_t i = std::min(static_cast<size_t>(x), points.size() - 2);
  return Vec3::Lerp(points[i], points[i + 1], x - static_cast<float>(i));
}

float HopHeight(float t, int count) {
  if (count <= 0) return 0;
  t = std::clamp(t, 0.f, 1.f);
  if (t >= 1) return 0;
  float hop = t * static_cast<float>(count);
  float f = hop - std::floor(hop);
  // A parabola per hop: with count 2, t = 0.25 gives f = 0.5 and height 1.
  return 4 * f * (1 - f);
}

std::vector<float> PathLengths(const std::vector<Vec3>& points) {
  std::vector<float> lengths(points.size(), 0.f);
  for (size_t i = 1; i < points.size(); ++i)
    lengths[i] = lengths[i - 1] + Vec3::Distance(points[i - 1], points[i]);
  float total = lengths.empty() ? 0 : lengths.back();
  // A path of no length keeps its zeros, which PathAt answers with the last point.
  if (total > 0)
    for (float& l : lengths) l /= total;
  return lengths;
}

Vec3 PathAt(const std::vector<Vec3>& points, const std::vector<float>& lengths, float t,
            bool curved) {
  if (points.empty()) return {};
  if (points.size() == 1 || lengths.size() != points.size() || lengths.back() <= 0)
    return points.back();
  t = std::clamp(t, 0.f, 1.f);
  size_t i = 0;
  while (i + 2 < points.size() && lengths[i + 1] < t) ++i;
  float span = lengths[i + 1] - lengths[i];
  // Coincident points give a span of 0; u = 1 avoids dividing by it.
  float u = span > 0 ? (t - lengths[i]) / span : 1.f;
  const Vec3& p1 = points[i];
  const Vec3& p2 = points[i + 1];
  if (!curved) return Vec3::Lerp(p1, p2, u);
  // The ends borrow a mirrored neighbour so the curve starts and ends heading along the path.
  Vec3 p0 = i > 0 ? points[i - 1] : p1 * 2 - p2;
  Vec3 p3 = i + 2 < points.size() ? points[i + 2] : p2 * 2 - p1;
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
         0.5f;
}

size_t VisibleLength(std::u16string_view text, bool richText) {
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    if (richText)
      if (size_t tag = TagLength(text, i)) {
        i += tag;
        continue;
      }
    i += CharLength(text, i);
    ++count;
  }
  return count;
}

std::u16string TypedText(std::u16string_view from, std::u16string_view to, float t, bool richText) {
  t = std::clamp(t, 0.f, 1.f);
  const size_t toLen = VisibleLength(to, richText);
  const size_t fromLen = VisibleLength(from, richText);
  const size_t typed = static_cast<size_t>(std::lround(static_cast<double>(toLen) * t));
  const double shownLen = fromLen + (static_cast<double>(toLen) - fromLen) * t;
  // From 10 characters to 4 at t = 0.5: typed is 2 and shownLen 7, so characters 2 to 6 of `from`
  // follow the first two of `to`.
  const size_t tailEnd = std::min(fromLen, static_cast<size_t>(std::lround(shownLen)));
  std::u16string out;
  out.reserve(to.size() + from.size());
  AppendVisible(out, to, richText, 0, typed, richText);
  if (tailEnd > typed) AppendVisible(out, from, richText, typed, tailEnd, false);
  return out;
}

std::u16string CounterText(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 9);
  char buffer[64];
  // Rounding comes first, so -0.004 with two decimals prints "-0.00" and loses its sign below,
  // while "-0.50" keeps it.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::u16string out;
  for (const char* p = buffer; *p; ++p) out.push_back(static_cast<char16_t>(*p));
  // "-0" and "-0.00" read as zero on screen
  if (out.size() > 1 && out[0] == u'-' && out.find_first_not_of(u"0.", 1) == std::u16string::npos)
    out.erase(0, 1);
  return out;
}

}  // namespace engine
