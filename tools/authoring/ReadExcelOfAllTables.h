#pragma once
// Rebuilds the all-words table (DataConfig.allWordsDict: character → MyWord) from the word
// workbook's first sheet. Row 0 is the header "字 pinYin subtitle zuCi yellowCofig strokes
// fiveElements wiki translation"; each following row is one character, columns 1-8 stored as the
// cell texts, unchanged; the first row whose key is blank ends the import.
//
// The table is replaced only when the whole import succeeded: an unreadable workbook, a wrong
// header (a narrower sheet among them), an error cell anywhere, a key that is not one character
// of text or a repeated key refuses the import and leaves `config` as it was; so does a sheet
// without data rows ("没有数据行，未写入").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataConfig.h"
#include "tools/authoring/ImportSheet.h"

namespace zuvo::tools {

class ReadExcelOfAllTables : public ImportSheet {
 public:
  std::shared_ptr<DataConfig> config;  // the asset to fill
  size_t records = 0;                  // records of the last import
  bool changed = false;                // the asset was replaced or corrected

  static const std::vector<std::string_view>& Header();

  // The whole import: read `path`, check the sheet, build every row, then replace the table.
  bool FirstStep();
  // Builds rows startIdx to endIdx - 1 (row 0 skipped) into the new table; false on a refusal.
  bool Loop(size_t startIdx, size_t endIdx);
  // The one-off correction: 塔's yellowCofig becomes "提土旁+荅" (logged from old to new).
  void ChangeContent();

 private:
  ContentDict<MyWord> building_;
};

}  // namespace zuvo::tools
