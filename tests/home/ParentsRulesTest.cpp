// The parents' area's rules as plain functions: tabs, screen fitting, minutes, nickname parts,
// the version tip and the progress texts.
#include "home/ParentsRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Utf.h"

using zuvo::ParentsRules;

namespace {

TEST(ParentsRulesTest, ARequestOutsideTheThreeTabsOpensTabOne) {
  const struct {
    int requested, opened;
  } rows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {8, 1}, {-1, 1}, {INT_MAX - 1, 1}, {INT_MIN, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.requested);
    EXPECT_EQ(ParentsRules::ValidTab(row.requested), row.opened);
  }
}

TEST(ParentsRulesTest, FitScreenByTheRatio) {
  const struct {
    float ratio;
    // Each shape has three numbers that belong together, and the whole set is compared at once.
    // The neighbours 1.55 and 1.56, and 1.94 and 1.95, fix where one set gives way to the next.
    ParentsRules::Fit fit;
  } rows[] = {{1.33f, {350, 450, -120}}, {1.55f, {350, 450, -120}}, {1.56f, {237, 300, -50}},
              {1.94f, {237, 300, -50}},  {1.95f, {165, 220, -10}},  {2.4f, {165, 220, -10}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ratio);
    EXPECT_EQ(ParentsRules::FitScreen(row.ratio), row.fit);
  }
}

TEST(ParentsRulesTest, StoredMinutesShowClampedAndBelowOneAsTwenty) {
  const struct {
    int stored, shown;
  } rows[] = {{0, 20}, {-5, 20}, {1, 1}, {20, 20}, {60, 60}, {61, 60}, {75, 60}, {INT_MAX, 60}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.stored);
    EXPECT_EQ(ParentsRules::ShownMinutes(row.stored), row.shown);
  }
}

TEST(ParentsRulesTest, MinutesStepWithinOneToSixty) {
  const struct {
    int shown;
    bool plus;
    // An empty result means that the step is not allowed, which differs from a step that leaves
    // the value alone. From 75, plus is refused too; it is not pulled back to 60.
    std::optional<int> next;
  } rows[] = {{20, true, 21}, {59, true, 60},           {60, true, std::nullopt}, {20, false, 19},
              {2, false, 1},  {1, false, std::nullopt}, {75, true, std::nullopt}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.shown) + (row.plus ? " +" : " -"));
    EXPECT_EQ(ParentsRules::StepMinutes(row.shown, row.plus), row.next);
  }
}

TEST(ParentsRulesTest, TheNicknameJoinsTheOnTogglesInListOrder) {
  // Only toggles that are on add a part, and the separator stands between parts alone: with the
  // middle one off there is still a single mark, and with none on the text is empty.
  EXPECT_EQ(ParentsRules::JoinNickname({{u"宝宝", false}, {u"小明", false}}), u"");
  EXPECT_EQ(ParentsRules::JoinNickname({{u"宝宝", true}, {u"小明", false}, {u"朵朵", true}}),
            u"宝宝、朵朵");
  EXPECT_EQ(ParentsRules::JoinNickname({{u"乐乐", true}}), u"乐乐");
}

TEST(ParentsRulesTest, NicknameTogglesMatchWholePartsNotSubstrings) {
  const struct {
    const char16_t* stored;
    const char16_t* name;
    bool on;
  } rows[] = {
      {u"宝宝、朵朵", u"宝宝", true},  {u"宝宝、朵朵", u"朵朵", true},
      {u"宝宝、朵朵", u"小明", false}, {u"小明明", u"小明", false},  // the substring pair
      {u"大宝宝", u"宝宝", false},     {u"宝宝", u"宝宝", true},
      {u"", u"宝宝", false},           {u"宝宝、", u"", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.stored) + " / " + engine::ToUtf8(row.name));
    EXPECT_EQ(ParentsRules::NicknameHasPart(row.stored, row.name), row.on);
  }
}

TEST(ParentsRulesTest, TheVersionTipComparesPartByPart) {
  const struct {
    const char* name;
    const char16_t* local;
    const char16_t* newest;
    bool tip;
  } rows[] = {
      {"1.2.10 is older than 1.3.0", u"1.2.10", u"1.3.0", true},
      {"1.2.9 against 1.3.0", u"1.2.9", u"1.3.0", true},
      {"1.3.0 is newer than 1.2.10", u"1.3.0", u"1.2.10", false},
      {"equal", u"2026.12.26", u"2026.12.26", false},
      {"missing parts are 0", u"1.3", u"1.3.0", false},
      {"empty", u"1.2.10", u"", false},
      {"malformed", u"1.2.10", u"1..3", false},
      {"not a version", u"1.2.10", u"false", false},
      {"a long text does not overflow", u"1.2.10", u"1.2.99999999999999999999999", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The tip opens with a comma, so it reads as the continuation of a sentence; without a newer
    // version it is empty and adds nothing.
    const std::u16string tip = ParentsRules::VersionTip(row.local, row.newest);
    if (row.tip)
      EXPECT_EQ(tip, u"，软件商店里 " + std::u16string(row.newest) + u"。请点击更新");
    else
      EXPECT_EQ(tip, u"");
  }
}

TEST(ParentsRulesTest, ProgressTexts) {
  EXPECT_EQ(ParentsRules::CurrentWordText(u"天"), u"\u201C天\u201D");
  // The argument is a position counted from 0, so the count is one more: 41 gives 42. The value -1
  // for a character that was not found turns into 0 by the same sum.
  EXPECT_EQ(ParentsRules::LearnedCount(-1), 0) << "not in the course";
  EXPECT_EQ(ParentsRules::LearnedCount(0), 1);
  EXPECT_EQ(ParentsRules::LearnedCount(41), 42);
}

}  // namespace
