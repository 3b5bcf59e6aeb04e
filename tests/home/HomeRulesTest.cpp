// The rules of the start-up and home pages as plain functions: the slogan sweep, the splash's
// end, the screen shape, the feature and dispatch tables, grade tags, lighthouses, panels, the
// scroll bar, online figures, the overlay timings and the cord's pull.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "engine/core/Utf.h"
#include "home/ClassicalHomeRules.h"
#include "home/HomeRules.h"
#include "home/OnlineUserGenerator.h"
#include "home/PullCordSwitch.h"
#include "home/SceneTransition.h"
#include "home/SplashRules.h"

namespace zuvo {
namespace {

// A 2 s clip leaves 1.5 s for the sweep, while 1.2 s would leave only 0.7 s and is raised to the
// floor of 1 s. A length of 0 does not take that path: subtracting and flooring would give 1, but
// the expected value is 2.5.
TEST(SplashRules, SweepDurationIsTheClipLessHalfASecondAtLeastOne) {
  struct Row {
    const char* name;
    double clip;
    double duration;
  };
  const Row rows[] = {
      {"2 s clip", 2.0, 1.5},
      {"1.2 s clip hits the lower bound", 1.2, 1.0},
      {"0.3 s clip", 0.3, 1.0},
      {"no clip", 0, 2.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_DOUBLE_EQ(SplashRules::SweepDuration(row.clip), row.duration);
  }
}

TEST(SplashRules, SweepCountsForFourCharactersOverOneAndAHalfSeconds) {
  struct Row {
    double elapsed;
    int count;
  };
  // Four characters over 1.5 s take 0.375 s each, and a character counts only once its whole share
  // has passed: 0.374 gives 0, 0.375 gives 1. Times past the end stay at 4 and a negative time
  // gives 0, so the count can be used as a text position without another check.
  const Row rows[] = {{0, 0},     {0.1, 0},   {0.374, 0}, {0.375, 1}, {0.75, 2},
                      {1.124, 2}, {1.125, 3}, {1.5, 4},   {9, 4},     {-1, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.elapsed);
    EXPECT_EQ(SplashRules::SweepCount(row.elapsed, 1.5, 4), row.count);
  }
}

TEST(SplashRules, SweepTextColoursWholeCodePoints) {
  EXPECT_EQ(SplashRules::SweepText(u"波莫识字", 2), u"<color=#D43939>波莫</color>识字");
  // A count of 0 still writes the empty colour pair, and a count beyond the text is cut to its
  // length, so the tags are balanced in both cases.
  EXPECT_EQ(SplashRules::SweepText(u"波莫", 0), u"<color=#D43939></color>波莫");
  EXPECT_EQ(SplashRules::SweepText(u"波莫", 5), u"<color=#D43939>波莫</color>");
  // 𠀀 is two UTF-16 units: one character of the sweep, never split.
  const std::u16string wide = u"\U00020000字";
  // The string holds three UTF-16 units, a surrogate pair and one plain character, but the count
  // the sweep runs on is 2. Counting units would give the slogan an extra step and cut the pair in
  // half.
  EXPECT_EQ(SplashRules::CodePoints(wide), 2);
  EXPECT_EQ(SplashRules::SweepText(wide, 1), u"<color=#D43939>\U00020000</color>字");
}

TEST(SplashRules, BlankSloganAndCheckInAndDeadline) {
  EXPECT_TRUE(SplashRules::IsBlank(u""));
  // The ideographic space U+3000 counts as blank beside the ASCII space and tab, so a slogan typed
  // with a Chinese keyboard's space is still empty.
  EXPECT_TRUE(SplashRules::IsBlank(u" \t\u3000"));
  EXPECT_FALSE(SplashRules::IsBlank(u" 字 "));
  // The two arguments are days written as eight digits. Different days ask for a check-in, the
  // same day does not.
  EXPECT_TRUE(SplashRules::TodayIsNeedCheckIn(u"20261229", u"20180814"));
  EXPECT_FALSE(SplashRules::TodayIsNeedCheckIn(u"20261229", u"20261229"));
  // A known length of 2 s ends at 5 s. A length of 0 has its own, longer deadline instead of being
  // treated as a very short clip.
  EXPECT_DOUBLE_EQ(SplashRules::EndDeadline(2), 5);
  EXPECT_DOUBLE_EQ(SplashRules::EndDeadline(0), 10) << "a length not known";
}

TEST(HomeRules, MainGroupScaleByScreenShape) {
  struct Row {
    const char* name;
    float aspect;
    float scale;
  };
  // The rows sit close to both limits: 1.55 still belongs to the tablets, 1.56 no longer does, and
  // 1.95 itself already counts as wide. ParentsRules::FitScreen is tested around the same ratios,
  // so the two pages change shape together.
  const Row rows[] = {{"tablet 4:3", 1.333f, 1.0f},      {"1.55 is a tablet", 1.55f, 1.0f},
                      {"1.56 is a phone", 1.56f, 0.95f}, {"16:9 phone", 1.778f, 0.95f},
                      {"1.95 is wide", 1.95f, 0.85f},    {"19.5:9", 2.167f, 0.85f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FLOAT_EQ(HomeRules::MainGroupScale(row.aspect), row.scale);
  }
}

TEST(HomeRules, FeatureTableAndTexts) {
  struct Row {
    const char16_t* id;
    const char16_t* link;
  };
  const Row rows[] = {{u"citiao", u"预制体-词条"},        {u"zika", u"预制体-字库字表"},
                      {u"jiaguwen", u"甲骨文卡片"},       {u"pinyin", u"学拼音"},
                      {u"erge", u"预制体-分级阅读-列表"}, {u"chengyu", u"成语列表"}};
  for (const Row& row : rows) {
    // This has to be an ASSERT, because the next line dereferences the result and must not be
    // reached when the id was not found.
    ASSERT_TRUE(HomeRules::FeatureLink(row.id));
    EXPECT_EQ(*HomeRules::FeatureLink(row.id), row.link);
  }
  // An unknown or empty id yields no value at all, not an empty link, so a caller can tell a
  // missing feature apart.
  EXPECT_FALSE(HomeRules::FeatureLink(u""));
  EXPECT_FALSE(HomeRules::FeatureLink(u"shuxue"));
  EXPECT_EQ(HomeRules::ChildName(u""), u"小朋友");
  EXPECT_EQ(HomeRules::ChildName(u"小明"), u"小明");
  EXPECT_EQ(HomeRules::AvatarLabel(true), u"家长设置");
  EXPECT_EQ(HomeRules::AvatarLabel(false), u"点击登录");
  EXPECT_EQ(HomeRules::GradeName(0), u"幼儿园 / 一年级");
  EXPECT_EQ(HomeRules::GradeName(9), u"幼儿园 / 一年级") << "outside 0..5";
}

TEST(HomeRules, QuickStartWordByGrade) {
  // Stands for the search of a grade's first studyable character. It answers differently for index
  // 3, so the results below show that the chosen grade was passed on. Grades count from 0, which
  // makes index 3 the fourth grade.
  auto first = [](int g) { return g == 3 ? std::u16string(u"雨") : std::u16string(u"天"); };
  // The current character belongs to grade 2 and grade 2 is chosen: the character itself.
  EXPECT_EQ(HomeRules::QuickStartWord(2, u"口", 2, u"日", first), u"口");
  // Grade 4: its remembered character, else its first studyable one.
  EXPECT_EQ(HomeRules::QuickStartWord(3, u"口", 2, u"风", first), u"风");
  // A remembered text of spaces counts as none, so the callback is asked for index 3 and gives 雨.
  EXPECT_EQ(HomeRules::QuickStartWord(3, u"口", 2, u"  ", first), u"雨");
  auto canStudy = [](std::u16string_view c) { return c != u"雨"; };
  // The callback would accept the letter a, since it refuses only 雨. That 风 comes out shows that
  // the function itself passes over characters that are not Chinese before it asks, and that it
  // stops at the first match in line order.
  EXPECT_EQ(HomeRules::FirstWordOfLines({u"a雨风", u"花"}, canStudy), u"风");
  EXPECT_EQ(HomeRules::FirstWordOfLines({u"雨"}, canStudy), u"天") << "none studyable";
  EXPECT_EQ(HomeRules::FirstWordOfLines({}, canStudy), u"天");
  EXPECT_EQ(*HomeRules::CrossGradeEntry(u"天", u"口"), u"一键开始跨年级:天→口");
  // Starting with the character already in use crosses no grade, so there is no entry to write;
  // otherwise the text runs from the first argument to the second.
  EXPECT_FALSE(HomeRules::CrossGradeEntry(u"天", u"天"));
}

TEST(ClassicalHomeRules, FeatureTitlesByTheFirstRuleTheyContain) {
  using K = ClassicalHomeRules::FeatureKind;
  struct Row {
    const char16_t* title;
    K kind;
    const char16_t* link;
  };
  // The order of the rules matters where a title fits several. 成语和拼音 contains both 成语 and 拼音 and
  // must open the idiom list, so 成语 is tried first. 学拼音 and 拼音课 share 拼音 yet lead to different
  // kinds, so that part alone cannot decide between them. A title that fits nothing gives Nothing
  // with an empty link.
  const Row rows[] = {
      {u"上下五千年", K::HistoryPlayer, u"上下五千年"},
      {u"词条", K::FeatureCard, u"预制体-词条"},
      {u"字卡", K::FeatureCard, u"预制体-字库字表"},
      {u"甲骨文", K::FeatureCard, u"甲骨文卡片"},
      {u"读儿歌", K::FeatureCard, u"预制体-分级阅读-列表"},
      {u"成语", K::FeatureCard, u"成语列表"},
      {u"成语和拼音", K::FeatureCard, u"成语列表"},
      {u"拼音课", K::PinYinCourse, u""},
      {u"拼读", K::FeatureCard, u"学拼音"},
      {u"学拼音", K::FeatureCard, u"学拼音"},
      {u"goToSceneFeatures", K::FeaturesAsTheyAre, u""},
      {u"数学", K::Nothing, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.title));
    const auto a = ClassicalHomeRules::ActionOfFeatureTitle(row.title);
    EXPECT_EQ(a.kind, row.kind);
    EXPECT_EQ(a.link, row.link);
  }
}

TEST(ClassicalHomeRules, GradeTagsOfTheSeventeenLevelsAndBeyond) {
  struct Row {
    int k;
    const char16_t* tag;
  };
  // A tag belongs to the single level that opens a group and is not carried on: 0 has one but 1, 5
  // and 11 are empty, and 98 is empty right after 97. A lookup by range would fail on these rows.
  const Row rows[] = {
      {0, u"幼小衔接"},          {1, u""},          {5, u""},          {11, u""},
      {12, u"古诗\u2022一年级"}, {16, u""},         {18, u"一年级下"}, {24, u"二年级上"},
      {31, u"二年级下"},         {38, u"三年级上"}, {48, u"三年级下"}, {57, u"四年级上"},
      {65, u"四年级下"},         {72, u"五年级上"}, {78, u"五年级下"}, {86, u"六年级上"},
      {97, u"六年级下"},         {98, u""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.k);
    EXPECT_EQ(ClassicalHomeRules::GradeTagText(row.k), row.tag);
  }
  // Level 0 shows a fixed title whatever name is passed in. For other levels the hyphen between
  // title and first words becomes a bullet.
  EXPECT_EQ(ClassicalHomeRules::VerticalTitleText(0, u"一年级"), u"幼儿园一年级七百");
  EXPECT_EQ(ClassicalHomeRules::VerticalTitleText(7, u"绝句-迟日"), u"绝句\u2022迟日");
}

TEST(ClassicalHomeRules, LighthouseNumbersAndPictures) {
  struct Row {
    const char16_t* name;
    int number;
  };
  // The whole name must read as a number, so 7a gives 0 and not 7, while the exponent form 1e3 is
  // accepted. Fractions are cut towards zero: -3.7 becomes -3, where rounding down would give -4.
  const Row rows[] = {{u"12", 12}, {u"12.9", 12}, {u"-3.7", -3}, {u"一年级", 0},
                      {u"", 0},    {u"7a", 0},    {u"1e3", 1000}};
  for (const Row& row : rows) EXPECT_EQ(ClassicalHomeRules::LighthouseNumber(row.name), row.number);
  EXPECT_EQ(ClassicalHomeRules::LighthousePicture(5, 3), 0);
  // Equal numbers choose picture 1. Names that are no numbers all become 0, so two of them compare
  // as equal and land here too.
  EXPECT_EQ(ClassicalHomeRules::LighthousePicture(3, 3), 1);
  EXPECT_EQ(ClassicalHomeRules::LighthousePicture(0, 0), 1) << "two names that are no numbers";
}

TEST(ClassicalHomeRules, PanelsAroundAndTheScrollBar) {
  // The result is the panel itself, then the one before, then the one after. Panel 0 has none
  // before it and repeats 1 in that place; panel 9 gets 0 as its follower, not 10.
  EXPECT_EQ(ClassicalHomeRules::PanelsAround(0), (std::array<int, 3>{0, 1, 1}));
  EXPECT_EQ(ClassicalHomeRules::PanelsAround(5), (std::array<int, 3>{5, 4, 6}));
  EXPECT_EQ(ClassicalHomeRules::PanelsAround(9), (std::array<int, 3>{9, 8, 0}));
  EXPECT_FALSE(ClassicalHomeRules::IsPanel(12));
  EXPECT_FALSE(ClassicalHomeRules::IsPanel(-1));
  // The value fits the offset divided by the content width less 2208: 1104 / (4416 - 2208) = 0.5.
  // A width of 2208 makes that divisor 0 and a width of 1000 makes it negative, and both must give
  // 0.
  EXPECT_FLOAT_EQ(ClassicalHomeRules::ScrollBarValue(-1104, 4416), 0.5f);
  EXPECT_FLOAT_EQ(ClassicalHomeRules::ScrollBarValue(-500, 2208), 0) << "no division by zero";
  EXPECT_FLOAT_EQ(ClassicalHomeRules::ScrollBarValue(-500, 1000), 0);
}

// Builds a local time from calendar numbers, turning them into what std::tm expects: years since
// 1900 and months from 0, so August is 7.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // mktime normalises its argument and may move the hour where daylight saving applies, as
  // tm_isdst is 0 here. Working on a copy takes over the weekday alone and keeps the hour that was
  // asked for.
  std::tm copy = t;
  std::mktime(&copy);  // fills the weekday
  t.tm_wday = copy.tm_wday;
  return t;
}

TEST(OnlineUserGenerator, FactorsAndFigures) {
  // Sunday 2026-08-16 20:00:00.
  const std::tm sunday = At(2026, 8, 16, 20, 0, 0);
  // The multiplier depends on the day, so a wrong weekday from At would make the figures below
  // fail for a misleading reason; the test stops here instead.
  ASSERT_EQ(sunday.tm_wday, 0);
  // The product is 5.04. The November weekday further down gives exactly 1.0, so none of these
  // three factors applies there.
  EXPECT_DOUBLE_EQ(OnlineUserGenerator::GetBaseMultiplier(sunday), 2 * 1.8 * 1.4);
  EXPECT_FLOAT_EQ(OnlineUserGenerator::GetSinValue(sunday, 5), 0);
  // The wave is 0 at this moment, and the figures are simply base times 5.04, rounded to whole
  // users.
  const auto figures = OnlineUserGenerator::GenerateOnlineUsers(sunday);
  EXPECT_EQ(figures[0], u"143963");  // 28564 × 5.04 = 143962.56
  EXPECT_EQ(figures[2], u"363");     // 72 × 5.04 = 362.88
  // A weekday in November at 10:30.
  EXPECT_DOUBLE_EQ(OnlineUserGenerator::GetBaseMultiplier(At(2026, 11, 11, 10, 30, 0)), 1.0);
  // Halves go to the even neighbour.
  EXPECT_EQ(OnlineUserGenerator::CalculateValue(8707.5, 1.0, 0), 8708);
  // This row tells the rounding rules apart: rounding halves away from zero would give 73. The
  // rows with 8707.5 and 73.5 come out the same under either rule.
  EXPECT_EQ(OnlineUserGenerator::CalculateValue(72.5, 1.0, 0), 72);
  EXPECT_EQ(OnlineUserGenerator::CalculateValue(73.5, 1.0, 0), 74);
}

TEST(SceneTransition, FadeAndInkTimings) {
  // The parts are 35, 30 and 35 percent of the total, so they add up to the 1.1 s passed in.
  const auto fade = SceneTransition::FadeTimings(1.1f);
  EXPECT_NEAR(fade.in, 0.385f, 1e-6);
  EXPECT_NEAR(fade.hold, 0.33f, 1e-6);
  EXPECT_NEAR(fade.out, 0.385f, 1e-6);
  // Spread, hold and disperse add up to the full 2 s: 0.6 + 0.8 + 0.6. The stagger lies outside
  // that sum, so it must fit within the other phases.
  const auto ink = SceneTransition::InkTimings(2.0f);
  EXPECT_NEAR(ink.spread, 0.6f, 1e-6);
  EXPECT_NEAR(ink.stagger, 0.072f, 1e-6);
  EXPECT_NEAR(ink.hold, 0.8f, 1e-6);
  EXPECT_NEAR(ink.disperse, 0.6f, 1e-6);
  EXPECT_FLOAT_EQ(SceneTransition::InkColors[4].a, 0.85f);
}

TEST(PullCordSwitch, PullIsClampedToItsRange) {
  // The pull is the first position less the second, limited to 0 up to the third argument: 500 -
  // 380 = 120 passes unchanged, 500 - 100 = 400 is cut to 240, and 500 - 600 = -100 becomes 0.
  EXPECT_FLOAT_EQ(PullCordSwitch::PullOf(500, 380, 240), 120);
  EXPECT_FLOAT_EQ(PullCordSwitch::PullOf(500, 381, 240), 119);
  EXPECT_FLOAT_EQ(PullCordSwitch::PullOf(500, 100, 240), 240);
  EXPECT_FLOAT_EQ(PullCordSwitch::PullOf(500, 600, 240), 0) << "pushed up";
}

}  // namespace
}  // namespace zuvo
