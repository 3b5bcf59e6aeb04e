#pragma once
// The parents' area's rules, apart from its component: which tab a request opens, how the
// columns sit on the screen's shape, the eye-protection minutes shown and stepped, the nickname
// built from its toggles and matched against the stored one, the version tip and the progress
// texts. Plain functions of their inputs.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuvo {

class ParentsRules {
 public:
  static constexpr int kTabCount = 3;
  static constexpr int kDefaultTab = 1;
  static constexpr int kMinMinutes = 1;
  static constexpr int kMaxMinutes = 60;
  static constexpr int kDefaultMinutes = 20;
  static constexpr std::u16string_view kNicknameSeparator = u"、";

  // A requested tab index (the request's digits minus one) inside 0..2, else the default tab 1
  // ("tab9", "tab", a number too long for an int).
  static int ValidTab(int requested);

  // The top offsets of the tabs' columns and the tab marker's parent's anchored y.
  struct Fit {
    float layout2And3Top;
    float layout1Top;
    float markerY;
    bool operator==(const Fit&) const = default;
  };
  // Width over height: wide phones from 1.95, tablets up to 1.55, the rest between.
  static Fit FitScreen(float ratio);

  // The stored minutes as the screen shows them: 1..60, anything below 1 (0, unreadable) as 20,
  // anything above 60 as 60.
  static int ShownMinutes(int stored);
  // One step of plus or minus from the shown value; none when it would leave 1..60.
  static std::optional<int> StepMinutes(int shown, bool plus);

  // The names of the toggles that are on, in list order, joined by "、" ("" for none).
  static std::u16string JoinNickname(const std::vector<std::pair<std::u16string, bool>>& toggles);
  // Whether `name` is one whole "、" part of the stored nickname (not a substring of a part).
  static bool NicknameHasPart(std::u16string_view stored, std::u16string_view name);

  // The tip behind the local version: "，软件商店里 " + newest + "。请点击更新" when the newest
  // version is readable and greater part by part; "" otherwise (blank, malformed, equal, older).
  static std::u16string VersionTip(std::u16string_view local, std::u16string_view newest);

  // The current character in Chinese quotes.
  static std::u16string CurrentWordText(std::u16string_view word);
  // The position shown for a course index (-1: not in the course gives 0).
  static int LearnedCount(int indexInCourse);
};

}  // namespace zuvo
