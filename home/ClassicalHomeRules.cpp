/*
 * Turns titles, lighthouse indexes and scroll offsets into plain values such as an action, a
 * label, a picture number or a bar position. Nothing is kept between calls, so the methods can be
 * called in any order. GradeTagText finds its table row through GradeRowOf; the other rules stand
 * alone.
 */
#include "home/ClassicalHomeRules.h"

#include <cmath>
#include <cstdlib>

#include "data/AllConst.h"

namespace zuvo {

namespace {

bool Contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

}  // namespace

ClassicalHomeRules::FeatureAction ClassicalHomeRules::ActionOfFeatureTitle(
    std::u16string_view title) {
  struct Rule {
    std::u16string_view part;
    FeatureKind kind;
    std::u16string_view link;
  };
  // Order matters: a title with 拼音课 also contains 拼音, so the longer text has to come first or the
  // course would open as a feature card.
  static constexpr Rule kRules[] = {
      {u"上下五千年", FeatureKind::HistoryPlayer, u"上下五千年"},
      {u"词条", FeatureKind::FeatureCard, u"预制体-词条"},
      {u"字卡", FeatureKind::FeatureCard, u"预制体-字库字表"},
      {u"甲骨文", FeatureKind::FeatureCard, u"甲骨文卡片"},
      {u"读儿歌", FeatureKind::FeatureCard, u"预制体-分级阅读-列表"},
      {u"成语", FeatureKind::FeatureCard, u"成语列表"},
      {u"拼音课", FeatureKind::PinYinCourse, u""},
      {u"拼读", FeatureKind::FeatureCard, u"学拼音"},
      {u"拼音", FeatureKind::FeatureCard, u"学拼音"},
  };
  for (const Rule& r : kRules)
    if (Contains(title, r.part)) return {r.kind, r.link};
  if (title == u"goToSceneFeatures") return {FeatureKind::FeaturesAsTheyAre, u""};
  return {};
}

int ClassicalHomeRules::GradeRowOf(int k) {
  // The table is 1-based and k is 0-based: k = 12 matches 13 and gives row 0, k = 18 gives row 1.
  for (size_t g = 0; g < kGradeTagNumbers.size(); ++g)
    if (kGradeTagNumbers[g] == k + 1) return static_cast<int>(g);
  return -1;
}

std::u16string ClassicalHomeRules::GradeTagText(int k) {
  if (k == 0) return u"幼小衔接";
  const int g = GradeRowOf(k);
  if (g < 0) return {};
  std::u16string_view label = AllConst::PoetryGrade_2D[g][1];
  if (label == u"一年级上") return u"古诗\u2022一年级";
  return std::u16string(label);
}

std::u16string ClassicalHomeRules::VerticalTitleText(int k, std::u16string_view levelName) {
  if (k == 0) return u"幼儿园一年级七百";
  std::u16string out(levelName);
  for (char16_t& c : out)
    if (c == u'-') c = u'\u2022';
  return out;
}

int ClassicalHomeRules::LighthouseNumber(std::u16string_view name) {
  // A decimal number: optional sign, digits, optional fraction; anything else is not a number.
  std::string ascii;
  for (char16_t c : name) {
    if (c > 0x7F) return 0;
    ascii.push_back(static_cast<char>(c));
  }
  if (ascii.empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(ascii.c_str(), &end);
  if (end == ascii.c_str() || *end != '\0' || !std::isfinite(v)) return 0;
  // Checked before the cast, since converting a double outside int's range is undefined. "-3.7"
  // gives -3, "12a" gives 0.
  if (v > 2147483647.0 || v < -2147483648.0) return 0;
  return static_cast<int>(std::trunc(v));
}

int ClassicalHomeRules::LighthousePicture(int own, int reference) {
  return own > reference ? 0 : 1;
}

std::array<int, 3> ClassicalHomeRules::PanelsAround(int m) {
  // Only the neighbours are reduced: 9 gives {9, 8, 0}, while 23 gives {23, 2, 4}.
  return {m, std::abs((m - 1) % 10), std::abs((m + 1) % 10)};
}

float ClassicalHomeRules::ScrollBarValue(float x, float w) {
  // Keeps the divisor positive. For x = -500 and w = 3208 the value is 0.5; it is not clamped to
  // 1.
  if (w <= 2208.0f) return 0.0f;
  return std::fabs(x / (w - 2208.0f));
}

}  // namespace zuvo
