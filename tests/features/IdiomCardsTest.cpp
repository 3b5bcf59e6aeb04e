// The idiom story cards: the learned-story record kept by the page's static helpers (tokens,
// the store, the operation log) and the test of a story's content that guards the mark.
#include <gtest/gtest.h>

#include <string>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "features/02Features/FlowLineIdiomCardCarouselMono.h"
#include "tests/core/ContentFixture.h"

namespace zuvotest {
namespace {

using zuvo::FlowLineIdiomCardCarouselMono;
using IdiomPage = FlowLineIdiomCardCarouselMono;

class IdiomLearnedRecordTest : public ContentTest {};

TEST_F(IdiomLearnedRecordTest, MarkingAppendsOneTokenPerBaseNameAndLogsItOnce) {
  EXPECT_TRUE(IdiomPage::MarkIdiomStoryLearned_zandor_20260610(u"伯乐相马-2"));
  EXPECT_FALSE(IdiomPage::MarkIdiomStoryLearned_zandor_20260610(u"伯乐相马-完"));
  EXPECT_FALSE(IdiomPage::MarkIdiomStoryLearned_zandor_20260610(u""));
  EXPECT_TRUE(IdiomPage::MarkIdiomStoryLearned_zandor_20260610(u" 乌鸦喝水 "));
  EXPECT_EQ(Pref(u"已学成语故事"), u"|伯乐相马||乌鸦喝水|");
  EXPECT_TRUE(IdiomPage::IsIdiomStoryLearned_zandor_20260610(u"伯乐相马-1"));
  EXPECT_FALSE(IdiomPage::IsIdiomStoryLearned_zandor_20260610(u"守株待兔"));
  const std::u16string ops = zuvo::HPrefs::Me().OplistForLocal();
  size_t n = 0;
  for (size_t at = ops.find(u"成语故事已学戳[伯乐相马]"); at != std::u16string::npos;
       at = ops.find(u"成语故事已学戳[伯乐相马]", at + 1))
    ++n;
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(IdiomPage::BuildLearnedIdiomToken_zandor_20260610(u"伯乐相马-2"), u"|伯乐相马|");
  EXPECT_EQ(IdiomPage::NormalizeIdiomStoryName_zandor_20260610(u"伯乐相马-完"), u"伯乐相马");
}

TEST_F(IdiomLearnedRecordTest, AStoryWithoutContentIsNotMarkedWhenItEnds) {
  Write("成语SO/伯乐相马-2.json", R"({"type": "DataIdiom", "allData": []})");
  EXPECT_TRUE(IdiomPage::IdiomStoryContentExists(u"伯乐相马-2"));
  EXPECT_FALSE(IdiomPage::IdiomStoryContentExists(u"伯乐相马-9"));
  EXPECT_FALSE(IdiomPage::IdiomStoryContentExists(u""));
  EXPECT_FALSE(IdiomPage::MarkIdiomStoryLearnedWhenRead(u"画蛇添足", u"画蛇添足"));
  EXPECT_TRUE(Logged("[Idiom] 没有故事内容，不记已学：画蛇添足"));
  EXPECT_EQ(Pref(u"已学成语故事"), u"");
  EXPECT_TRUE(IdiomPage::MarkIdiomStoryLearnedWhenRead(u"伯乐相马-2", u"伯乐相马"));
  EXPECT_EQ(Pref(u"已学成语故事"), u"|伯乐相马|");
}

}  // namespace
}  // namespace zuvotest
