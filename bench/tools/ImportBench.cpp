// The word importer beside its reader, in one run: importing a generated word workbook of 3,500
// rows (read from disk, sheet checks, every record built, the table laid out in the pack's JSON)
// vs reading the same bytes with Workbook::FromBytes alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/archive/Workbook.h"
#include "engine/archive/ZipWriter.h"
#include "engine/core/Log.h"
#include "tools/authoring/PackRecords.h"
#include "tools/authoring/ReadExcelOfAllTables.h"

namespace {

// Data rows only. The header adds one more, so the reader's row count is checked against 3501
// while the importer's records are checked against 3500.
constexpr int kImportBenchRows = 3500;

// Works byte by byte, which is fine for UTF-8 because the bytes of a multi-byte character are all
// 0x80 or above and can't match either sign. One pass over the input, so the ampersand of an added
// entity is not escaped again.
std::string ImportBenchEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else
      out += c;
  }
  return out;
}

// Writes the three-byte form only, so cp must lie in U+0800 to U+FFFF. U+4E01 gives E4 B8 81.
void ImportBenchUtf8(std::string& out, char32_t cp) {
  out += static_cast<char>(0xE0 | (cp >> 12));
  out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (cp & 0x3F));
}

// A word workbook as a spreadsheet program writes it: shared strings, one row per character
// (U+4E00 onwards), every column filled with text of the pack's length.
std::string ImportBenchWorkbook() {
  const char* header[] = {"字",      "pinYin",       "subtitle", "zuCi",       "yellowCofig",
                          "strokes", "fiveElements", "wiki",     "translation"};
  std::vector<std::string> shared;
  std::string sheet =
      R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
  // Rows and columns count from zero here, and the reference is written as the sheet has it: row
  // 1, column 0 becomes A2. The value is the text's index in the shared list, so it must be taken
  // before the push; after the nine headers the first key gets index 9. Repeated texts are not
  // merged. The column is a single letter, which holds up to 26 columns.
  auto cell = [&](int row, int column, const std::string& text) {
    sheet += "<c r=\"" + std::string(1, char('A' + column)) + std::to_string(row + 1) +
             "\" t=\"s\"><v>" + std::to_string(shared.size()) + "</v></c>";
    shared.push_back(text);
  };
  sheet += "<row r=\"1\">";
  for (int c = 0; c < 9; ++c) cell(0, c, header[c]);
  sheet += "</row>";
  for (int r = 1; r <= kImportBenchRows; ++r) {
    std::string key;
    // The row number makes each key distinct, from U+4E01 in the first data row to U+5BAC in the
    // last.
    ImportBenchUtf8(key, 0x4E00 + r);
    sheet += "<row r=\"" + std::to_string(r + 1) + "\">";
    cell(r, 0, key);
    cell(r, 1, "tiān");
    cell(r, 2, key + "，天空的" + key + "。");
    cell(r, 3, key + "：天空，蓝天");
    cell(r, 4, "提土旁+也");
    cell(r, 5, "横-竖-提-横折钩-竖-竖弯钩");
    cell(r, 6, "土");
    cell(r, 7, key + "：天气：晴，阴，雨，雪：2.9-4.9");
    cell(r, 8, "earth; ground; field " + std::to_string(r));
    sheet += "</row>";
  }
  sheet += "</sheetData></worksheet>";
  std::string sst =
      R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
  // Must keep the order of the list, since cells refer to their text by position. Escaping happens
  // here, so cells are given raw text.
  for (const std::string& s : shared) sst += "<si><t>" + ImportBenchEscape(s) + "</t></si>";
  sst += "</sst>";
  engine::ZipWriter zip;
  zip.Add(
      "_rels/.rels",
      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
  zip.Add(
      "xl/workbook.xml",
      R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="字表" sheetId="1" r:id="rId1"/></sheets></workbook>)");
  // rId1 is the id the sheet element in xl/workbook.xml refers to; the two must stay equal for the
  // sheet to be found.
  zip.Add(
      "xl/_rels/workbook.xml.rels",
      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)");
  zip.Add("xl/worksheets/sheet1.xml", sheet);
  zip.Add("xl/sharedStrings.xml", sst);
  std::string error;
  return zip.Finish(error);
}

// Built on the first call and kept until the program ends, so both cases work on the same bytes.
const std::string& ImportBenchBytes() {
  static const std::string bytes = ImportBenchWorkbook();
  return bytes;
}

void BM_WorkbookFromBytesOnly(benchmark::State& state) {
  // Fetched before the loop to keep the generation out of the timing.
  const std::string& bytes = ImportBenchBytes();
  for (auto _ : state) {
    std::string error;
    auto book = engine::Workbook::FromBytes(bytes, error);
    if (!book || book->RowCount() != kImportBenchRows + 1) state.SkipWithError("not read");
    benchmark::DoNotOptimize(book);
  }
}
BENCHMARK(BM_WorkbookFromBytesOnly)->Unit(benchmark::kMillisecond);

void BM_ImportWordsWorkbook(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  // The process id keeps two runs at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("zuvo-import-bench-" + std::to_string(getpid()) + ".xlsx");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // first import opens it.
  std::ofstream(file, std::ios::binary) << ImportBenchBytes();
  for (auto _ : state) {
    // A new importer each pass, so no records or table carry over into the next count.
    zuvo::tools::ReadExcelOfAllTables importer;
    importer.path = file;
    if (!importer.FirstStep() || importer.records != kImportBenchRows)
      state.SkipWithError("not imported");
    std::string json = zuvo::tools::PackTableJson(*importer.config);
    benchmark::DoNotOptimize(json);
  }
  // Only after the loop, as every pass reads the file again.
  std::filesystem::remove(file);
}
BENCHMARK(BM_ImportWordsWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace

// bench_tools' entry, weak: the content check's bench file brings the one the executable uses
// when both are built; this one serves when that file is absent.
__attribute__((weak)) int main(int argc, char** argv) {
  // Takes the library's own flags out of argv; whatever is left is then reported as unrecognized
  // and ends the run with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
