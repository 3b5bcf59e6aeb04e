/*
 * Builds small XLSX archives in memory and checks which table Workbook reads from them, or which
 * error it gives. The constants hold the XML parts, Sheet wraps rows in a worksheet, and Pack zips
 * named parts into the byte string that FromBytes takes. WordsBook is the full good workbook;
 * other tests swap in their own sheet part and keep the rest. Failures are told by an empty result
 * plus a piece of the error text, so the wording of those messages is part of what is tested.
 */
#include "engine/archive/Workbook.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/archive/ZipWriter.h"

using engine::Workbook;
using engine::ZipWriter;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// The package-level relationships, which name xl/workbook.xml as the main document. WordsBook
// includes this part, while the smaller archives below leave it out and still load.
constexpr const char* kRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)";

// A workbook of two sheets: the first in workbook order is "words" (sheet2.xml, rId2). Entries
// go into the archive in the order given.
std::string Pack(std::vector<std::pair<std::string, std::string>> entries) {
  // Finish returns an empty string on failure, so emptiness is the test here. EXPECT is used
  // because ASSERT needs a function that returns void.
  ZipWriter zip;
  for (auto& [name, bytes] : entries) zip.Add(name, bytes);
  std::string error;
  std::string bytes = zip.Finish(error);
  EXPECT_FALSE(bytes.empty()) << error;
  return bytes;
}

// The order of the sheet elements disagrees with both sheetId and the relationship ids. "words"
// comes first but has number 2, so a reader that went by either number would open "other" instead.
std::string Book() {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
  xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="words" sheetId="2" r:id="rId2"/><sheet name="other" sheetId="1" r:id="rId1"/></sheets>
</workbook>)";
}

// The two sheet targets are written in the two allowed ways: sheet1 relative to the xl folder,
// sheet2 as an absolute path with a leading slash. Both must lead to an entry name under
// xl/worksheets.
constexpr const char* kBookRels =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
</Relationships>)";

// Cells point here by position from zero. String 1 joins its two text runs to "tiān dì" and leaves
// out the phonetic text in rPh. String 2 is a single space that must survive. In string 3 the
// escape _x000D_ stands for a carriage return, which with the line break after it gives "\r\n".
constexpr const char* kShared =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="4" uniqueCount="4">
<si><t>字</t></si>
<si><r><t>tiān</t></r><r><rPr><b/></rPr><t xml:space="preserve"> dì</t></r><rPh sb="0" eb="1"><t>テン</t></rPh></si>
<si><t xml:space="preserve"> </t></si>
<si><t>line_x000D_
two</t></si>
</sst>)";

std::string Sheet(const std::string& rows) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
         rows + "</sheetData></worksheet>";
}

// The gaps are deliberate: B2 and D4 are not stored, row 3 is missing altogether, and the cell
// after B4 has no reference, so it must land in C4. The widest rows reach column E, which makes
// the table five by five.
const std::string kWords = Sheet(
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)"
    R"(<row r="2"><c r="A2" t="inlineStr"><is><t>人</t></is></c><c r="C2"><v>12.8</v></c>)"
    R"(<c r="D2" t="b"><v>1</v></c><c r="E2" t="b"><v>0</v></c></row>)"
    R"(<row r="4"><c r="B4"><v>3</v></c><c t="str"><v>=A1</v></c><c r="E4" t="s"><v>2</v></c></row>)"
    R"(<row r="5"><c r="A5" t="s"><v>3</v></c></row>)");
// Its text would show up in the results if the wrong sheet were opened.
const std::string kOther =
    Sheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>wrong sheet</t></is></c></row>)");

std::string WordsBook() {
  // The second sheet in workbook order is stored first, under the name "sheet1.xml".
  return Pack({{"[Content_Types].xml", "<Types/>"},
               {"_rels/.rels", kRels},
               {"xl/worksheets/sheet1.xml", kOther},
               {"xl/workbook.xml", Book()},
               {"xl/_rels/workbook.xml.rels", kBookRels},
               {"xl/sharedStrings.xml", kShared},
               {"xl/worksheets/sheet2.xml", kWords}});
}

TEST(WorkbookTest, FirstSheetInWorkbookOrderWithEveryKindOfCell) {
  std::string error;
  auto book = Workbook::FromBytes(WordsBook(), error);
  ASSERT_TRUE(book) << error;
  EXPECT_EQ(book->SheetName(), "words");
  // Short and missing rows are padded with empty strings to the full width. Row 3 of the sheet is
  // the all-empty third line, and booleans 1 and 0 read as "True" and "False".
  const Rows want = {
      {"字", "tiān dì", "", "", ""}, {"人", "", "12.8", "True", "False"}, {"", "", "", "", ""},
      {"", "3", "=A1", "", " "},     {"line\r\ntwo", "", "", "", ""},
  };
  EXPECT_EQ(book->Rows(), want);
  EXPECT_EQ(book->RowCount(), 5u);
  EXPECT_EQ(book->ColumnCount(), 5u);
  EXPECT_EQ(book->Cell("C2"), "12.8");
  // Cell also takes row and column counted from zero, so (3, 2) is C4.
  EXPECT_EQ(book->Cell(3, 2), "=A1") << "a cell without a reference follows the one before";
  EXPECT_EQ(book->Cell("Z99"), "") << "outside the table";
  // Letters without a row number are no reference, and the answer is the same empty string as for
  // a cell outside the table.
  EXPECT_EQ(book->Cell("bad"), "");
}

TEST(WorkbookTest, EachCellKeepsTheKindOfItsValue) {
  using Kind = Workbook::CellKind;
  // B1 has no type attribute and must count as a number just like C1 with t="n". H1 carries a
  // style but no value, and reads as text.
  const std::string sheet = Sheet(
      R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>12</v></c><c r="C1" t="n"><v>3.9</v></c>)"
      R"(<c r="D1" t="b"><v>1</v></c><c r="E1" t="e"><v>#N/A</v></c><c r="F1" t="str"><v>x</v></c>)"
      R"(<c r="G1" t="inlineStr"><is><t>y</t></is></c><c r="H1" s="2"/></row>)");
  std::string error;
  // Four parts are enough to load: the workbook, its relationships, the shared strings and the
  // sheet that rId2 leads to.
  auto book = Workbook::FromBytes(Pack({{"xl/workbook.xml", Book()},
                                        {"xl/_rels/workbook.xml.rels", kBookRels},
                                        {"xl/sharedStrings.xml", kShared},
                                        {"xl/worksheets/sheet2.xml", sheet}}),
                                  error);
  ASSERT_TRUE(book) << error;
  const Kind want[] = {Kind::Text,  Kind::Number, Kind::Number, Kind::Boolean,
                       Kind::Error, Kind::Text,   Kind::Text,   Kind::Text};
  for (size_t column = 0; column < std::size(want); ++column)
    EXPECT_EQ(book->Kind(0, column), want[column]) << "column " << column;
  EXPECT_EQ(book->Cell("E1"), "#N/A");
  EXPECT_EQ(book->Kind(5, 5), Kind::Text) << "outside the table";
}

TEST(WorkbookTest, ReadsFromAFile) {
  // The process id in the name keeps test runs at the same time from writing over each other's
  // file.
  auto file =
      std::filesystem::temp_directory_path() / ("zuvo-book-" + std::to_string(getpid()) + ".xlsx");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // Load opens the file.
  std::ofstream(file, std::ios::binary) << WordsBook();
  std::string error;
  auto book = Workbook::Load(file, error);
  // Removing the file before the assertion cleans up even when loading failed, and the second Load
  // below needs it gone.
  std::filesystem::remove(file);
  ASSERT_TRUE(book) << error;
  EXPECT_EQ(book->Cell("A1"), "字");
  EXPECT_FALSE(Workbook::Load(file, error)) << "gone";
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST(WorkbookTest, AZipBombIsRefusedAtTheInflateBound) {
  // A sheet of 8 MB of spaces deflates to a few kilobytes.
  std::string big = Sheet(std::string(8 << 20, ' '));
  std::string bytes = Pack({{"xl/workbook.xml", Book()},
                            {"xl/_rels/workbook.xml.rels", kBookRels},
                            {"xl/sharedStrings.xml", kShared},
                            {"xl/worksheets/sheet2.xml", big}});
  // The archive itself is small, so the refusal below must come from the size of the unpacked part
  // and not from the size of the input.
  ASSERT_LT(bytes.size(), 200u * 1024);
  Workbook::Limits limits;
  // 1 MiB is an eighth of the sheet's 8 MiB of spaces, while the other parts stay far below it.
  limits.maxPartBytes = 1 << 20;
  std::string error;
  EXPECT_FALSE(Workbook::FromBytes(bytes, error, limits));
  EXPECT_NE(error.find("bound"), std::string::npos) << error;
  // The same bytes load once the bound is above the sheet's size, which shows that nothing else in
  // them was at fault.
  limits.maxPartBytes = 16 << 20;
  EXPECT_TRUE(Workbook::FromBytes(bytes, error, limits)) << error;
}

TEST(WorkbookTest, BadWorkbooksGiveAnErrorNeverACrash) {
  struct Row {
    const char* name;
    std::string bytes;
    const char* errorPart;
  };
  // Wraps a sheet in otherwise good parts, so that an error can come from the sheet alone.
  auto with = [](std::string sheet) {
    return Pack({{"xl/workbook.xml", Book()},
                 {"xl/_rels/workbook.xml.rels", kBookRels},
                 {"xl/sharedStrings.xml", kShared},
                 {"xl/worksheets/sheet2.xml", std::move(sheet)}});
  };
  // XFD, the last column, is number 16,384, so XFE is one too far. The pair 1048576 and XFD1048576
  // is a legal reference, but a table reaching it would have 1,048,576 x 16,384 cells, about 17
  // billion, for one stored value. In the last row the surplus ".." steps stop at the archive
  // root, so the target becomes the entry name etc/passwd, which is looked up among the entries
  // and not found.
  const Row rows[] = {
      {"not a zip", "PK nonsense", "not a ZIP archive"},
      {"no workbook part", Pack({{"a.txt", "x"}}), "no entry xl/workbook.xml"},
      {"no sheet", Pack({{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}), "no sheet"},
      {"broken XML", with("<worksheet><sheetData><row>"), "not well-formed"},
      {"shared string out of range",
       with(Sheet(R"(<row r="1"><c r="A1" t="s"><v>99</v></c></row>)")), "shared string"},
      {"reference past the last column",
       with(Sheet(R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)")), "bad cell reference"},
      {"reference in another row", with(Sheet(R"(<row r="1"><c r="A2"><v>1</v></c></row>)")),
       "bad cell reference"},
      {"rows out of order", with(Sheet(R"(<row r="3"><c r="A3"><v>1</v></c></row><row r="2"/>)")),
       "out of order"},
      {"a table past the cell bound",
       with(Sheet(R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)")), "cells"},
      {"sheet target outside the archive",
       Pack(
           {{"xl/workbook.xml", Book()},
            {"xl/_rels/workbook.xml.rels",
             R"(<Relationships><Relationship Id="rId2" Target="../../../etc/passwd"/></Relationships>)"}}),
       "no entry etc/passwd"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string error;
    EXPECT_FALSE(Workbook::FromBytes(row.bytes, error));
    EXPECT_NE(error.find(row.errorPart), std::string::npos) << error;
  }
}

// Letters count in base 26 with A as 1, and the result is then shifted to start from zero: AA is
// 26 + 1 = 27, so column 26. The row number loses one as well, which is why A0 has no place.
TEST(WorkbookTest, ReferencesOfTheSheetsRange) {
  struct Row {
    const char* reference;
    bool ok;
    size_t row, column;
  };
  const Row rows[] = {{"A1", true, 0, 0},
                      {"b3", true, 2, 1},
                      {"Z10", true, 9, 25},
                      {"AA1", true, 0, 26},
                      {"XFD1048576", true, 1048575, 16383},
                      {"XFE1", false, 0, 0},
                      {"A1048577", false, 0, 0},
                      {"A0", false, 0, 0},
                      {"1A", false, 0, 0},
                      {"A", false, 0, 0},
                      {"", false, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reference);
    size_t r = 0, c = 0;
    EXPECT_EQ(Workbook::ParseReference(row.reference, r, c), row.ok);
    // The outputs are compared for good references alone; the zeros in the failing rows are
    // fillers.
    if (row.ok) {
      EXPECT_EQ(r, row.row);
      EXPECT_EQ(c, row.column);
    }
  }
}

}  // namespace
