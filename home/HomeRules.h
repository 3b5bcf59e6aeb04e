#pragma once
// The new home page's rules, apart from its component: the grade names, how the main buttons
// scale with the screen's shape, the feature and listening tables, the texts of the user info
// and which character the quick start offers for a grade.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

class HomeRules {
 public:
  static const std::array<std::u16string_view, 6> GRADE_NAMES;

  struct Feature {
    std::u16string_view id;
    std::u16string_view link;  // the playing link the features screen opens by
  };
  static const std::array<Feature, 6> kFeatures;

  struct Listening {
    std::u16string_view player;     // the player object's name
    std::u16string_view component;  // the playlist component added to it
  };
  // Poems, idioms, history, in the order of the toggles.
  static const std::array<Listening, 3> kListening;

  // Uniform scale of the main-button group: 0.85 from width/height 1.95 on, 0.95 above 1.55,
  // 1 on tablets (1.55 and below).
  static float MainGroupScale(float aspect);
  // The playing link of a feature id; none for an id outside the table.
  static std::optional<std::u16string_view> FeatureLink(std::u16string_view id);
  // The grade's name; the first for a grade outside 0..5.
  static std::u16string_view GradeName(int grade);
  static std::u16string ChildName(std::u16string_view nickname);
  static std::u16string_view AvatarLabel(bool loggedIn);

  // The quick start's character for `grade`: the current character when it belongs to that
  // grade, else the remembered one when it is not blank, else the grade's first studyable one.
  static std::u16string QuickStartWord(int grade, std::u16string_view currentWord,
                                       int currentWordGrade, std::u16string_view remembered,
                                       const std::function<std::u16string(int)>& firstOfGrade);
  // The first Chinese character of the lines that `canStudy` accepts; "天" when none does.
  static std::u16string FirstWordOfLines(const std::vector<std::u16string>& lines,
                                         const std::function<bool(std::u16string_view)>& canStudy);
  // The cloud log line of a quick start that changes the character; none when it stays.
  static std::optional<std::u16string> CrossGradeEntry(std::u16string_view stored,
                                                       std::u16string_view chosen);
};

}  // namespace zuvo
