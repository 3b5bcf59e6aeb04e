/*
 * Gives the workbook importers a common way to load a sheet, check it and report on it.
 * ReadExcelFromDisk has to succeed first, since the checks and row searches read `result` without
 * testing it. Refuse, Warn and Line append to `messages` and log the same text; a refusal also
 * sets `refused`, which Begin clears for the next import. Trim decides what counts as blank,
 * working on UTF-8 bytes.
 */
#include "tools/authoring/ImportSheet.h"

#include "core/HZuvoExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zuvo::tools {

namespace {

// Whitespace as the text libraries of spreadsheet tools trim it: ASCII space and controls, the
// no-break and ideographic spaces, the line and paragraph separators.
size_t WhitespaceAt(std::string_view text, size_t at) {
  // Gives the byte length of the whitespace character starting at `at`, or 0. The wide ones are
  // matched as whole UTF-8 sequences, so U+3000 counts as 3.
  const unsigned char c = static_cast<unsigned char>(text[at]);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  static constexpr std::string_view kWide[] = {
      "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
      "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
      "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
      "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
  for (std::string_view w : kWide)
    if (text.substr(at, w.size()) == w) return w.size();
  return 0;
}

// The length of the whitespace that ends `text` (0 when none).
size_t TrailingWhitespace(std::string_view text) {
  size_t end = text.size();
  while (end > 0) {
    // Steps back over continuation bytes to the lead byte of the last character; the whitespace
    // found there must reach exactly to `end`. For "a" followed by U+3000, `end` goes from 4 to 1
    // and the result is 3.
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    if (WhitespaceAt(text, start) != end - start) break;
    end = start;
  }
  return text.size() - end;
}

}  // namespace

std::string ImportSheet::Reference(size_t row, size_t column) {
  std::string letters;
  // Letters count from 1 with no zero digit, hence the `c - 1`. Column 26 starts at c = 27, gives
  // 'A', goes on with c = 1, gives 'A' again and ends as "AA".
  for (size_t c = column + 1; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(row + 1);
}

// The result is a view into the caller's text and must not outlive it.
std::string_view ImportSheet::Trim(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t w = WhitespaceAt(text, start);
    if (w == 0) break;
    start += w;
  }
  text.remove_prefix(start);
  text.remove_suffix(TrailingWhitespace(text));
  return text;
}

bool ImportSheet::IsBlank(std::string_view text) {
  return Trim(text).empty();
}

std::string ImportSheet::FileName() const {
  return path.filename().string();
}

void ImportSheet::Begin() {
  messages.clear();
  refused = false;
}

void ImportSheet::Line(std::string_view text) {
  messages.emplace_back(text);
  engine::Log::Info(text);
}

bool ImportSheet::Summarise(size_t shown, size_t records) {
  Line(engine::ToUtf8(HZuvoExtension::Zuvo_AddColor(std::u16string_view(u"完成"), u"", true) +
                      u"。总行数：") +
       std::to_string(shown));
  if (records > 0) return true;
  Line("没有数据行，未写入");
  refused = true;
  return false;
}

// `row` is printed as the importers count it, so the row shown as 3 is the one Reference writes as
// "C4".
void ImportSheet::Refuse(size_t row, std::string_view what) {
  std::string line =
      FileName() + "：第" + std::to_string(row) + "行" + std::string(what) + "，未导入";
  refused = true;
  messages.push_back(line);
  engine::Log::Error(line);
}

void ImportSheet::Warn(size_t row, std::string_view what) {
  std::string line = FileName() + "：第" + std::to_string(row) + "行" + std::string(what);
  messages.push_back(line);
  engine::Log::Warning(line);
}

bool ImportSheet::ReadExcelFromDisk(const std::filesystem::path& file) {
  std::string error;
  result = engine::Workbook::Load(file, error, limits);
  if (!result) {
    // A failed load also resets the count, so no loop over `rows` runs on a figure from an earlier
    // workbook.
    rows = 0;
    std::string line = FileName() + "：无法读取工作簿（" + error + "），未导入";
    refused = true;
    messages.push_back(line);
    engine::Log::Error(line);
    return false;
  }
  rows = result->RowCount();
  return true;
}

bool ImportSheet::CheckSheet(const std::vector<std::string_view>& names) {
  std::string header;
  for (std::string_view n : names) header += (header.empty() ? "" : " ") + std::string(n);
  for (size_t column = 0; column < names.size(); ++column) {
    // Compared exactly, without trimming. Columns past `names` may hold any header.
    const std::string& cell = result->Cell(0, column);
    if (cell != names[column]) {
      Refuse(0, " " + Reference(0, column) + "：表头应为“" + header + "”，此列应为“" +
                    std::string(names[column]) + "”，实为“" + cell + "”");
      return false;
    }
  }
  // Covers the header row and the extra columns too, and stops at the first error cell.
  for (size_t row = 0; row < result->RowCount(); ++row)
    for (size_t column = 0; column < result->ColumnCount(); ++column)
      if (result->Kind(row, column) == engine::Workbook::CellKind::Error) {
        Refuse(row, " " + Reference(row, column) + "：单元格是错误值“" + result->Cell(row, column) +
                        "”");
        return false;
      }
  return true;
}

size_t ImportSheet::FirstRowOf(std::string_view key, size_t before) const {
  // Starts at 1 to pass over the header. Getting `before` itself back means that no earlier row
  // has this key.
  for (size_t row = 1; row < before; ++row)
    if (result->Cell(row, 0) == key) return row;
  return before;
}

void ImportSheet::WarnIfRowsAfter(size_t row) {
  // Rows holding nothing but whitespace are passed over, and one warning names the first row with
  // content.
  for (size_t later = row + 1; later < rows; ++later)
    for (const std::string& cell : result->Rows()[later])
      if (!IsBlank(cell)) {
        Warn(row, "：键为空，导入到此为止；第" + std::to_string(later) + "行起还有内容，未导入");
        return;
      }
}

}  // namespace zuvo::tools
