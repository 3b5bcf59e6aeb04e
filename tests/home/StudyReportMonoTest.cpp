// The daily study record on its template: rows per page, paging both ways, the yellow server row
// that opens the record in lines, day rows (dates, shortening, a bad key) and zero pages.
#include "home/StudyReportMono.h"

#include <gtest/gtest.h>

#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Image.h"
#include "home/HomeComponents.h"
#include "services/MyToggle.h"
#include "tests/core/DialogFixture.h"

namespace zuvotest {
namespace {

using zuvo::StudyReportMono;

// Registers the home components after the base set-up and before a test creates the record, since
// each test then looks for a StudyReportMono on the created object.
class StudyReportMonoTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    zuvo::HomeComponents::Register();
  }
  // Creates the record through the facade and steps two frames before handing out its component,
  // so callers read filled rows and not a half-started object. Null means that nothing was created
  // or that the object has no StudyReportMono.
  StudyReportMono* Open() {
    engine::GameObject* made = Facade().CreateStudyProgress();
    if (!made) return nullptr;
    Step(2);
    return made->GetComponent<StudyReportMono>();
  }
  // The row must have a child of that name: the result of Find is used without a check, so a
  // misspelt cell crashes instead of failing an expectation.
  static engine::Text* TextOf(engine::GameObject* row, std::u16string_view cell) {
    return row->Find(cell)->GetComponentInChildren<engine::Text>(true);
  }
  // Rows() holds a full page of row objects even when fewer entries are on the page; the spare
  // ones are inactive. Counting the active ones therefore gives the entries on the current page,
  // in display order.
  static std::vector<engine::GameObject*> Shown(StudyReportMono* r) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* g : r->Rows())
      if (g->ActiveSelf()) out.push_back(g);
    return out;
  }
  // Nine days, 2026.12.01 to 2026.12.09.
  static void NineDays() {
    std::u16string text;
    // The month's day is built as "0" plus one digit, so the loop must stop at 9 to keep the keys
    // in the form 2026.12.0d.
    for (int d = 1; d <= 9; ++d)
      text += u"2026.12.0" + engine::ToUtf16(std::to_string(d)) + u"=天地，";
    zuvo::HPrefs::Me().WritePrefs(u"本机已学字", text);
  }
};

TEST_F(StudyReportMonoTest, NineDaysOnFiveRowsArePagesThatWrap) {
  NineDays();
  StudyReportMono* r = Open();
  ASSERT_NE(r, nullptr);
  // 2208 / 1242 is about 1.78, which falls in the five-row band.
  EXPECT_EQ(r->maxLineCount, 5) << "2208 by 1242";
  EXPECT_EQ(r->Rows().size(), 5u);
  // Nine entries at five per page need two pages: five rows, then four.
  EXPECT_EQ(r->TotalScreens(), 2);
  EXPECT_EQ(r->screenInfo->text, u"1 / 2");
  EXPECT_FALSE(r->emptyTip->gameObject()->ActiveSelf());
  auto rows = Shown(r);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(TextOf(rows[0], u"日期")->text, u"12月9号") << "newest first";
  EXPECT_EQ(rows[0]->Name(), u"12月9号");
  // btnBack pages onwards, from 1 to 2, and btnFront pages towards the start.
  r->btnBack->Press();
  EXPECT_EQ(r->CurrentScreen(), 2);
  EXPECT_EQ(Shown(r).size(), 4u);
  // Page one took the 9th down to the 5th, so page two holds the 4th to the 1st and its last row
  // is the oldest day.
  EXPECT_EQ(TextOf(Shown(r)[3], u"日期")->text, u"12月1号");
  r->btnBack->Press();
  EXPECT_EQ(r->CurrentScreen(), 1) << "next on the last page goes to the first";
  r->btnFront->Press();
  EXPECT_EQ(r->CurrentScreen(), 2) << "previous on the first page goes to the last";
  EXPECT_EQ(r->screenInfo->text, u"2 / 2");
}

TEST_F(StudyReportMonoTest, RowsPerPageFollowTheScreen) {
  struct Row {
    int width, height, rows;
  };
  // With a height of 1000 the widths read as aspects 1.40, 1.41, 1.55, 1.56 and 1.95, values at
  // the edges of the row bands.
  const Row rows[] = {
      {1400, 1000, 8}, {1410, 1000, 7}, {1550, 1000, 7}, {1560, 1000, 5}, {1950, 1000, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.width);
    // The size has to be set before the record opens, because the expected row count is that of
    // the new shape.
    engine::Screen::SetSize(row.width, row.height);
    StudyReportMono* r = Open();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->maxLineCount, row.rows);
    EXPECT_EQ(r->Rows().size(), static_cast<size_t>(row.rows));
    engine::Destroy(r->gameObject());
    // Lets the destroyed record go before the next size opens another one.
    Step();
  }
}

TEST_F(StudyReportMonoTest, TheServerRowIsFirstAndOpensTheRecordInLines) {
  zuvo::HPrefs::Me().WritePrefs(u"本机已学字", u"2026.12.20=天地人，");
  zuvo::HPrefs::Me().SetLearnedWordsInCloud(u"【2025】|大小|2026：秋|多少");
  StudyReportMono* r = Open();
  auto rows = Shown(r);
  // One server row plus one day on this device. The other rows of the page stay hidden.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(TextOf(rows[0], u"日期")->text, u"云端数据");
  EXPECT_EQ(TextOf(rows[0], u"生字")->text, u"点击查看云端记录");
  auto* cell = rows[0]->Find(u"生字")->GetComponent<engine::Image>();
  EXPECT_EQ(cell->color, zuvo::HZuvoExtension::Zuvo_ToColor(u"#FDDA67"));
  EXPECT_TRUE(cell->raycastTarget);
  EXPECT_TRUE(TextOf(rows[0], u"生字")->gameObject()->Child(0)->ActiveSelf()) << "its icon";
  EXPECT_EQ(TextOf(rows[1], u"日期")->text, u"12月20号");
  EXPECT_EQ(TextOf(rows[1], u"生字")->text, u"天地人");
  EXPECT_FALSE(rows[1]->Find(u"生字")->GetComponent<engine::Image>()->raycastTarget);
  EXPECT_FALSE(TextOf(rows[1], u"生字")->gameObject()->Child(0)->ActiveSelf());
  rows[0]->Find(u"生字")->GetComponent<engine::Button>()->Press();
  Step();
  engine::GameObject* box = canvas->Find(u"弹框-超文本链接");
  ASSERT_NE(box, nullptr);
  auto* dialog = box->GetComponent<zuvo::DialogueBox>();
  EXPECT_EQ(dialog->title->text, u"云端记录");
  // Dated headings stand on lines of their own and the bars disappear: 【2025】, its text 大小, then
  // 2026：秋 and its text 多少.
  EXPECT_EQ(dialog->content->text, u"【2025】\n大小\n2026：秋\n多少");
}

TEST_F(StudyReportMonoTest, LongDaysAndBadKeysStayListed) {
  zuvo::HPrefs::Me().WritePrefs(
      u"本机已学字",
      u"2026.02.30=天，2026.12.20=一二三四五六七八九十天地人你我他上下左右大小多少来去出入山水"
      u"日月火木目口耳手足衣，");
  StudyReportMono* r = Open();
  auto rows = Shown(r);
  ASSERT_EQ(rows.size(), 2u);
  // The day has 40 characters: the first 15 (up to 我) and the last 17 (from 少) stay, and the eight
  // between them give way to the dots.
  EXPECT_EQ(TextOf(rows[0], u"生字")->text,
            u"一二三四五六七八九十天地人你我……少来去出入山水日月火木目口耳手足衣");
  // The 30th of February sorts below 2026.12.20, so it is the second row. Its date cell is blank,
  // yet its characters are still listed.
  EXPECT_EQ(TextOf(rows[1], u"日期")->text, u"") << "no such day";
  EXPECT_EQ(TextOf(rows[1], u"生字")->text, u"天");
}

TEST_F(StudyReportMonoTest, AFreshRecordSaysSoInWordsAndTheQuitTakesTheShield) {
  StudyReportMono* r = Open();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->TotalScreens(), 0);
  EXPECT_TRUE(Shown(r).empty());
  // No "1 / 0": the page indicator and the paging buttons go, words take their place.
  EXPECT_FALSE(r->screenInfo->gameObject()->ActiveSelf());
  EXPECT_FALSE(r->btnFront->gameObject()->ActiveSelf());
  EXPECT_FALSE(r->btnBack->gameObject()->ActiveSelf());
  ASSERT_NE(r->emptyTip.Get(), nullptr);
  EXPECT_TRUE(r->emptyTip->gameObject()->ActiveInHierarchy());
  EXPECT_EQ(r->emptyTip->text, StudyReportMono::kEmptyRecord);
  // Press() is called on the buttons directly although their objects are hidden; with zero pages
  // the current page must stay at 1 both ways.
  r->btnBack->Press();
  r->btnFront->Press();
  EXPECT_EQ(r->CurrentScreen(), 1);
  EXPECT_TRUE(Shown(r).empty());
  EXPECT_EQ(CountOnCanvas(zuvo::HZuvo::kShieldName), 1);
  r->btnQuit->Press();
  // Closing is given 0.3 seconds before the canvas is counted, as the record and its shield need
  // not vanish in the frame of the press.
  StepSeconds(0.3);
  EXPECT_EQ(CountOnCanvas(u"预制体-学习报告(Clone)"), 0);
  EXPECT_EQ(CountOnCanvas(zuvo::HZuvo::kShieldName), 0) << "the shield goes with the record";
}

}  // namespace
}  // namespace zuvotest
