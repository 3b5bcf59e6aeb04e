// The character-card library's rules: cards per page by device class, the stored grade pages,
// initial and turned pages, the grade label, the search split and the tip texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf.h"
#include "features/WordCards/WordCardsRules.h"
#include "services/ToggleBesideMarker.h"

namespace zuvotest {
namespace {

namespace R = zuvo::WordCardsRules;

TEST(WordCardsRulesTest, PageLayoutFollowsTheFirstMatchingDeviceClass) {
  struct Row {
    bool wide, smallTablet, tablet;
    int cards;
    float offset;
  };
  // Rows with several flags set fix the precedence: wide is tested first, then smallTablet, then
  // tablet. All three true still gives 36 cards at -50, and smallTablet with tablet gives -80
  // rather than -110.
  const Row rows[] = {{true, false, false, 36, -50},
                      {false, true, true, 54, -80},
                      {false, false, true, 54, -110},
                      {false, false, false, 45, -60},
                      {true, true, true, 36, -50}};
  for (const Row& r : rows) {
    const R::PageLayout layout = R::PageLayoutFor(r.wide, r.smallTablet, r.tablet);
    EXPECT_EQ(layout.cardsPerPage, r.cards);
    EXPECT_EQ(layout.gridOffsetY, r.offset);
  }
}

TEST(WordCardsRulesTest, GradePageTextKeepsOnlyWellFormedEntries) {
  struct Row {
    const char16_t* text;
    R::GradePages pages;
    const char16_t* written;
  };
  // Grades are one-based in the text and zero-based in the array, so 6-1 fills slot 5. An entry is
  // dropped when it has no pair (x), a grade outside 1 to 6, a page below 1 or a surplus part
  // (4-1-1). Page 4.9 is cut to 4, and the later of two entries for a grade wins. Writing goes in
  // grade order and leaves out slots holding 0.
  const Row rows[] = {
      {u"1-3,x,7-2,2-0", {3, 0, 0, 0, 0, 0}, u"1-3"},
      {u"", {}, u""},
      {u"6-1,1-2", {2, 0, 0, 0, 0, 1}, u"1-2,6-1"},
      {u"2-4.9,3--1,4-1-1,0-5", {0, 4, 0, 0, 0, 0}, u"2-4"},
      {u"1-3,1-5", {5, 0, 0, 0, 0, 0}, u"1-5"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.text));
    EXPECT_EQ(R::ParseGradePages_zandor_20260526(r.text), r.pages);
    EXPECT_EQ(R::SerializeGradePages_zandor_20260526(R::ParseGradePages_zandor_20260526(r.text)),
              r.written);
  }
  // The grade argument is the zero-based slot, so 3 is written as 4-12. Storing rewrites the whole
  // text, which also removes the malformed entries.
  EXPECT_EQ(R::StoreGradePage(u"1-3,x,7-2,2-0", 3, 12), u"1-3,4-12");
  EXPECT_EQ(R::ReadTruncatedNumber(u"-2.7"), -2);
  // Text that is not a number as a whole reads as 0; the leading 1 is not kept.
  EXPECT_EQ(R::ReadTruncatedNumber(u"1e"), 0);
}

TEST(WordCardsRulesTest, InitialPageFallsBackToTheGradesFirstPage) {
  const std::vector<std::u16string> pages = {u"天地人", u"你我他", u"五上下"};
  // The result is a one-based page. The Latin a is on no page and does not end the search, so 五
  // decides and gives 3. With no match, or no pages, the answer is 1.
  EXPECT_EQ(R::FirstPageOfGrade(pages, u"a五上"), 3);
  EXPECT_EQ(R::FirstPageOfGrade(pages, u"abc"), 1);
  EXPECT_EQ(R::FirstPageOfGrade(pages, u"鸭"), 1);
  EXPECT_EQ(R::FirstPageOfGrade({}, u"天"), 1);
  const R::GradePages stored = {2, 9, 0, 0, 0, 0};
  // Arguments are the stored pages, the grade's slot, the page count and the fallback page. Slot 2
  // holds 0, which means nothing is stored, so the last call returns its fallback 1.
  EXPECT_EQ(R::InitialPage(stored, 0, 3, 1), 2);
  EXPECT_EQ(R::InitialPage(stored, 1, 3, 3), 3) << "stored page beyond the count";
  EXPECT_EQ(R::InitialPage(stored, 2, 3, 1), 1);
}

TEST(WordCardsRulesTest, PagesTurnRoundAndClamp) {
  struct Row {
    int page, delta, count, turned;
  };
  // Turning wraps at both ends, while clamping stops at them. A count of 0 still yields page 1 in
  // both, so callers get a one-based page even for an empty list.
  const Row rows[] = {{1, -1, 3, 3}, {3, 1, 3, 1}, {2, 1, 3, 3}, {1, 1, 0, 1}};
  for (const Row& r : rows) EXPECT_EQ(R::TurnPage(r.page, r.delta, r.count), r.turned);
  EXPECT_EQ(R::ClampPage(0, 3), 1);
  EXPECT_EQ(R::ClampPage(7, 3), 3);
  EXPECT_EQ(R::ClampPage(2, 0), 1);
}

TEST(WordCardsRulesTest, GradeLabelNamesTheHalfByTheAnchor) {
  const std::u16string course = u"天地人霜雪";
  struct Row {
    const char16_t* page;
    int grade;
    const char16_t* anchor;
    const char16_t* label;
  };
  // The half depends on course order: 霜 is at index 3, so 天地 lies before it, while 人霜 reaches it
  // and 雪 follows it. An anchor missing from the course (咏) gives the first half, grade 9 falls
  // back to the first grade's name, and an empty page has no label.
  const Row rows[] = {
      {u"天地", 0, u"霜", u"一年级（上）"}, {u"人霜", 0, u"霜", u"一年级（下）"},
      {u"雪", 0, u"霜", u"一年级（下）"},   {u"天地", 2, u"咏", u"三年级（上）"},
      {u"地", 9, u"霜", u"一年级（上）"},   {u"", 0, u"霜", u""},
  };
  for (const Row& r : rows) EXPECT_EQ(R::GradeLabel(r.page, r.grade, r.anchor, course), r.label);
}

TEST(WordCardsRulesTest, SearchSplitSortsVisibleCharacters) {
  const std::u16string course = u"天地人你我他一二三四五上下口耳";
  auto inCourse = [&](std::u16string_view c) { return course.find(c) != std::u16string::npos; };
  struct Row {
    const char16_t* input;
    const char16_t* valid;
    const char16_t* unsupported;
    bool reportNow;
  };
  // Letters and the apostrophe are unsupported without being reported at once; a digit, an emoji
  // or a character outside the course is. Both outputs drop repeats. The long input has 12
  // distinct characters and valid stops at 10, so 五上 vanish without becoming unsupported.
  const Row rows[] = {
      {u"ni", u"", u"ni", false},
      {u"n'i", u"", u"n'i", false},
      {u"5", u"", u"5", true},
      {u"你我你", u"你我", u"", false},
      {u"天地人你我他一二三四五上", u"天地人你我他一二三四", u"", false},
      {u"你😀鸭 ", u"你", u"😀鸭 ", true},
      {u"aa😀😀", u"", u"a😀", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.input));
    const R::SearchSplit split = R::SplitSearchInput_zandor_20260727(r.input, inCourse);
    EXPECT_EQ(split.valid, r.valid);
    EXPECT_EQ(split.unsupported, r.unsupported);
    EXPECT_EQ(split.reportNow, r.reportNow);
  }
  // The emoji is a surrogate pair, so four UTF-16 units count as three characters.
  EXPECT_EQ(R::SplitIntoVisibleChars_zandor_20260727(u"a😀b").size(), 3u);
  EXPECT_EQ(R::SplitIntoVisibleChars_zandor_20260727(u"\xD83D").size(), 1u)
      << "a lone surrogate stays";
}

TEST(WordCardsRulesTest, TipTextsAndTruncation) {
  // The default limit is ten visible characters: the emoji is the eleventh here and is replaced by
  // the ellipsis, while three characters pass unchanged.
  EXPECT_EQ(R::TruncateForTip_zandor_20260727(u"abcdefghij😀"), u"abcdefghij…");
  EXPECT_EQ(R::TruncateForTip_zandor_20260727(u"ab😀"), u"ab😀");
  EXPECT_EQ(R::TruncateForTip_zandor_20260727(u"ab😀", 2), u"ab…");
  struct Row {
    const char16_t* name;
    const char16_t* tip;
  };
  // The first three names have wordings of their own; another name, such as 句, is put in front of
  // 音频 as it stands.
  const Row rows[] = {{u"字", u"点击字卡，读单字音频"},
                      {u"词", u"点击字卡，读组词音频"},
                      {u"无", u"点击字卡，没有音频"},
                      {u"句", u"点击字卡，句音频"}};
  for (const Row& r : rows) EXPECT_EQ(R::ReadingTipText(r.name), r.tip);
  EXPECT_EQ(zuvo::TipStripWidth(u"点击字卡，读单字音频"), 725.f);
}

}  // namespace
}  // namespace zuvotest
