// The importers' rows: what each cell becomes, where an import ends, what a second import and
// the one-off correction give.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Utf.h"
#include "tests/tools/ToolsTestSupport.h"
#include "tools/authoring/ImportCommands.h"
#include "tools/authoring/PackRecords.h"
#include "tools/authoring/PackWriter.h"
#include "tools/authoring/ReadExcelOfAllTables.h"
#include "tools/authoring/ReadExcelOfReading.h"

namespace {

using zuvo::tools::ReadExcelOfAllTables;
using zuvo::tools::ReadExcelOfReading;
using zuvo::tools_test::BookBytes;
using zuvo::tools_test::BookRows;
using zuvo::tools_test::ScratchContent;

// Cells line up with these nine columns from the left, so a short row such as {"天", "tiān"} fills
// just the key and pinYin and has no cells for the rest.
const std::vector<zuvo::tools_test::BookCell> kImportRowsWordHeader = {
    "字",      "pinYin",       "subtitle", "zuCi",       "yellowCofig",
    "strokes", "fiveElements", "wiki",     "translation"};
// The page is the fourth column, which is why warnings about it carry the letter D.
const std::vector<zuvo::tools_test::BookCell> kImportRowsReadingHeader = {"key", "contents", "sort",
                                                                          "page"};

// The book goes into the scratch folder and so disappears with it. Messages quote the file name,
// so a test that checks them has to look for the same name it passes here.
std::filesystem::path ImportRowsBook(const ScratchContent& scratch, const char* name,
                                     const BookRows& rows) {
  const auto file = scratch.Root() / name;
  zuvo::tools_test::WriteBytes(file, BookBytes(rows));
  return file;
}

// Finds a fragment anywhere in a message, so a test can pin the part that matters to it and leave
// out the wording around it.
bool ImportRowsHasLine(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// The two importers count differently: for the same lone header the words command reports 0 rows
// and the readings command 1, because its total includes the header. Both end with exit code 2 and
// must leave the tables byte for byte as they were.
TEST(ImportRows, AHeaderOnlySheetCountsItsRowsAndWritesNothing) {
  ScratchContent scratch("header-only");
  const std::string wordsBefore = scratch.Bytes(zuvo::tools_test::kWordsTable);
  const std::string readingsBefore = scratch.Bytes(zuvo::tools_test::kReadingsTable);
  std::ostringstream out, log;
  zuvo::tools::CommandOptions options{scratch.Root()};

  EXPECT_EQ(zuvo::tools::ImportWordsCommand(
                ImportRowsBook(scratch, "w.xlsx", {kImportRowsWordHeader}), options, out, log),
            2);
  EXPECT_NE(log.str().find("。总行数：0\n没有数据行，未写入"), std::string::npos) << log.str();
  // Cleared so that the next search can match nothing but the readings command's own output.
  log.str("");
  EXPECT_EQ(zuvo::tools::ImportReadingsCommand(
                ImportRowsBook(scratch, "r.xlsx", {kImportRowsReadingHeader}), options, out, log),
            2);
  EXPECT_NE(log.str().find("。总行数：1\n没有数据行，未写入"), std::string::npos) << log.str();
  EXPECT_EQ(scratch.Bytes(zuvo::tools_test::kWordsTable), wordsBefore);
  EXPECT_EQ(scratch.Bytes(zuvo::tools_test::kReadingsTable), readingsBefore);
}

// A key of one space counts as blank. It stands in the fifth data row, so the four characters
// before it are kept, 我 and 他 are not imported, and the warning names row 5 as the end and row 6
// as the start of what was passed over. These numbers count data rows, not sheet rows.
TEST(ImportRows, ABlankKeyEndsTheImportAndLaterRowsAreWarnedAbout) {
  ScratchContent scratch("blank-key");
  BookRows rows = {kImportRowsWordHeader, {"天", "tiān"}, {"地", "dì"}, {"人", "rén"},
                   {"你", "nǐ"},          {" ", "x"},     {"我", "wǒ"}, {"他", "tā"}};
  ReadExcelOfAllTables importer;
  importer.path = ImportRowsBook(scratch, "w.xlsx", rows);
  ASSERT_TRUE(importer.FirstStep());
  EXPECT_EQ(importer.records, 4u);
  EXPECT_EQ(importer.config->allWordsDict.Size(), 4u);
  EXPECT_FALSE(importer.config->allWordsDict.Contains(u"我"));
  EXPECT_TRUE(
      ImportRowsHasLine(importer.messages, "w.xlsx：第5行：键为空，导入到此为止；第6行起还有内容"));
  EXPECT_TRUE(ImportRowsHasLine(importer.messages, "。总行数：4"));

  // Without rows after it, a blank key is the sheet's end: no warning.
  rows.resize(6);
  // Six rows remain: the header, four characters and the blank key, now last. The same importer
  // runs again, so the check below also needs FirstStep to drop the messages of the run before,
  // which did contain 键为空.
  importer.path = ImportRowsBook(scratch, "w2.xlsx", rows);
  ASSERT_TRUE(importer.FirstStep());
  EXPECT_FALSE(ImportRowsHasLine(importer.messages, "键为空"));
}

TEST(ImportRows, WordCellsAreStoredUnchanged) {
  ScratchContent scratch("word-cells");
  ReadExcelOfAllTables importer;
  importer.path = ImportRowsBook(
      scratch, "w.xlsx",
      {kImportRowsWordHeader,
       {"天", " tiān ", "天，天空的天。", "", "", "横-横-撇-捺", "", "a\r\nb", "sky"},
       {"𠀀", "", "", "", "", "", "", "", ""}});
  ASSERT_TRUE(importer.FirstStep());
  const zuvo::MyWord* word = importer.config->allWordsDict.Find(u"天");
  ASSERT_TRUE(word);
  EXPECT_EQ(word->pinYin, u" tiān ");
  // BookBytes writes the carriage return as _x000D_ and the line feed as it is, so this holds only
  // if the reader turns that escape back into a carriage return.
  EXPECT_EQ(word->wiki, u"a\r\nb");
  EXPECT_EQ(engine::ToUtf8(word->strokes), "横-横-撇-捺");
  // In this raw string \r\n is the JSON escape, four characters long, and it counts as four
  // towards the 96.
  EXPECT_EQ(
      zuvo::tools::PackRecordJson(*word),
      R"({"pinYin":" tiān ","subtitle":"天，天空的天。","strokes":"横-横-撇-捺","wiki":"a\r\nb","translation":"sky"})"
      "\n")
      << "fields at their default are left out; 96 units stay on one line";
  EXPECT_TRUE(importer.config->allWordsDict.Contains(u"𠀀")) << "one character outside the plane";
}

TEST(ImportRows, ReadingLinesByTheLyricNormalisation) {
  struct Row {
    const char* cell;
    std::vector<std::string> lines;
  };
  // A carriage return ends a line, with or without a line feed, and blank lines vanish. A lone
  // line feed ends one when a "[" follows, but stays inside the text otherwise, as in 天上\n有白云. For
  // timed lines the "[" is dropped and both times gain "0:", so [00:01.50=00:03.20] becomes
  // 0:00:01.50=0:00:03.20].
  const Row rows[] = {
      {"a\r\n\r\nb\rc", {"a", "b", "c"}},
      {"[00:01.50=00:03.20]天地人", {"0:00:01.50=0:00:03.20]天地人"}},
      {"[0:00.00=0:01.09]天地人\n[0:01.39=0:01.74]天上\n有白云\r\n[0:03.43=0:01.81]地上\r",
       {"0:0:00.00=0:0:01.09]天地人", "0:0:01.39=0:0:01.74]天上\n有白云",
        "0:0:03.43=0:0:01.81]地上"}},
      {"", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cell);
    std::vector<std::string> got;
    for (const std::u16string& line : ReadExcelOfReading::FormatAudioLyrics(row.cell))
      got.push_back(engine::ToUtf8(line));
    EXPECT_EQ(got, row.lines);
  }
}

TEST(ImportRows, PagesAndIndexesAsThreeDigits) {
  ScratchContent scratch("pages");
  struct Row {
    zuvo::tools_test::BookCell cell;
    const char* page;
    bool warned;
  };
  // Fractions are cut, not rounded: 12.8 gives 012. The sign stands outside the three digits, and
  // a longer number keeps its length. Text that is no number gives 000 with a warning, while an
  // empty cell gives 000 silently.
  const Row rows[] = {
      {{'n', "7"}, "007", false},    {{'n', "3.9"}, "003", false}, {{'n', "12.8"}, "012", false},
      {"abc", "000", true},          {"", "000", false},           {{'n', "-5"}, "-005", false},
      {{'n', "1234"}, "1234", false}};
  BookRows book = {kImportRowsReadingHeader};
  for (size_t i = 0; i < std::size(rows); ++i)
    book.push_back({"读" + std::to_string(i), "x", "001", rows[i].cell});
  while (book.size() < 37) book.push_back({"读" + std::to_string(book.size()), "x", "001"});
  // The book now holds the header and 36 rows, so this becomes data row 37.
  book.push_back({"第三十七行", "x", "002", {'n', "1"}});
  ReadExcelOfReading importer;
  importer.path = ImportRowsBook(scratch, "r.xlsx", book);
  ASSERT_TRUE(importer.FirstStep());
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].page);
    const zuvo::MyLeveledReading* reading =
        importer.config->leveledReadingDict.Find(engine::ToUtf16("读" + std::to_string(i)));
    ASSERT_TRUE(reading);
    EXPECT_EQ(engine::ToUtf8(reading->page), rows[i].page);
    // The sort cell is "001" in each of these rows, yet the index follows the row's position: the
    // first gives 001, the seventh 007.
    EXPECT_EQ(engine::ToUtf8(reading->index), ReadExcelOfReading::ThreeDigits(int(i) + 1));
    EXPECT_EQ(ImportRowsHasLine(importer.messages, "第" + std::to_string(i + 1) + "行 D"),
              rows[i].warned);
  }
  const zuvo::MyLeveledReading* row37 = importer.config->leveledReadingDict.Find(u"第三十七行");
  ASSERT_TRUE(row37);
  EXPECT_EQ(row37->index, u"037");
  // Row 4 counts data rows, while D5 is the cell's address in the sheet, one further down because
  // of the header.
  EXPECT_TRUE(ImportRowsHasLine(importer.messages, "r.xlsx：第4行 D5：页码“abc”不是数字，记为000"));
  // 37 data rows and the header.
  EXPECT_TRUE(ImportRowsHasLine(importer.messages, "。总行数：38"));
}

TEST(ImportRows, ASecondImportGivesTheSameBytes) {
  ScratchContent scratch("second");
  const auto book = ImportRowsBook(
      scratch, "r.xlsx", {kImportRowsReadingHeader, {"天地人", "天\n地", "001", {'n', "4"}}});
  std::ostringstream out, log;
  zuvo::tools::CommandOptions options{scratch.Root()};
  ASSERT_EQ(zuvo::tools::ImportReadingsCommand(book, options, out, log), 0) << log.str();
  const std::string first = scratch.Bytes(zuvo::tools_test::kReadingsTable);
  EXPECT_EQ(first.find("太阳公公"), std::string::npos) << "the old readings are gone";
  ASSERT_EQ(zuvo::tools::ImportReadingsCommand(book, options, out, log), 0);
  EXPECT_EQ(scratch.Bytes(zuvo::tools_test::kReadingsTable), first);
  // The stream is not cleared between the runs, so it shows the first import writing and the
  // second finding nothing to change.
  EXPECT_EQ(out.str(), "已写入 SO/分级阅读.json\n无变化\n");
}

TEST(ImportRows, ChangeContentCorrectsTaAndLeavesATableWithoutIt) {
  ScratchContent scratch("change");
  std::ostringstream out, log;
  zuvo::tools::CommandOptions options{scratch.Root()};
  const std::string before = scratch.Bytes(zuvo::tools_test::kWordsTable);
  EXPECT_EQ(zuvo::tools::ChangeContentCommand(options, out, log), 0);
  EXPECT_EQ(scratch.Bytes(zuvo::tools_test::kWordsTable), before) << "no 塔: the same bytes";
  EXPECT_EQ(out.str(), "无变化\n");

  ReadExcelOfAllTables importer;
  importer.path = ImportRowsBook(
      scratch, "w.xlsx", {kImportRowsWordHeader, {"天", "tiān"}, {"塔", "tǎ", "", "", "土+荅"}});
  ASSERT_TRUE(importer.FirstStep());
  std::string error;
  // Puts the two imported characters in place of the copied table, so the next correction runs on
  // a table that does contain 塔.
  ASSERT_TRUE(zuvo::tools::WritePackFile(scratch.File(zuvo::tools_test::kWordsTable),
                                         zuvo::tools::PackTableJson(*importer.config), error))
      << error;
  out.str("");
  log.str("");
  EXPECT_EQ(zuvo::tools::ChangeContentCommand(options, out, log), 0);
  EXPECT_EQ(log.str(), "yellowConfig from “土+荅” to “提土旁+荅”\n");
  // Read back from disk, since the importer's config still holds the uncorrected text.
  auto table = zuvo::tools::ReadAllWordsTable(scratch.File(zuvo::tools_test::kWordsTable), error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->allWordsDict.Find(u"塔")->yellowCofig, u"提土旁+荅");
  EXPECT_EQ(table->allWordsDict.Find(u"天")->pinYin, u"tiān");
}

}  // namespace
