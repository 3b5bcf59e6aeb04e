// The word map's rules: how a line text lays into cells (pinyin notes, empty cells, marks, notes
// carried to the next line, the 17-cell limit), which cells get the colour block, the grade
// list, the screen shapes, the screen of a character, the second volume's first screen, the
// first screen shown, page turns and the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/WordMap/WordMapRules.h"

namespace zuvotest {
namespace {

namespace WMR = zuvo::WordMapRules;

// "name/note" per cell ("+" in front when it carries the colour block), "|" between cells and
// " // " between rows; "!" after a row that was too long.
std::u16string WordMapLaidOut(const std::vector<WMR::Row>& rows) {
  std::u16string s;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (r) s += u" // ";
    for (size_t j = 0; j < rows[r].cells.size(); ++j) {
      const WMR::Cell& c = rows[r].cells[j];
      if (j) s += u"|";
      if (c.colourBlock) s += u"+";
      s += c.name;
      if (!c.note.empty()) s += u"/" + c.note;
    }
    if (rows[r].tooLong) s += u"!";
  }
  return s;
}

TEST(WordMapRulesTest, LineTextsLayIntoCells) {
  struct Row {
    std::vector<std::u16string> lines;
    const char16_t* listed;
    const char16_t* cells;
    const char16_t* listedAfter;
  };
  const Row rows[] = {
      // Every listed character gets the block at its first occurrence on the screen only.
      {{u"天地天"}, u"天地", u"+天|+地|天", u""},
      {{u"天地", u"天人"}, u"天地人", u"+天|+地 // 天|+人", u""},
      // "S" is an empty cell, the 16 marks fill cells, anything else fills none.
      {{u"天S，。"}, u"天", u"+天|\u3000|，|。", u""},
      {{u"、，。？：；！“”《》【】（）"}, u"", u"、|，|。|？|：|；|！|“|”|《|》|【|】|（|）", u""},
      {{u"a天 b"}, u"", u"天", u""},
      // A note after a cell becomes its pinyin and goes in front of its name.
      {{u"行<háng>列"}, u"行列", u"+<háng行/háng|+列", u""},
      {{u"S<kòng>天"}, u"", u"<kòng\u3000/kòng|天", u""},
      // A note at the end of a line is carried to the next line's first cell-filling character.
      {{u"长<zhǎng>", u"大"}, u"", u"<zhǎng长/zhǎng // 大", u""},
      // Text without ">" is carried on and never applied; a note before the first cell is lost.
      {{u"<x天", u"地"}, u"", u"天 // 地", u""},
      {{u"<x>天"}, u"", u"天", u""},
      // Characters not listed (skipped ones) get no block; the list loses only what was shown.
      {{u"天地"}, u"地人", u"天|+地", u"人"},
      // At most 17 cells: the rest of the line is dropped, the row marked.
      {{u"一二三四五六七八九十天地人你我他日月"}, u"",
       u"一|二|三|四|五|六|七|八|九|十|天|地|人|你|我|他|日!", u""},
      // The 17th cell keeps its note; the dropped cells' notes go nowhere.
      {{u"一二三四五六七八九十天地人你我他日<rì>月<yuè>", u"天"}, u"",
       u"一|二|三|四|五|六|七|八|九|十|天|地|人|你|我|他|<rì日/rì! // 天", u""},
      {{}, u"天", u"", u"天"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(r.cells)));
    std::u16string listed = r.listed;
    EXPECT_EQ(WordMapLaidOut(WMR::LayOutScreen(r.lines, listed)), r.cells);
    EXPECT_EQ(listed, r.listedAfter);
  }
}

TEST(WordMapRulesTest, GradeListDropsSkippedAndAddsTheCurrentCharacter) {
  struct Row {
    std::vector<std::u16string> lines;
    const char16_t* skipped;
    const char16_t* current;
    const char16_t* list;
  };
  const Row rows[] = {
      {{u"天地人", u"你<nǐ>，我"}, u"", u"天", u"天地人你我"},
      {{u"天地人", u"三"}, u"三地", u"天", u"天人"},
      {{u"天地人"}, u"", u"口", u"天地人口"},
      {{u"天地人"}, u"人", u"人", u"天地人"},
      {{}, u"", u"", u""},
  };
  for (const Row& r : rows)
    EXPECT_EQ(WMR::GradeList(r.lines, r.skipped, r.current), r.list) << testing::PrintToString(
        std::u16string(r.list));
}

TEST(WordMapRulesTest, ScreenShapes) {
  struct Row {
    bool pad, wide;
    int lines;
    float start, space;
  };
  const Row rows[] = {{false, false, 4, 5.7f, 6.2f}, {true, false, 4, 5.8f, 6.2f},
                      {false, true, 3, 7.5f, 4.9f}};
  for (const Row& r : rows) {
    const WMR::Shape s = WMR::ShapeFor(r.pad, r.wide);
    EXPECT_EQ(s.linesPerScreen, r.lines);
    EXPECT_FLOAT_EQ(s.lineStart, r.start);
    EXPECT_FLOAT_EQ(s.lineSpace, r.space);
  }
  EXPECT_FLOAT_EQ(WMR::RowY(WMR::ShapeFor(false, false), 1242, 0), 1242 / 5.7f);
  EXPECT_FLOAT_EQ(WMR::RowY(WMR::ShapeFor(false, false), 1242, 2), 1242 / 5.7f - 1242 / 6.2f * 2);
}

TEST(WordMapRulesTest, ScreensAnchorAndFirstScreen) {
  const std::vector<std::u16string> lines = {u"天地", u"人你", u"我他", u"一二",
                                             u"三四", u"霜口", u"耳目"};
  struct Row {
    int perScreen, count, anchor;
    int screenOfCurrent;  // current 四
  };
  const Row rows[] = {{4, 2, 1, 1}, {3, 3, 1, 1}, {2, 4, 2, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.perScreen);
    EXPECT_EQ(WMR::ScreenCount(static_cast<int>(lines.size()), r.perScreen), r.count);
    EXPECT_EQ(WMR::AnchorScreen(lines, 0, r.perScreen), r.anchor);
    EXPECT_EQ(WMR::ScreenOf(lines, u"四", r.perScreen), r.screenOfCurrent);
  }
  EXPECT_EQ(WMR::ScreenOf(lines, u"水", 4), 0) << "a character on no line";
  EXPECT_EQ(WMR::ScreenOf(lines, u"", 4), 0);
  // The anchor: grade 1's 霜, grade 2's 咏 (on no line); out-of-range grades and no lines: none.
  EXPECT_EQ(WMR::AnchorScreen(lines, 1, 4), -1);
  EXPECT_EQ(WMR::AnchorScreen(lines, 6, 4), -1);
  EXPECT_EQ(WMR::AnchorScreen(lines, -1, 4), -1);
  EXPECT_EQ(WMR::AnchorScreen({}, 0, 4), -1);

  struct First {
    int shown, currentGrade;
    const char16_t* current;
    const char16_t* quick;
    int screen;
  };
  const First firsts[] = {
      {0, 0, u"四", u"天", 1},  // the current character's grade: its screen
      {0, 0, u"水", u"四", 0},  // current on no line: screen 0
      {0, 1, u"天", u"霜", 1},  // another grade: the remembered character's screen
      {0, 1, u"天", u"", 0},    // nothing remembered
  };
  for (const First& f : firsts)
    EXPECT_EQ(WMR::FirstScreen(lines, 4, f.shown, f.currentGrade, f.current, f.quick), f.screen);
  EXPECT_EQ(WMR::FirstScreen({}, 4, 0, 0, u"天", u""), 0) << "an empty grade";
  EXPECT_EQ(WMR::ScreenCount(0, 4), 0);
}

TEST(WordMapRulesTest, PageTurnsWrapBothWays) {
  struct Row {
    int n, m;
    bool next;
    int target;
  };
  const Row rows[] = {{1, 3, true, 1}, {3, 3, true, 0}, {1, 3, false, 2},
                      {2, 3, false, 0}, {1, 1, true, 0},  {1, 1, false, 0}};
  for (const Row& r : rows)
    EXPECT_EQ(WMR::TurnTarget(r.n, r.m, r.next), r.target) << r.n << "/" << r.m << " " << r.next;
  EXPECT_EQ(WMR::PageLabel(0, 2), u"1 / 2");
  int n = 0, m = 0;
  EXPECT_TRUE(WMR::ReadPageLabel(u"12 / 31", n, m));
  EXPECT_EQ(n, 12);
  EXPECT_EQ(m, 31);
  EXPECT_FALSE(WMR::ReadPageLabel(u"第一页", n, m));
}

TEST(WordMapRulesTest, TitleNamesTheGradeAndItsVolume) {
  struct Row {
    int grade, screen, anchor;
    const char16_t* title;
  };
  const Row rows[] = {{0, 0, -1, u"《识字课》一年级（上）"}, {1, 2, 1, u"《识字课》二年级（下）"},
                      {1, 0, 1, u"《识字课》二年级（上）"},  {5, 0, 0, u"《识字课》六年级（下）"},
                      {9, 3, -1, u"《识字课》一年级（上）"}, {-1, 0, -1, u"《识字课》一年级（上）"}};
  for (const Row& r : rows) EXPECT_EQ(WMR::Title(u"《识字课》", r.grade, r.screen, r.anchor), r.title);
}

TEST(WordMapRulesTest, ChineseOnlyAndMarks) {
  EXPECT_EQ(WMR::ChineseOnly(u"<háng行_blue_fake"), u"行");
  EXPECT_EQ(WMR::ChineseOnly(u"，"), u"");
  EXPECT_TRUE(WMR::IsMark(u"“"));
  EXPECT_FALSE(WMR::IsMark(u"\u3000"));
  EXPECT_FALSE(WMR::IsMark(u"天"));
}

}  // namespace
}  // namespace zuvotest
