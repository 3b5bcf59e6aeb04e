#pragma once
// A spreadsheet workbook (Office Open XML, ".xlsx") read for the authoring tools: the first sheet
// in workbook order (through the workbook's relationships, not archive order or file names) as a
// table of texts. Cells are placed by their references, missing ones are empty; shared strings
// (rich text runs joined, phonetic runs left out), inline strings and formula results give their
// text, numbers their stored text ("12.8", "3"), booleans "True" or "False", error cells their
// error text ("#N/A"). Each cell also keeps its kind (text, number, boolean, error; an empty or
// missing cell is text). The table has a row for every row up to the last one and, in every row,
// as many columns as the widest row.
//
// Workbooks are untrusted files: the archive is read in memory and never extracted, every part is
// read with an inflate bound (a zip bomb is refused), and a table past the cell bound is refused
// before it is allocated. Every refusal is an error text, never a crash.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Workbook {
 public:
  enum class CellKind : uint8_t { Text, Number, Boolean, Error };

  struct Limits {
    uint64_t maxFileBytes = 64ull << 20;
    uint64_t maxPartBytes = 64ull << 20;  // any one part of the archive, inflated
    uint64_t maxCells = 4'000'000;        // rows times columns of the table
  };

  static std::optional<Workbook> Load(const std::filesystem::path& file, std::string& error,
                                      const Limits& limits);
  static std::optional<Workbook> Load(const std::filesystem::path& file, std::string& error) {
    return Load(file, error, Limits{});
  }
  static std::optional<Workbook> FromBytes(std::string bytes, std::string& error,
                                           const Limits& limits);
  static std::optional<Workbook> FromBytes(std::string bytes, std::string& error) {
    return FromBytes(std::move(bytes), error, Limits{});
  }

  const std::string& SheetName() const { return sheetName_; }
  size_t RowCount() const { return rows_.size(); }
  size_t ColumnCount() const { return columns_; }
  const std::vector<std::vector<std::string>>& Rows() const { return rows_; }
  // "" outside the table. Rows and columns count from 0.
  const std::string& Cell(size_t row, size_t column) const;
  // By reference ("B3"); "" for a bad reference or outside the table.
  const std::string& Cell(std::string_view reference) const;
  // The kind of a cell's value; Text outside the table.
  CellKind Kind(size_t row, size_t column) const;

  // "B3" gives row 2, column 1. False for anything but letters then digits within the sheet's
  // largest size (XFD1048576).
  static bool ParseReference(std::string_view reference, size_t& row, size_t& column);

 private:
  std::string sheetName_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<CellKind> kinds_;  // row-major, columns_ a row
  size_t columns_ = 0;
};

}  // namespace engine
