// The importers refuse what they cannot import whole (exit 2, the pack's file untouched), and the
// committed workbooks give the pack's tables byte for byte.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/tools/ToolsTestSupport.h"
#include "tools/authoring/ImportCommands.h"
#include "tools/authoring/ReadExcelOfAllTables.h"

namespace {

using zuvo::tools_test::ScratchContent;
using zuvo::tools_test::SourcePath;

// Runs the two import commands on fixture and committed workbooks and judges them by return code,
// diff text, log text and the table's bytes before and after. A refusal must return 2, print no
// diff and leave the bytes alone, with or without dry run; a good import must reproduce the table,
// and a dry run only prints the difference. The last test goes beneath the commands to
// ReadExcelOfAllTables and checks the table it holds in memory.
TEST(ImportRefusal, EachBadWorkbookIsRefusedAndNothingIsWritten) {
  struct Row {
    const char* fixture;
    const char* line;  // a part of the refusal
  };
  // Messages count rows from 0 with the heading as row 0, so 第3行 is the sheet's A4. 八列.xlsx has 8
  // of the 9 headings, so the first mismatch is the ninth column, I1, found empty.
  const Row rows[] = {
      {"无表头.xlsx",
       "无表头.xlsx：第0行 A1：表头应为“字 pinYin subtitle zuCi yellowCofig strokes "
       "fiveElements wiki translation”，此列应为“字”，实为“天”，未导入"},
      {"键为数字.xlsx", "第3行 A4：键应为一个字，这里是数字“12”，未导入"},
      {"键为逻辑值.xlsx", "第3行 A4：键应为一个字，这里是逻辑值“True”，未导入"},
      {"键为两个字.xlsx", "第3行 A4：键应为一个字，这里是“天地”，未导入"},
      {"错误值.xlsx", "第3行 C4：单元格是错误值“#N/A”，未导入"},
      {"重复键.xlsx", "第12行：键“天”与第2行重复，未导入"},
      {"无数据.xlsx", "第0行 A1：表头应为"},
      {"八列.xlsx",
       "第0行 I1：表头应为“字 pinYin subtitle zuCi yellowCofig strokes fiveElements "
       "wiki translation”，此列应为“translation”，实为“”"},
      {"图片.xlsx", "not a ZIP archive"},
      {"不存在.xlsx", "不存在.xlsx：无法读取工作簿（cannot read"},
      {"超大部件.xlsx", "more than the bound of 67108864"},
  };
  // One content folder serves all rows: no refused import may change it, and comparing after each
  // row shows which workbook did.
  ScratchContent scratch("refusals");
  const std::string before = scratch.Bytes(zuvo::tools_test::kWordsTable);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fixture);
    // New for each row but shared by its two runs, so `out` must stay empty in both, while the
    // refusal is looked for in their joined log.
    std::ostringstream out, log;
    // u8path reads the name as UTF-8, whatever the platform's own narrow encoding is.
    const auto book = SourcePath("tests/fixtures/tools") / std::filesystem::u8path(row.fixture);
    for (bool dryRun : {false, true}) {
      zuvo::tools::CommandOptions options{scratch.Root(), dryRun};
      EXPECT_EQ(zuvo::tools::ImportWordsCommand(book, options, out, log), 2);
    }
    EXPECT_NE(log.str().find(row.line), std::string::npos) << log.str();
    EXPECT_EQ(out.str(), "") << "no diff, nothing written";
    EXPECT_EQ(scratch.Bytes(zuvo::tools_test::kWordsTable), before);
  }
  // The reading importer checks its own header.
  std::ostringstream out, log;
  // A good workbook for the other importer: its headings belong to the word table, so it is
  // refused by the heading check.
  EXPECT_EQ(zuvo::tools::ImportReadingsCommand(SourcePath("tools/authoring/workbooks/字表.xlsx"),
                                               {scratch.Root()}, out, log),
            2);
  EXPECT_NE(log.str().find("表头应为“key contents sort page”"), std::string::npos) << log.str();
}

TEST(ImportRoundTrip, TheCommittedWorkbooksGiveThePacksTables) {
  ScratchContent scratch("round-trip");
  // Taken before the tables are emptied; these bytes are what the import has to reproduce.
  const std::string words = scratch.Bytes(zuvo::tools_test::kWordsTable);
  const std::string readings = scratch.Bytes(zuvo::tools_test::kReadingsTable);
  // Emptied first, so the import must write them whole.
  zuvo::tools_test::WriteBytes(scratch.File(zuvo::tools_test::kWordsTable), "");
  zuvo::tools_test::WriteBytes(scratch.File(zuvo::tools_test::kReadingsTable), "");
  std::ostringstream out, log;
  // Leaving out the second member means a real import; the emptied tables could not be filled
  // otherwise.
  const zuvo::tools::CommandOptions options{scratch.Root()};
  // Fatal on failure, because the byte comparisons below mean nothing if an import did not finish.
  ASSERT_EQ(zuvo::tools::ImportWordsCommand(SourcePath("tools/authoring/workbooks/字表.xlsx"),
                                            options, out, log),
            0)
      << log.str();
  ASSERT_EQ(zuvo::tools::ImportReadingsCommand(
                SourcePath("tools/authoring/workbooks/分级阅读.xlsx"), options, out, log),
            0)
      << log.str();
  EXPECT_EQ(scratch.Bytes(zuvo::tools_test::kWordsTable), words);
  EXPECT_EQ(scratch.Bytes(zuvo::tools_test::kReadingsTable), readings);

  // Run after the tables are whole again, so nothing differs. Both commands write to the same
  // `diff`, hence two 无变化 lines.
  const zuvo::tools::CommandOptions dryRun{scratch.Root(), true};
  std::ostringstream diff;
  EXPECT_EQ(zuvo::tools::ImportWordsCommand(SourcePath("tools/authoring/workbooks/字表.xlsx"),
                                            dryRun, diff, log),
            0);
  EXPECT_EQ(zuvo::tools::ImportReadingsCommand(
                SourcePath("tools/authoring/workbooks/分级阅读.xlsx"), dryRun, diff, log),
            0);
  EXPECT_EQ(diff.str(), "无变化\n无变化\n");
}

TEST(ImportRoundTrip, AnEditedCellIsAOneLineDiffAndTheDryRunWritesNothing) {
  ScratchContent scratch("edited");
  const std::string before = scratch.Bytes(zuvo::tools_test::kWordsTable);
  std::ostringstream diff, log;
  EXPECT_EQ(
      zuvo::tools::ImportWordsCommand(SourcePath("tests/fixtures/tools/字表-天的拼音已改.xlsx"),
                                      {scratch.Root(), true}, diff, log),
      0);
  EXPECT_EQ(diff.str(),
            "--- a/跨场景的资源/Table文件多合一.json\n"
            "+++ b/跨场景的资源/Table文件多合一.json\n"
            "@@ -4,7 +4,7 @@\n"
            "   [\n"
            "    \"天\",\n"
            "    {\n"
            "-    \"pinYin\": \"tiān\",\n"
            "+    \"pinYin\": \"tiàn\",\n"
            "     \"subtitle\": \"天，天空的天。\",\n"
            "     \"zuCi\": \"天：天空，蓝天\",\n"
            "     \"strokes\": \"横-横-撇-捺\",\n");
  EXPECT_EQ(scratch.Bytes(zuvo::tools_test::kWordsTable), before);
}

}  // namespace

namespace {

// 重复键.xlsx is refused only at its row 12, after rows that are fine by themselves, so a table still
// holding one entry shows that the earlier rows were not kept either. The same importer takes all
// three workbooks, so each starts from the state the last refusal left.
TEST(ImportRefusal, ARefusedImportLeavesTheTableItHeld) {
  zuvo::tools::ReadExcelOfAllTables importer;
  importer.config = std::make_shared<zuvo::DataConfig>();
  zuvo::MyWord tian;
  tian.pinYin = u"tiān";
  importer.config->allWordsDict.Add(u"天", tian);
  for (const char* fixture : {"重复键.xlsx", "八列.xlsx", "不存在.xlsx"}) {
    SCOPED_TRACE(fixture);
    importer.path = SourcePath("tests/fixtures/tools") / std::filesystem::u8path(fixture);
    EXPECT_FALSE(importer.FirstStep());
    EXPECT_TRUE(importer.refused);
    EXPECT_FALSE(importer.changed);
    // Fatal, because the next line dereferences the entry that Find returns.
    ASSERT_EQ(importer.config->allWordsDict.Size(), 1u);
    EXPECT_EQ(importer.config->allWordsDict.Find(u"天")->pinYin, u"tiān");
  }
}

}  // namespace
