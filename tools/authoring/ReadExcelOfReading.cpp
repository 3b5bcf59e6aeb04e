/*
 * Turns the reading sheet into levelled readings, collected in `building_` and moved into the
 * asset only after the read, the header check, the row loop and the summary have all succeeded.
 * For each row, `Loop` splits the contents into lines with `FormatAudioLyrics` and makes the page
 * text with `ParsePage` and `ThreeDigits`. A repeated key stops the import, while an unreadable
 * page only costs a warning.
 */
#include "tools/authoring/ReadExcelOfReading.h"

#include <charconv>
#include <cmath>

#include "engine/core/Utf.h"

namespace zuvo::tools {

const std::vector<std::string_view>& ReadExcelOfReading::Header() {
  static const std::vector<std::string_view> kHeader = {"key", "contents", "sort", "page"};
  return kHeader;
}

std::vector<std::u16string> ReadExcelOfReading::FormatAudioLyrics(std::string_view text) {
  std::vector<std::u16string> lines;
  // One "0:0" anywhere makes the whole cell timed text; a time such as 00:01.50 contains it.
  if (text.find("0:0") == std::string_view::npos) {
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find_first_of("\r\n", start);
      std::string_view line =
          text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      if (!line.empty()) lines.push_back(engine::ToUtf16(line));
      if (end == std::string_view::npos) break;
      start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
  }
  // The added line feed lets a "[" at the very start match "\n[" like those of later lines. The
  // piece before it is then empty and is skipped.
  const std::string whole = "\n" + std::string(text);
  size_t start = 0;
  while (start <= whole.size()) {
    size_t end = whole.find("\n[", start);
    std::string_view piece = std::string_view(whole).substr(
        start, end == std::string::npos ? std::string::npos : end - start);
    if (!piece.empty()) {
      std::string line = "0:";
      for (char c : piece) {
        line += c;
        if (c == '=') line += "0:";
      }
      lines.push_back(engine::ToUtf16(Trim(line)));
    }
    if (end == std::string::npos) break;
    // Steps over both the line feed and the "[", so the bracket is not part of the next piece. A
    // line that doesn't start with "[" stays inside the piece before it.
    start = end + 2;
  }
  return lines;
}

std::string ReadExcelOfReading::ThreeDigits(long long number) {
  // The sign is taken off before padding and put back afterwards, so the zeros land between sign
  // and digits.
  std::string digits = std::to_string(number < 0 ? -number : number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return number < 0 ? "-" + digits : digits;
}

bool ReadExcelOfReading::ParsePage(std::string_view text, long long& page) {
  text = Trim(text);
  // `from_chars` doesn't accept a leading plus sign, so it is removed first.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text, so "12a" fails. `from_chars` also reads "inf" and
  // "nan", which the finite test turns away, and the limit of 2^31 keeps the cast below in range.
  // "3.9" gives 3 and "-3.9" gives -3; on failure `page` is left as it was.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value) || std::fabs(value) >= 2147483648.0)
    return false;
  page = static_cast<long long>(std::trunc(value));
  return true;
}

bool ReadExcelOfReading::FirstStep() {
  Begin();
  records = 0;
  // Starts from an empty table, as rows kept from a refused run would clash with the same keys
  // now.
  building_ = {};
  if (!ReadExcelFromDisk(path)) return false;
  if (!CheckSheet(Header())) return false;
  if (!Loop(0, rows)) return false;
  if (!Summarise(records + 1, records)) return false;
  if (!config) config = std::make_shared<DataLeveledReading>();
  config->leveledReadingDict = std::move(building_);
  building_ = {};
  changed = true;
  return true;
}

bool ReadExcelOfReading::Loop(size_t startIdx, size_t endIdx) {
  for (size_t r = startIdx; r < endIdx && r < rows; ++r) {
    if (r == 0) continue;
    const std::string& key = result->Cell(r, 0);
    if (IsBlank(key)) {
      WarnIfRowsAfter(r);
      break;
    }
    std::u16string key16 = engine::ToUtf16(key);
    if (building_.Contains(key16)) {
      Refuse(r, "：键“" + key + "”与第" + std::to_string(FirstRowOf(key, r)) + "行重复");
      return false;
    }
    MyLeveledReading reading;
    reading.contents = FormatAudioLyrics(result->Cell(r, 1));
    reading.sort = engine::ToUtf16(result->Cell(r, 2));
    const std::string& pageCell = result->Cell(r, 3);
    long long page = 0;
    if (!ParsePage(pageCell, page)) {
      page = 0;
      if (!pageCell.empty())
        Warn(r, " " + Reference(r, 3) + "：页码“" + pageCell + "”不是数字，记为000");
    }
    reading.page = engine::ToUtf16(ThreeDigits(page));
    // The index is the sheet row, not a count kept apart. As the header is row 0, the first
    // reading gets "001".
    reading.index = engine::ToUtf16(ThreeDigits(static_cast<long long>(r)));
    building_.Add(std::move(key16), std::move(reading));
    ++records;
  }
  return true;
}

}  // namespace zuvo::tools
