// The ancient-to-modern cards' table and paging as plain functions: 57 rows of a title and six
// characters in 19 pages, pages that never mix themes, the wraps both ways, the counter, and the
// frame steps over a list that may be empty.
#include "features/02PlayGround/02GuBianJin/PlaygroundRules.h"

#include <gtest/gtest.h>

#include <string>

namespace zuvotest {
namespace {

namespace rules = zuvo::PlaygroundRules;

TEST(PlaygroundRulesTest, FiftySevenRowsOfSixInNineteenPages) {
  const rules::Rows all = rules::AllShowingWords(rules::Themes());
  ASSERT_EQ(all.rows.size(), 57u);
  EXPECT_EQ(all.pages, 19);
  size_t real = 0;
  for (size_t i = 0; i < all.rows.size(); ++i) {
    const std::u16string chars = rules::RowCharacters(all.rows[i]);
    EXPECT_EQ(chars.size(), 6u) << i;
    for (char16_t c : chars) real += c != rules::kEmpty;
    // The three rows of a page share their theme.
    if (i % 3) EXPECT_EQ(rules::RowTitle(all.rows[i]), rules::RowTitle(all.rows[i - i % 3])) << i;
  }
  EXPECT_EQ(real, 285u);
  EXPECT_EQ(all.rows.front(), u"天与地|日月星辰：天日月星木水");
  EXPECT_EQ(rules::RowTitle(all.rows.front()), u"天与地|日月星辰");
  EXPECT_EQ(all.rows.back(), u"人和家|举止：$$$$$$");
}

TEST(PlaygroundRulesTest, AShortLastPieceAndThePageCountRoundedUp) {
  // 8 characters: pieces of 6 and 2, one page.
  const rules::Rows one = rules::AllShowingWords({{u"甲：", u"一二三四五六七八"}});
  EXPECT_EQ(one.rows, (std::vector<std::u16string>{u"甲：一二三四五六", u"甲：七八"}));
  EXPECT_EQ(one.pages, 1);
  EXPECT_EQ(rules::RowCharacters(u"无冒号"), u"");
  EXPECT_EQ(rules::RowTitle(u"无冒号"), u"无冒号");
}

TEST(PlaygroundRulesTest, PagingWrapsBothWays) {
  struct Row {
    const char* name;
    bool next;
    rules::Page from, to;
  };
  const Row rows[] = {
      {"previous on the first goes to the last", false, {0, 0}, {18, 54}},
      {"previous one back", false, {5, 15}, {4, 12}},
      {"next one on", true, {0, 0}, {1, 3}},
      {"next on the last goes to the first", true, {18, 54}, {0, 0}},
  };
  for (const Row& r : rows) {
    const rules::Page got = r.next ? rules::Next(r.from, 19) : rules::Previous(r.from, 19);
    EXPECT_EQ(got.clickTimes, r.to.clickTimes) << r.name;
    EXPECT_EQ(got.currentScreen, r.to.currentScreen) << r.name;
  }
  EXPECT_EQ(rules::Counter(0, 19), u"1 / 19");
  EXPECT_EQ(rules::Counter(18, 19), u"19 / 19");
}

TEST(PlaygroundRulesTest, FrameStepsWrapAndAnEmptyListStaysAtZero) {
  struct Row {
    int index, count, next, first;
  };
  const Row rows[] = {{0, 6, 1, 0}, {5, 6, 0, 5}, {7, 3, 2, 1}, {4, 0, 0, 0}, {0, 0, 0, 0}};
  for (const Row& r : rows) {
    EXPECT_EQ(rules::NextFrame(r.index, r.count), r.next) << r.index << "/" << r.count;
    EXPECT_EQ(rules::FirstPlayFrame(r.index, r.count), r.first) << r.index << "/" << r.count;
  }
}

}  // namespace
}  // namespace zuvotest
