// The idiom story list's plain rules: the list text's groups and stories, base and part names,
// the learned record's tokens and the carousel's one-card step with a mathematical remainder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf.h"
#include "features/02Features/IdiomListRules.h"

namespace zuvotest {
namespace {

namespace ILR = zuvo::IdiomListRules;

TEST(IdiomListRulesTest, SixLinesWithMixedLineEndsGiveFourStoriesInTwoGroups) {
  // The same list comes once with CRLF and a closing line end, once with bare LF and none. Names
  // are compared whole, so a carriage return left on a name, or a fifth story made from the end of
  // the text, fails here.
  for (const char16_t* text : {u"【A】\r\n凿壁借光\n伯乐相马-1\r\n伯乐相马-完\n【B】\r\n守株待兔\n",
                               u"【A】\n凿壁借光\n伯乐相马-1\n伯乐相马-完\n【B】\n守株待兔"}) {
    const std::vector<ILR::Entry> e = ILR::Parse(text);
    ASSERT_EQ(e.size(), 4u);
    const char16_t* names[] = {u"凿壁借光", u"伯乐相马-1", u"伯乐相马-完", u"守株待兔"};
    const char16_t* groups[] = {u"A", u"A", u"A", u"B"};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(e[i].name, names[i]);
      EXPECT_EQ(e[i].group, groups[i]);
    }
  }
}

TEST(IdiomListRulesTest, GroupLinesNeedBothBracketsAndMayDoubleThem) {
  struct Row {
    const char16_t* text;
    std::vector<std::u16string> names;
    std::vector<std::u16string> groups;
  };
  // A line with only the opening bracket is a story, and stories before the first group line have
  // an empty group. Blank lines are dropped and spaces round a name are cut.
  const Row rows[] = {
      {u"【甲\n乙", {u"【甲", u"乙"}, {u"", u""}},
      {u"【【A】】\nx", {u"x"}, {u"A"}},
      {u"前\n  \n【B】\n  后  ", {u"前", u"后"}, {u"", u"B"}},
      {u"", {}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.text));
    const std::vector<ILR::Entry> e = ILR::Parse(r.text);
    // The sizes must match before the loop, which indexes the row's lists by the parsed entries.
    ASSERT_EQ(e.size(), r.names.size());
    for (size_t i = 0; i < e.size(); ++i) {
      EXPECT_EQ(e[i].name, r.names[i]);
      EXPECT_EQ(e[i].group, r.groups[i]);
    }
  }
}

TEST(IdiomListRulesTest, BaseNamesPartsAndOriginalNames) {
  const std::vector<std::u16string> names = {u"凿壁借光", u"伯乐相马-1", u"伯乐相马-2",
                                             u"伯乐相马-完"};
  EXPECT_EQ(ILR::BaseName(u"伯乐相马-2"), u"伯乐相马");
  EXPECT_EQ(ILR::BaseName(u"凿壁借光"), u"凿壁借光");
  // Only names with a part ending count: -1, -2 and -完 give 3, while a story without parts gives 0
  // although the list holds it.
  EXPECT_EQ(ILR::SequelCount(names, u"伯乐相马"), 3);
  EXPECT_EQ(ILR::SequelCount(names, u"凿壁借光"), 0);
  // A story in parts is represented by its first part, a single story by its own name.
  EXPECT_EQ(ILR::OriginalName(names, u"伯乐相马"), u"伯乐相马-1");
  EXPECT_EQ(ILR::OriginalName(names, u"凿壁借光"), u"凿壁借光");
  // The last part takes -完 in place of its number, so part 3 of 3 never becomes -3.
  EXPECT_EQ(ILR::PartName(u"伯乐相马", 1, 3), u"伯乐相马-1");
  EXPECT_EQ(ILR::PartName(u"伯乐相马", 2, 3), u"伯乐相马-2");
  EXPECT_EQ(ILR::PartName(u"伯乐相马", 3, 3), u"伯乐相马-完");
}

TEST(IdiomListRulesTest, LearnedNamesAreTrimmedBaseNamesInBars) {
  struct Row {
    const char16_t* name;
    const char16_t* normalized;
  };
  const Row rows[] = {{u"", u""},
                      {u"  伯乐相马-2 ", u"伯乐相马"},
                      {u"乌鸦喝水", u"乌鸦喝水"},
                      {u"-完", u""},
                      {u"   ", u""}};
  for (const Row& r : rows) EXPECT_EQ(ILR::NormalizeName(r.name), r.normalized);
  EXPECT_EQ(ILR::LearnedToken(u"伯乐相马"), u"|伯乐相马|");
  // The asked name is reduced to its base before the search, so one learned token covers every
  // part. The bars make the match whole: 伯乐 is not found inside |伯乐相马|.
  EXPECT_TRUE(ILR::IsLearned(u"|凿壁借光||伯乐相马|", u"伯乐相马-完"));
  EXPECT_FALSE(ILR::IsLearned(u"|凿壁借光||伯乐相马|", u"伯乐"));
  // Neighbouring tokens put two bars side by side, so an empty name has to be refused, not
  // searched for.
  EXPECT_FALSE(ILR::IsLearned(u"||", u""));
}

TEST(IdiomListRulesTest, OneStepTheShorterWayRoundWithATieGoingBack) {
  EXPECT_EQ(ILR::Mod(-2, 8), 6) << "a truncating remainder would give -2";
  EXPECT_EQ(ILR::Mod(9, 8), 1);
  // A zero modulus must be caught beforehand, as the remainder by zero is undefined in C++.
  EXPECT_EQ(ILR::Mod(3, 0), 0);
  struct Row {
    int n, centre, tapped;
    ILR::Step step;
  };
  // With 8 cards, going from 0 to 6 is 6 forward or 2 back, so back; 0 to 4 is the tie. From 6 to
  // 0 the difference -6 wraps to 2, so forward across the end. No cards means no step.
  const Row rows[] = {
      {8, 0, 6, ILR::Step::Backward}, {8, 0, 4, ILR::Step::Backward}, {8, 0, 2, ILR::Step::Forward},
      {8, 0, 0, ILR::Step::None},     {8, 6, 0, ILR::Step::Forward},  {3, 2, 0, ILR::Step::Forward},
      {0, 0, 1, ILR::Step::None},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ILR::CarouselStep(r.n, r.centre, r.tapped), r.step)
        << r.n << " " << r.centre << " " << r.tapped;
}

}  // namespace
}  // namespace zuvotest
