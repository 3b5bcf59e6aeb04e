// The booklet's rules by tables: paging captions per page, link captions, characters per lesson
// per school situation, the held plus and minus steps, the minutes estimate and the plan text.
#include <gtest/gtest.h>

#include <vector>

#include "data/AllConst.h"
#include "engine/core/Utf.h"
#include "features/ParentsNotes/ParentsNotesRules.h"

using namespace zuvo;
using namespace zuvo::ParentsNotesRules;

namespace {

// The captions hang on the distance from the last page, not on a fixed index. Index 3 of five is
// the page before the last, so its next caption names the timetable, while index 3 of four is the
// last page and already reads 完成.
TEST(ParentsNotesRules, PagingCaptionsByPage) {
  const struct {
    int index, count;
    PagingCaptions captions;
  } rows[] = {{0, 5, {u"上一页", u"下一页"}},
              {2, 5, {u"上一页", u"下一页"}},
              {3, 5, {u"上一页", u"下一页：改课表"}},
              {4, 5, {u"上一页：大语文", u"完成"}},
              {3, 4, {u"上一页：大语文", u"完成"}}};
  for (const auto& row : rows)
    EXPECT_EQ(CaptionsForPage(row.index, row.count), row.captions) << row.index << "/" << row.count;
}

TEST(ParentsNotesRules, EveryLinkOfThePlanHasItsCaption) {
  const struct {
    const char16_t* link;
    const char16_t* caption;
  } rows[] = {{u"记忆曲线复习", u"记忆曲线复习✓"},
              {u"白字黑板", u"字形:古变今"},
              {u"白字黑板讲解", u"讲解:音形义"},
              {u"照着写", u"写字:田字格"},
              {u"消消乐", u"写字:消消乐"},
              {u"拼音", u"拼音:拼读"},
              {u"组词", u"组词:造句"},
              {u"文化百科", u"文化小百科"},
              {u"飞花令", u"古诗:飞花令"},
              {u"小猫游戏", u"课后练习　　✓"},
              {u"小复习", u"小狗测验"},
              {u"不是环节", u""}};
  for (const auto& row : rows) EXPECT_EQ(LinkCaption(row.link), row.caption);
  // The last row is a name that is no link and gets an empty caption, hence the minus one. The
  // other eleven must match the list's size, so a link added to ShowList_LinkConfig without a row
  // here fails the test.
  EXPECT_EQ(std::size(rows) - 1, AllConst::ShowList_LinkConfig.size());
}

// The fallback equals the count of the second situation, so a 3 alone does not tell a known
// situation from an unknown or empty one.
TEST(ParentsNotesRules, SchoolSituationSetsTheCountAndAnUnknownOneThree) {
  const struct {
    const char16_t* situation;
    int count;
  } rows[] = {{u"还没上幼儿园", 2}, {u"幼儿园小班、中班", 3}, {u"幼儿园大班", 4},
              {u"已经上小学", 5},   {u"上大学了", 3},         {u"", 3}};
  for (const auto& row : rows)
    EXPECT_EQ(CountForSituation(row.situation), row.count) << engine::ToUtf8(row.situation);
}

// An empty optional means no step. A shown 45 is not pulled back to 30 by plus, and a shown 0 can
// climb to 1 but has no step down.
TEST(ParentsNotesRules, HeldPlusStopsAtThirtyAndMinusAtOne) {
  const struct {
    int shown;
    bool plus;
    std::optional<int> next;
  } rows[] = {{29, true, 30}, {30, true, std::nullopt}, {45, true, std::nullopt}, {0, true, 1},
              {2, false, 1},  {1, false, std::nullopt}, {0, false, std::nullopt}};
  for (const auto& row : rows)
    EXPECT_EQ(StepCount(row.shown, row.plus), row.next) << row.shown << (row.plus ? " +" : " -");
}

// Six timed links give 3 minutes a character and five give 2, and the test adds 5 once: 3 x 3 + 5
// = 14, 3 x 2 + 5 = 11, 4 x 2 + 5 = 13. 记忆曲线复习 is on in the first plan but adds no time.
TEST(ParentsNotesRules, MinutesFromTheTimedLinksAndTheTest) {
  const std::vector<LinkState> sixAndTest = {
      {u"记忆曲线复习", true}, {u"白字黑板", true}, {u"照着写", true}, {u"消消乐", true},
      {u"组词", true},         {u"拼音", true},     {u"飞花令", true}, {u"小复习", true}};
  const std::vector<LinkState> onlyWriting = {
      {u"白字黑板", false}, {u"照着写", true}, {u"消消乐", false}, {u"小复习", false}};
  const std::vector<LinkState> fiveAndTest = {
      {u"白字黑板", true}, {u"照着写", true}, {u"消消乐", true}, {u"组词", true},
      {u"拼音", false},    {u"飞花令", true}, {u"小复习", true}};
  const std::vector<LinkState> none;
  // With 0 minutes a character and no test the estimate is still 3, whatever the count: both the
  // lone writing link and the empty plan show it.
  const struct {
    const std::vector<LinkState>* links;
    int count;
    int minutes;
  } rows[] = {{&sixAndTest, 3, 14},
              {&onlyWriting, 2, 3},
              {&fiveAndTest, 3, 11},
              {&fiveAndTest, 4, 13},
              {&none, 5, 3}};
  for (const auto& row : rows) EXPECT_EQ(EstimatedMinutes(row.count, *row.links), row.minutes);
  // The second value is false both for a test switched off and for one missing from the plan, and
  // an empty plan is valid input.
  EXPECT_EQ(MinutesPerCharacter(none), std::make_pair(0, false));
  EXPECT_EQ(MinutesPerCharacter(onlyWriting), std::make_pair(0, false));
}

// The text follows the vector's order and puts the separator after the last entry too. An empty
// plan gives an empty text, without a lone separator.
TEST(ParentsNotesRules, PlanTextOfTheTogglesInOrder) {
  const std::vector<LinkState> links = {{u"拼音", false}, {u"组词", true}};
  EXPECT_EQ(LessonPlanText(links), u"拼音=False，组词=True，");
  EXPECT_EQ(LessonPlanText({}), u"");
}

}  // namespace
