#pragma once
// Rebuilds the levelled readings (DataLeveledReading.leveledReadingDict: key → MyLeveledReading)
// from the reading workbook's first sheet. Row 0 is the header "key contents sort page"; each
// following row is one reading: the key unchanged, `contents` the cell's lines by the lyric
// normalisation (FormatAudioLyrics), `sort` unchanged, `page` the cell as a number truncated
// toward zero (0 when it is no number, with a warning when the cell is not empty) and `index` the
// row's number, both as three-digit text; the first row whose key is blank ends the import.
//
// As with the word table, the readings are replaced only when the whole import succeeded.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataLeveledReading.h"
#include "tools/authoring/ImportSheet.h"

namespace zuvo::tools {

class ReadExcelOfReading : public ImportSheet {
 public:
  std::shared_ptr<DataLeveledReading> config;  // the asset to fill
  size_t records = 0;
  bool changed = false;

  static const std::vector<std::string_view>& Header();

  bool FirstStep();
  bool Loop(size_t startIdx, size_t endIdx);

  // The lines of a reading cell: plain text (no "0:0") split at "\r\n", "\r" and "\n" without
  // empty lines; timed text split before every line's "[", each piece "0:" + piece with every
  // "=" made "=0:", trimmed ("[00:01.50=00:03.20]天" gives "0:00:01.50=0:00:03.20]天").
  static std::vector<std::u16string> FormatAudioLyrics(std::string_view text);
  // An integer with at least three digits: 12 → "012", -5 → "-005", 1234 → "1234".
  static std::string ThreeDigits(long long number);
  // The page cell as a whole number (truncated toward zero); false when it is no number.
  static bool ParsePage(std::string_view text, long long& page);

 private:
  ContentDict<MyLeveledReading> building_;
};

}  // namespace zuvo::tools
