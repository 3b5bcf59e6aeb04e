// The character table's plain rules: lines per page, the syllable boxes, the stored page per
// grade (pages from 0), the initial page, page turns and label, the title and the words.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Utf.h"
#include "features/WordTable/WordTableRules.h"

namespace zuvotest {
namespace {

namespace WTR = zuvo::WordTableRules;

// The first flag alone settles on 7 lines. The second only chooses between 4 and 5 once the first
// is false.
TEST(WordTableRulesTest, LinesPerPageByDeviceClass) {
  EXPECT_EQ(WTR::LinesPerPage(true, false), 7);
  EXPECT_EQ(WTR::LinesPerPage(true, true), 7) << "a tablet is tested first";
  EXPECT_EQ(WTR::LinesPerPage(false, true), 4);
  EXPECT_EQ(WTR::LinesPerPage(false, false), 5);
}

// Parts fill the three boxes from the right, so n parts leave 3 - n leading "*" boxes.
TEST(WordTableRulesTest, SyllableBoxesAreRightAlignedWithBlanksFirst) {
  struct Row {
    std::vector<std::u16string> parts;
    std::array<std::u16string, 3> boxes;
    int firstPulsed;  // with the word clip after the parts
  };
  const Row rows[] = {
      {{u"t", u"i", u"ān"}, {u"t", u"i", u"ān"}, 0},
      {{u"d", u"ì"}, {u"*", u"d", u"ì"}, 1},
      {{u"ěr"}, {u"*", u"*", u"ěr"}, 2},
      {{}, {u"*", u"*", u"*"}, 3},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(WTR::SyllableBoxes(r.parts), r.boxes);
    // The argument counts the parts plus one words clip. For these rows the result is 4 minus that
    // count: two parts make 3 clips and start at box 1.
    EXPECT_EQ(WTR::FirstPulsedElement(int(r.parts.size()) + 1), r.firstPulsed);
  }
}

// Grades are written from 1 but indexed from 0, so "2-3" puts page 3 at index 1. An entry with a
// grade outside 1 to 6, or without a readable number, leaves -1.
TEST(WordTableRulesTest, GradePagesCountFromZero) {
  struct Row {
    const char16_t* text;
    WTR::GradePages pages;
  };
  const Row rows[] = {
      {u"", {-1, -1, -1, -1, -1, -1}},
      {u"1-0", {0, -1, -1, -1, -1, -1}},
      {u"1--1", {-1, -1, -1, -1, -1, -1}},
      {u"2-3,6-11", {-1, 3, -1, -1, -1, 11}},
      {u"7-1,0-2,x-1,1-y,3-", {-1, -1, -1, -1, -1, -1}},
  };
  for (const Row& r : rows) EXPECT_EQ(WTR::ParseGradePages(r.text), r.pages) << engine::ToUtf8(r.text);
  EXPECT_EQ(WTR::StoreGradePage(u"3-2", 0, 1), u"1-1,3-2");
  // Storing replaces every entry the grade already had, so the repeated grade 1 shrinks to one.
  EXPECT_EQ(WTR::StoreGradePage(u"1-4,1--1", 0, 0), u"1-0");
}

TEST(WordTableRulesTest, InitialPageTakesTheStoredPageInRangeElseTheGradesFirst) {
  const std::vector<std::u16string> pages = {u"天地人你我", u"他一二三四", u"五上下口耳"};
  // The bracket is passed over and 一 is found on page 1. Text with no character on the pages falls
  // back to page 0.
  EXPECT_EQ(WTR::FirstPageOfGrade(pages, u"<一>上下"), 1);
  EXPECT_EQ(WTR::FirstPageOfGrade(pages, u"abc"), 0);
  EXPECT_EQ(WTR::FirstPageOfGrade({}, u"天"), 0);
  EXPECT_EQ(WTR::FirstPageOfGrade(pages, u"霜"), 0);
  const WTR::GradePages stored = WTR::ParseGradePages(u"1-2,2-3");
  EXPECT_EQ(WTR::InitialPage(stored, 0, 3, 1), 2);
  EXPECT_EQ(WTR::InitialPage(stored, 1, 3, 1), 1) << "page 3 of 3 pages is out of range";
  EXPECT_EQ(WTR::InitialPage(stored, 2, 3, 0), 0) << "nothing stored";
}

TEST(WordTableRulesTest, PagesWrapAndTheLabelCountsFromOne) {
  EXPECT_EQ(WTR::TurnPage(11, 1, 12), 0);
  EXPECT_EQ(WTR::TurnPage(0, -1, 12), 11);
  // With no pages there is nothing to wrap around, so the page comes back unchanged.
  EXPECT_EQ(WTR::TurnPage(3, 1, 0), 3);
  EXPECT_EQ(WTR::PageLabel(0, 12), u"1 / 12");
  EXPECT_EQ(WTR::PageLabel(0, 0), u"1 / 1");
}

TEST(WordTableRulesTest, TitleHalfAndWords) {
  const std::u16string_view course = u"天地人你我他霜月";
  // An empty page gives the default title whatever the grade, here 3.
  EXPECT_EQ(WTR::Title(u"", 3, u"霜", course), u"《识字课》一年级（上）");
  EXPECT_EQ(WTR::Title(u"天地", 0, u"霜", course), u"《识字课》一年级（上）");
  // The half turns at the anchor itself: 霜 already belongs to （下）, the characters before it to
  // （上）.
  EXPECT_EQ(WTR::Title(u"霜", 0, u"霜", course), u"《识字课》一年级（下）");
  EXPECT_EQ(WTR::Title(u"月", 1, u"霜", course), u"《识字课》二年级（下）");
  EXPECT_EQ(WTR::Title(u"月", 1, u"咏", course), u"《识字课》二年级（上）") << "anchor not in the course";
  EXPECT_EQ(WTR::Title(u"天", 9, u"霜", course), u"《识字课》一年级（上）");
  EXPECT_EQ(WTR::WordsOf(u"天：天空，蓝天", u"天"), u"天空，蓝天");
  EXPECT_EQ(WTR::WordsOf(u"", u"天"), u"");
}

}  // namespace
}  // namespace zuvotest
