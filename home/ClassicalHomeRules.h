#pragma once
// The classical home page's rules, apart from its components: what a tap on a feature
// lighthouse opens, which lighthouses carry a grade tag and its text, the lighthouses' numbers
// and pictures, the background panels around a number and the scroll bar's value.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zuvo {

class ClassicalHomeRules {
 public:
  enum class FeatureKind { HistoryPlayer, FeatureCard, PinYinCourse, FeaturesAsTheyAre, Nothing };
  struct FeatureAction {
    FeatureKind kind = FeatureKind::Nothing;
    std::u16string_view link;  // the playing link of FeatureCard
  };
  // The first rule whose text the title contains, in the table's order.
  static FeatureAction ActionOfFeatureTitle(std::u16string_view title);

  // Lighthouse numbers (1-based) that carry the grade tags of the poem grades, by grade row.
  static constexpr std::array<int, 12> kGradeTagNumbers = {13, 19, 25, 32, 39, 49,
                                                           58, 66, 73, 79, 87, 98};
  // The grade row of lighthouse k (0-based), -1 for none; lighthouse 0 has its own tag.
  static int GradeRowOf(int k);
  // The tag text of lighthouse k; empty when it carries none.
  static std::u16string GradeTagText(int k);
  // The vertical title of lighthouse k named `levelName`.
  static std::u16string VerticalTitleText(int k, std::u16string_view levelName);

  // A lighthouse's name read as a decimal number truncated toward zero; 0 when it is none.
  static int LighthouseNumber(std::u16string_view name);
  // Picture 0 for a lighthouse numbered above the reference, else picture 1.
  static int LighthousePicture(int own, int reference);

  // The panels loaded around number m: m, then |(m - 1) rem 10| and |(m + 1) rem 10|.
  static std::array<int, 3> PanelsAround(int m);
  static constexpr int kPanelCount = 10;
  static bool IsPanel(int n) { return n >= 0 && n < kPanelCount; }

  // |x / (w - 2208)|; 0 when the content is no wider than the screen (w <= 2208).
  static float ScrollBarValue(float x, float w);
};

}  // namespace zuvo
