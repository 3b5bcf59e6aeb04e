/*
 * Builds one-sheet workbooks in memory and gives a test a throwaway folder to keep them in, next
 * to copies of the pack's two tables. A test lists rows of BookCell, BookBytes turns them into
 * sheet XML and zips that with the fixed parts a workbook needs, and WriteBytes puts the result on
 * disk. ScratchContent copies the tables when it is built, so commands pointed at its root change
 * the copies and not the real content. Table names are UTF-8 and relative to the content folder,
 * and pass through u8path when they become paths.
 */
#pragma once
// What the authoring tools' tests share: small workbooks built in memory, a scratch content
// folder holding copies of the two tables, and whole files as bytes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/archive/ZipWriter.h"

namespace zuvo::tools_test {

// A cell: text by default; kind 'n' number, 'b' boolean, 'e' error value.
struct BookCell {
  // The constructors are implicit so that a braced row can mix plain strings with cells like {'n',
  // "7"}.
  BookCell(const char* value) : text(value) {}
  BookCell(std::string value) : text(std::move(value)) {}
  // Numbers are given as text, so the sheet holds exactly the digits the test wrote.
  BookCell(char k, std::string value) : kind(k), text(std::move(value)) {}
  char kind = 's';
  std::string text;
};
using BookRows = std::vector<std::vector<BookCell>>;

inline std::string EscapeCellText(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\r':
        out += "_x000D_";
        break;  // XML reading would fold a carriage return away
      default:
        out += c;
    }
  }
  return out;
}

// Letters count from 1 with no zero digit, hence the c - 1 in both places. Column 0 gives A and 25
// gives Z; 26 starts at c = 27, yields A, goes on with c = 1, yields another A, and so gives AA.
inline std::string ColumnLetters(size_t column) {
  std::string letters;
  for (size_t c = column + 1; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters;
}

// An .xlsx of one sheet holding `rows` (inline strings for text).
inline std::string BookBytes(const BookRows& rows) {
  std::string sheet =
      R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
  for (size_t r = 0; r < rows.size(); ++r) {
    sheet += "<row r=\"" + std::to_string(r + 1) + "\">";
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const BookCell& cell = rows[r][c];
      const std::string ref = ColumnLetters(c) + std::to_string(r + 1);
      if (cell.kind == 's') {
        // An empty text leaves its cell out of the sheet altogether; the next one still carries
        // its own address, so nothing shifts left.
        if (cell.text.empty()) continue;
        sheet += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
                 EscapeCellText(cell.text) + "</t></is></c>";
      } else {
        // A number needs no type attribute, as that is the format's default; 'b' and 'e' are
        // written as they stand.
        const std::string type = cell.kind == 'n' ? "" : std::string(" t=\"") + cell.kind + "\"";
        sheet += "<c r=\"" + ref + "\"" + type + "><v>" + EscapeCellText(cell.text) + "</v></c>";
      }
    }
    sheet += "</row>";
  }
  sheet += "</sheetData></worksheet>";
  engine::ZipWriter zip;
  zip.Add(
      "_rels/.rels",
      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
  zip.Add(
      "xl/workbook.xml",
      R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="表" sheetId="1" r:id="rId1"/></sheets></workbook>)");
  zip.Add(
      "xl/_rels/workbook.xml.rels",
      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)");
  zip.Add("xl/worksheets/sheet1.xml", sheet);
  std::string error;
  return zip.Finish(error);
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary and closes at the end of the statement, so the bytes are written out
  // before the function returns.
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::filesystem::path SourcePath(const char* relative) {
  return std::filesystem::path(ZUVO_SOURCE_DIR) / std::filesystem::u8path(relative);
}

inline const char* const kWordsTable = "跨场景的资源/Table文件多合一.json";
inline const char* const kReadingsTable = "SO/分级阅读.json";

// A fresh folder under the temporary directory with copies of the pack's two tables; removed
// when the scratch goes.
class ScratchContent {
 public:
  explicit ScratchContent(const std::string& name)
      : root_(std::filesystem::temp_directory_path() /
              ("zuvo-tools-" + name + "-" + std::to_string(getpid()))) {
    // A folder left by an earlier process with the same id has to go first, because copy_file
    // throws if its target exists. Within one process the name keeps scratches apart, so two alive
    // together need different names.
    std::filesystem::remove_all(root_);
    for (const char* table : {kWordsTable, kReadingsTable}) {
      const auto to = root_ / std::filesystem::u8path(table);
      std::filesystem::create_directories(to.parent_path());
      std::filesystem::copy_file(
          std::filesystem::path(ZUVO_CONTENT_DIR) / std::filesystem::u8path(table), to);
    }
  }
  ~ScratchContent() {
    // With an error code a failed removal is ignored, where the other form could throw out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path File(const char* relative) const {
    return root_ / std::filesystem::u8path(relative);
  }
  std::string Bytes(const char* relative) const { return FileBytes(File(relative)); }

 private:
  std::filesystem::path root_;
};

}  // namespace zuvo::tools_test
