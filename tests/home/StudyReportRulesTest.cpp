// The daily study record's rules: rows per page at the shape boundaries, the order of entries,
// paging, the shortening of long days (whole characters) and the server record's sections.
#include "home/StudyReportRules.h"

#include <gtest/gtest.h>

#include "engine/core/Utf.h"

namespace zuvo {
namespace {

using R = StudyReportRules;

// Values on both sides of each change: 8 rows up to 1.4, 7 from 1.41 to 1.55, 5 from 1.56 to 1.94,
// and 4 from 1.95.
TEST(StudyReportRulesTest, RowsPerPageFollowTheScreensShape) {
  struct Row {
    float aspect;
    int rows;
  };
  const Row rows[] = {{1.33f, 8}, {1.4f, 8},  {1.41f, 7}, {1.55f, 7}, {1.56f, 5},
                      {1.78f, 5}, {1.94f, 5}, {1.95f, 4}, {2.2f, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.aspect);
    EXPECT_EQ(R::RowsPerPage(row.aspect), row.rows);
  }
}

TEST(StudyReportRulesTest, TheServerRecordComesFirstThenDaysNewestFirst) {
  // The days are given out of order. Their zero-padded year.month.day keys sort as text in date
  // order, so newest first is descending key order.
  const StringMap days = StringMap::FromText(u"2026.12.20=天地，2026.12.21=人，2025.01.03=大，");
  EXPECT_EQ(R::Entries(days, u"【2026】|天地"),
            (std::vector<R::Entry>{{u"云端数据", u"【2026】|天地"},
                                   {u"2026.12.21", u"人"},
                                   {u"2026.12.20", u"天地"},
                                   {u"2025.01.03", u"大"}}));
  EXPECT_EQ(R::Entries(days, u"  ").size(), 3u) << "a blank server record adds no row";
  EXPECT_TRUE(R::Entries({}, u"").empty());
  // The device's record uses the server row's own key here. The server text replaces that value
  // instead of adding a second row, which leaves two entries and not three.
  const StringMap withCloudKey = StringMap::FromText(u"云端数据=本机，2026.12.20=天，");
  const auto entries = R::Entries(withCloudKey, u"服务器");
  ASSERT_EQ(entries.size(), 2u) << "one entry per key";
  EXPECT_EQ(entries[0].value, u"服务器");
}

TEST(StudyReportRulesTest, PagesWrapBothWaysAndZeroPagesStay) {
  // Page counts round up: 9 and 10 entries at 5 per page give 2, 11 give 3. Zero rows per page
  // yields 0 instead of a division by zero.
  EXPECT_EQ(R::PageCount(0, 5), 0);
  EXPECT_EQ(R::PageCount(9, 5), 2);
  EXPECT_EQ(R::PageCount(10, 5), 2);
  EXPECT_EQ(R::PageCount(11, 5), 3);
  EXPECT_EQ(R::PageCount(3, 0), 0);
  // The last argument is true for forwards. Going on from page 2 of 2 wraps to 1, going back from
  // 1 wraps to 2, and with no pages the number stays as it was.
  EXPECT_EQ(R::NextPage(2, 2, true), 1);
  EXPECT_EQ(R::NextPage(1, 2, false), 2);
  EXPECT_EQ(R::NextPage(1, 2, true), 2);
  EXPECT_EQ(R::NextPage(1, 0, true), 1);
  EXPECT_EQ(R::NextPage(1, 0, false), 1);
  EXPECT_EQ(R::PageInfo(1, 2), u"1 / 2");
}

TEST(StudyReportRulesTest, LongDaysKeepTheirEndsInWholeCharacters) {
  const std::u16string forty =
      u"一二三四五六七八九十天地人你我他上下左右大小多少来去出入山水"
      u"日月火木目口耳手足衣";
  // The substr offsets below are worked out for exactly 40 characters, so a changed text must stop
  // the test here.
  ASSERT_EQ(forty.size(), 40u);
  const std::u16string ext = u"\U00020000";  // a character of two UTF-16 units
  struct Row {
    const char* name;
    std::u16string in;
    std::u16string out;
  };
  // A text of 34 characters stays whole; a longer one keeps its first 15 and last 17 around the
  // dots, so 40 characters lose the eight at indexes 15 to 22. In the last two rows the two-unit
  // character is the 15th of the head or the first of the tail, where a cut counted in UTF-16
  // units would split it or shift the text.
  const Row rows[] = {
      {"34 characters stay", forty.substr(0, 34), forty.substr(0, 34)},
      {"40 characters", forty, forty.substr(0, 15) + u"……" + forty.substr(23)},
      // 34 characters but 35 units: not long.
      {"counted in characters", ext + forty.substr(0, 33), ext + forty.substr(0, 33)},
      {"a pair at the head's cut", forty.substr(0, 14) + ext + forty.substr(0, 25),
       forty.substr(0, 14) + ext + u"……" + forty.substr(8, 17)},
      {"a pair at the tail's cut", forty.substr(0, 22) + ext + forty.substr(0, 16),
       forty.substr(0, 15) + u"……" + ext + forty.substr(0, 16)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(engine::ToUtf8(R::Shortened(row.in)), engine::ToUtf8(row.out));
  }
}

TEST(StudyReportRulesTest, DayTextsLoseTheirJoinsAndColourTheirBars) {
  // Each ")(" between neighbouring groups goes, so (天)(地) becomes (天地). The plain and the
  // full-width bar both come out as a coloured full-width bar.
  EXPECT_EQ(R::DayCharacters(u"(天)(地)|人｜大"),
            u"(天地)<color=#00a9a5>｜</color>人<color=#00a9a5>｜</color>大");
}

TEST(StudyReportRulesTest, TheServerRecordSplitsAtItsDatedHeadings) {
  struct Row {
    const char* name;
    std::u16string in;
    std::u16string out;
  };
  // A heading is four digits in 【】, or four digits with ： and a text, and it must be closed by a
  // bar. It gets its own line, while bars between other pieces vanish and join them, as 天地|人
  // becomes 天地人. Blank pieces are dropped, but spaces inside a kept piece remain, as before 天.
  const Row rows[] = {
      {"both heading forms", u"2026：第一周|天地|人|【2025】|大小",
       u"2026：第一周\n天地人\n【2025】\n大小"},
      {"blank pieces dropped", u"  【2026】|  天", u"【2026】\n  天"},
      {"no heading", u"天地|人", u"天地人"},
      {"a heading without its bar is text", u"2026：天地", u"2026：天地"},
      {"three digits are no year", u"【202】|天", u"【202】天"},
      {"empty", u"", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(engine::ToUtf8(R::FormatTextByDate(row.in)), engine::ToUtf8(row.out));
  }
}

}  // namespace
}  // namespace zuvo
