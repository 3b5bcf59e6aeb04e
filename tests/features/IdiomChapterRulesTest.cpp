// The idiom chapters page's rules by tables: the cut of the picture titles into cards, the other
// stories, page counts and starts, insets by ratio, the opening page (the 41st other story of 65,
// a title found nowhere with and without button pages), the counter, the picture and sheet
// chosen for a card, the parts of a card and the pages the four arrows lead to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "engine/core/Utf.h"
#include "features/02Features/IdiomChapterRules.h"

namespace zuvotest {
namespace {

namespace ChapterRulesUnderTest = zuvo::IdiomListRules;
using ChapterRulesStrings = std::vector<std::u16string>;

// n other stories "故事1" … "故事n".
ChapterRulesStrings ChapterRulesOthers(int n) {
  // Numbering starts at 1, so "故事41" sits at index 40; the page numbers expected further down
  // depend on that offset.
  ChapterRulesStrings out;
  for (int i = 1; i <= n; ++i) out.push_back(u"故事" + engine::ToUtf16(std::to_string(i)));
  return out;
}

TEST(IdiomChapterRulesTest, ThePictureTitlesCutIntoOneCardAStory) {
  const ChapterRulesStrings titles = zuvo::HZuvo::GetIdiomWithBg();
  const ChapterRulesStrings cards = ChapterRulesUnderTest::ChapterUniqueCut(titles);
  // Three of the 28 titles are further parts of stories already on a card. A title with a part
  // suffix is cut just after its dash, so "伯乐相马-1" and "伯乐相马-完" both become "伯乐相马-" and only the
  // first one is kept.
  ASSERT_EQ(titles.size(), 28u);
  ASSERT_EQ(cards.size(), 25u);
  EXPECT_EQ(cards[0], u"凿壁借光");
  EXPECT_EQ(cards[9], u"伯乐相马-");
  EXPECT_EQ(cards[10], u"画蛇添足");
  EXPECT_EQ(cards[24], u"丑小鸭-");
  // Expanded entries cut the same way, their text after "：" kept on the whole ones.
  EXPECT_EQ(ChapterRulesUnderTest::ChapterUniqueCut(
                {u"乌鸦喝水：聪明：v", u"伯乐相马-1：识才：v", u"伯乐相马-完"}),
            (ChapterRulesStrings{u"乌鸦喝水：聪明：v", u"伯乐相马-"}));
  struct Row {
    const char16_t* entry;
    const char16_t* story;
    const char16_t* title;
  };
  // Two cuts follow each other: the story name drops everything from the first "：" and keeps the
  // part, then the base name drops the dash and what follows. So "伯乐相马-1：识才：v" gives "伯乐相马-1" and
  // then "伯乐相马". An empty entry must pass through both as empty.
  for (const Row& row : {Row{u"伯乐相马-1：识才：v", u"伯乐相马-1", u"伯乐相马"},
                         Row{u"乌鸦喝水", u"乌鸦喝水", u"乌鸦喝水"},
                         Row{u"伯乐相马-", u"伯乐相马-", u"伯乐相马"}, Row{u"", u"", u""}}) {
    EXPECT_EQ(ChapterRulesUnderTest::ChapterStoryName(row.entry), row.story);
    EXPECT_EQ(ChapterRulesUnderTest::BaseName(ChapterRulesUnderTest::ChapterStoryName(row.entry)),
              row.title);
  }
}

TEST(IdiomChapterRulesTest, TheOtherStoriesAreTheListsLinesOutsideThePictureTitlesAndGroups) {
  const ChapterRulesStrings lines = {u"【成语故事】",      u"乌鸦喝水",   u"亡羊补牢-1",
                                     u"守株待兔：寓言",    u"【连载故事】", u"亡羊补牢-完：后来",
                                     u"伯乐相马-2",        u"伯乐相马-3"};
  // Lines in 【】 are headings and drop out. Picture titles are matched by whole story name, so
  // "守株待兔：寓言" goes in spite of its extra text, while "伯乐相马-3" stays because only other parts of
  // that story are picture titles. The lines that remain keep their text after "：".
  EXPECT_EQ(ChapterRulesUnderTest::ChapterOtherStories(lines, zuvo::HZuvo::GetIdiomWithBg()),
            (ChapterRulesStrings{u"亡羊补牢-1", u"亡羊补牢-完：后来", u"伯乐相马-3"}));
}

TEST(IdiomChapterRulesTest, PageCountsAndStarts) {
  struct Row {
    int cards, others, picturePages, buttonPages;
  };
  // Both counts round up, with two cards or twenty names a page: 25 cards need 13 pages, 20 names
  // fill one page and the 21st opens a second. A count of zero gives no page at all, not an empty
  // one.
  for (const Row& row :
       {Row{25, 65, 13, 4}, Row{25, 0, 13, 0}, Row{25, 2, 13, 1}, Row{26, 20, 13, 1},
        Row{26, 21, 13, 2}, Row{1, 0, 1, 0}, Row{0, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(row.cards) + " + " + std::to_string(row.others));
    const ChapterRulesUnderTest::ChapterPages pages =
        ChapterRulesUnderTest::ChapterPageCounts(row.cards, row.others);
    EXPECT_EQ(pages.picturePages, row.picturePages);
    EXPECT_EQ(pages.buttonPages, row.buttonPages);
    EXPECT_EQ(pages.Total(), row.picturePages + row.buttonPages);
  }
  EXPECT_EQ(ChapterRulesUnderTest::ChapterStarts(25, 2).size(), 13u);
  // The odd 25th card has a page to itself, starting at index 24.
  EXPECT_EQ(ChapterRulesUnderTest::ChapterStarts(25, 2).back(), 24);
  EXPECT_EQ(ChapterRulesUnderTest::ChapterStarts(65, 20), (std::vector<int>{0, 20, 40, 60}));
  EXPECT_TRUE(ChapterRulesUnderTest::ChapterStarts(0, 20).empty());
  const ChapterRulesUnderTest::ChapterPages pages{13, 4};
  // Page numbers run on from pictures to buttons, so the picture pages are subtracted first: page
  // 16 of 13 + 4 is the fourth button page and starts at (16 - 13) * 20 = 60.
  EXPECT_EQ(ChapterRulesUnderTest::ChapterButtonStart(13, pages), 0);
  EXPECT_EQ(ChapterRulesUnderTest::ChapterButtonStart(16, pages), 60);
  EXPECT_TRUE(pages.IsPicturePage(12));
  EXPECT_FALSE(pages.IsPicturePage(13));
}

TEST(IdiomChapterRulesTest, InsetsFollowTheScreensRatio) {
  struct Row {
    float ratio, bottom, top;
  };
  // The ratio is width over height. The limits 1.95 and 1.56 belong to the wider band, so 1.56
  // still gives 150 and 300 while 1.55 already falls to 200 and 400.
  for (const Row& row :
       {Row{2340.f / 1080, 120, 200}, Row{1.95f, 120, 200}, Row{1104.f / 621, 150, 300},
        Row{1.56f, 150, 300}, Row{1.55f, 200, 400}, Row{2048.f / 1536, 200, 400}}) {
    SCOPED_TRACE(row.ratio);
    const ChapterRulesUnderTest::ChapterInsets insets =
        ChapterRulesUnderTest::ChapterInsetsFor(row.ratio);
    EXPECT_EQ(insets.pictureBottom, row.bottom);
    EXPECT_EQ(insets.gridTop, row.top);
  }
}

TEST(IdiomChapterRulesTest, TheOpeningPageFollowsTheSavedTitle) {
  const ChapterRulesStrings titles = zuvo::HZuvo::GetIdiomWithBg();
  const ChapterRulesStrings others = ChapterRulesOthers(65);
  const ChapterRulesStrings none;
  const ChapterRulesUnderTest::ChapterPages full = ChapterRulesUnderTest::ChapterPageCounts(25, 65);
  const ChapterRulesUnderTest::ChapterPages picturesOnly =
      ChapterRulesUnderTest::ChapterPageCounts(25, 0);
  struct Row {
    const char16_t* saved;
    // Points at the lists declared above, which must outlive the rows.
    const ChapterRulesStrings* others;
    ChapterRulesUnderTest::ChapterPages pages;
    int page;
  };
  // A picture story opens at its card index divided by two, whichever part was saved: "伯乐相马-" is
  // card 9, so page 4. Other stories count from page 13 by twenties: "故事41" has index 40, so 13 +
  // 40 / 20 = 15. A title in neither list falls back to the first button page.
  const Row rows[] = {
      {u"凿壁借光", &others, full, 0},
      {u"程门立雪", &others, full, 1},
      {u"伯乐相马-2", &others, full, 4},
      {u"伯乐相马-完", &others, full, 4},
      {u"画蛇添足", &others, full, 5},
      {u"丑小鸭-完", &others, full, 12},
      {u"故事1", &others, full, 13},
      {u"故事21", &others, full, 14},
      {u"故事41", &others, full, 15},
      {u"故事65", &others, full, 16},
      {u"没有的故事", &others, full, 13},
      // Without button pages a title found nowhere opens the first page.
      {u"没有的故事", &none, picturesOnly, 0},
      {u"", &none, picturesOnly, 0},
      {u"乌鸦喝水", &none, picturesOnly, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.saved));
    EXPECT_EQ(ChapterRulesUnderTest::ChapterOpeningPage(row.saved, titles, *row.others, row.pages),
              row.page);
  }
  // A line with text after "：" is found by its story name.
  EXPECT_EQ(ChapterRulesUnderTest::ChapterOpeningPage(
                u"亡羊补牢-完", titles, {u"亡羊补牢-1", u"亡羊补牢-完：后来"},
                ChapterRulesUnderTest::ChapterPageCounts(25, 2)),
            13);
  // Pages count from zero inside the rules and from one on the screen.
  EXPECT_EQ(ChapterRulesUnderTest::ChapterCounter(15, 17), u"16 / 17");
  EXPECT_EQ(ChapterRulesUnderTest::ChapterCounter(0, 14), u"1 / 14");
}

TEST(IdiomChapterRulesTest, ACardsPictureAndTheSheetThatHoldsIt) {
  const ChapterRulesStrings sheets = {
      uR"({"image": "乌鸦喝水.png", "sprites": [{"name": "乌鸦喝水"}]})",
      uR"({"image": "骏马.png", "sprites": [{"name": "骏马"}]})"};
  const ChapterRulesStrings entries = {u"乌鸦喝水：聪明的乌鸦：v", u"伯乐相马-1：骏马：v",
                                       u"伯乐相马-2：：v", u"画蛇添足：多此一举：v"};
  struct Row {
    const char16_t* title;
    const char16_t* picture;
    int sheet;
  };
  // The card's own title is the picture when a sheet has a sprite of that name. Otherwise the text
  // between the first two "：" of its entry is tried, which takes "伯乐相马" to "骏马" in sheet 1. "多此一举"
  // is in no sheet and "凿壁借光" has no entry, so both end with an empty name.
  for (const Row& row : {Row{u"乌鸦喝水", u"乌鸦喝水", 0}, Row{u"伯乐相马", u"骏马", 1},
                         Row{u"画蛇添足", u"", -1}, Row{u"凿壁借光", u"", -1}}) {
    SCOPED_TRACE(engine::ToUtf8(row.title));
    const std::u16string picture =
        ChapterRulesUnderTest::ChapterPictureName(row.title, entries, sheets);
    EXPECT_EQ(picture, row.picture);
    // An empty picture name must give -1, not the index of some sheet.
    EXPECT_EQ(ChapterRulesUnderTest::ChapterSheetHolding(picture, sheets), row.sheet);
  }
  struct Name {
    const char* text;
    const char16_t* stem;
    const char16_t* name;
  };
  // The image's file name without its extension names the sheet. With no image field, or text that
  // does not parse, the name falls back to the file stem without ".sheet".
  for (const Name& row : {Name{R"({"image": "骏马.png"})", u"伯乐相马.sheet", u"骏马"},
                          Name{R"({"sprites": []})", u"伯乐相马.sheet", u"伯乐相马"},
                          Name{"not json", u"守株待兔.sheet", u"守株待兔"}}) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ChapterRulesUnderTest::ChapterSheetName(engine::ToUtf16(row.text), row.stem),
              row.name);
  }
}

TEST(IdiomChapterRulesTest, ThePartsOfACardInListOrder) {
  const ChapterRulesStrings entries = {u"伯乐相马-1：识才：v", u"伯乐相马-2", u"画蛇添足",
                                       u"伯乐相马-完"};
  // Entries of the same base title are gathered as they come, without sorting and without the text
  // after "：".
  EXPECT_EQ(ChapterRulesUnderTest::ChapterParts(u"伯乐相马", entries),
            (ChapterRulesStrings{u"伯乐相马-1", u"伯乐相马-2", u"伯乐相马-完"}));
  // The story has an entry but no part suffix, so it yields no parts; an empty result marks a
  // story told in one piece.
  EXPECT_TRUE(ChapterRulesUnderTest::ChapterParts(u"画蛇添足", entries).empty());
  EXPECT_EQ(ChapterRulesUnderTest::ChapterPartLabel(0), u"第1集");
  EXPECT_EQ(ChapterRulesUnderTest::ChapterPartLabel(2), u"第3集");
}

TEST(IdiomChapterRulesTest, TheArrowsWrapOverThePages) {
  using A = ChapterRulesUnderTest::ChapterArrow;
  const ChapterRulesUnderTest::ChapterPages full{13, 4};
  const ChapterRulesUnderTest::ChapterPages picturesOnly{13, 0};
  const ChapterRulesUnderTest::ChapterPages empty{0, 0};
  struct Row {
    A arrow;
    int from;
    ChapterRulesUnderTest::ChapterPages pages;
    int to;
  };
  // With 13 + 4 pages the last index is 16, and both kinds of arrow move one page at a time
  // through pictures and buttons alike: 12 leads to 13, 16 wraps to 0.
  const Row rows[] = {
      {A::Next, 0, full, 1},
      {A::Next, 12, full, 13},
      {A::NextPage, 15, full, 16},
      {A::NextPage, 16, full, 0},
      {A::Previous, 0, full, 16},
      {A::PreviousPage, 13, full, 12},
      {A::PreviousPage, 14, full, 13},
      // Without button pages the wraps stay within the picture pages.
      {A::Previous, 0, picturesOnly, 12},
      {A::Next, 12, picturesOnly, 0},
      {A::Next, 0, empty, 0},
      {A::Previous, 0, empty, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(int(row.arrow)) + " from " + std::to_string(row.from));
    // With no pages the answer has to stay 0, where a plain remainder by the total would divide by
    // zero.
    EXPECT_EQ(ChapterRulesUnderTest::ChapterPageAfter(row.arrow, row.from, row.pages), row.to);
  }
}

}  // namespace
}  // namespace zuvotest
