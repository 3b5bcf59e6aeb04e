#pragma once
// What both workbook importers share: the workbook as read, the checks a sheet passes before any
// record is built (its header, no error cell anywhere), the key rules, the record counters and
// the lines the import writes. Rows are numbered as the importers number them: row 0 the header
// (the spreadsheet's row 1); messages name the cell by its reference ("C4") as well.
//
// Every line also goes to the log: refusals as errors, warnings as warnings, the rest as lines.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/archive/Workbook.h"

namespace zuvo::tools {

class ImportSheet {
 public:
  // Settings.
  std::filesystem::path path;         // the workbook file
  engine::Workbook::Limits limits{};  // the reader's bounds

  // Working state: the whole workbook as read and the row count of its first sheet (the header
  // row counted in).
  std::optional<engine::Workbook> result;
  size_t rows = 0;

  // The lines of the last import, in order.
  std::vector<std::string> messages;
  bool refused = false;

  // Reads the workbook into `result` and sets `rows`; false (a refusal) when the file is
  // missing, is no workbook or passes the reader's bounds.
  bool ReadExcelFromDisk(const std::filesystem::path& file);

  // The reference of a cell ("C4" for row 3, column 2).
  static std::string Reference(size_t row, size_t column);
  // True when the text is empty or only whitespace.
  static bool IsBlank(std::string_view text);
  // The text without leading and trailing whitespace.
  static std::string_view Trim(std::string_view text);

 protected:
  // Row 0 must read `names` in its first columns; no cell of the sheet may be an error value.
  bool CheckSheet(const std::vector<std::string_view>& names);
  // A blank key ended the import at `row`: a warning when a later row has anything in it.
  void WarnIfRowsAfter(size_t row);
  // The first data row before `before` whose key is `key`.
  size_t FirstRowOf(std::string_view key, size_t before) const;
  void Refuse(size_t row, std::string_view what);
  void Warn(size_t row, std::string_view what);
  void Line(std::string_view text);
  // The summary line ("完成。总行数：" + `shown`); false, and refused, when the sheet held no data
  // row, so an empty table never replaces a full one.
  bool Summarise(size_t shown, size_t records);
  void Begin();
  // "FILE：" in front of every refusal and warning.
  std::string FileName() const;
};

}  // namespace zuvo::tools
