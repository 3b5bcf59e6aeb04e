/*
 * Imports the word sheet into a side table and swaps it into the asset as the last step.
 * `FirstStep` reads the workbook, checks the header, lets `Loop` fill `building_` and asks for the
 * summary; a failure at any of these returns before `config` is touched. `ChangeContent` works
 * apart from the import and edits the table already in the asset.
 */
#include "tools/authoring/ReadExcelOfAllTables.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zuvo::tools {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one per code
// point. 塔 is E5 A1 94: only E5 counts, so the result is 1. A letter followed by a combining mark
// counts as 2.
size_t KeyCodePoints(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

const std::vector<std::string_view>& ReadExcelOfAllTables::Header() {
  static const std::vector<std::string_view> kHeader = {
      "字",      "pinYin",       "subtitle", "zuCi",       "yellowCofig",
      "strokes", "fiveElements", "wiki",     "translation"};
  return kHeader;
}

bool ReadExcelOfAllTables::FirstStep() {
  Begin();
  records = 0;
  // Drops rows left by an earlier refused import, which would otherwise be reported as repeated
  // keys.
  building_ = {};
  if (!ReadExcelFromDisk(path)) return false;
  if (!CheckSheet(Header())) return false;
  if (!Loop(0, rows)) return false;
  if (!Summarise(records, records)) return false;
  if (!config) config = std::make_shared<DataConfig>();
  config->allWordsDict = std::move(building_);
  building_ = {};
  changed = true;
  return true;
}

bool ReadExcelOfAllTables::Loop(size_t startIdx, size_t endIdx) {
  using Kind = engine::Workbook::CellKind;
  for (size_t r = startIdx; r < endIdx && r < rows; ++r) {
    if (r == 0) continue;
    const std::string& key = result->Cell(r, 0);
    if (IsBlank(key)) {
      WarnIfRowsAfter(r);
      break;
    }
    const Kind kind = result->Kind(r, 0);
    // The cell kind is tested before the length because a number such as 7 also reads as one
    // character.
    if (kind != Kind::Text) {
      Refuse(r, " " + Reference(r, 0) + "：键应为一个字，这里是" +
                    (kind == Kind::Number ? "数字" : "逻辑值") + "“" + key + "”");
      return false;
    }
    if (KeyCodePoints(key) != 1) {
      Refuse(r, " " + Reference(r, 0) + "：键应为一个字，这里是“" + key + "”");
      return false;
    }
    std::u16string key16 = engine::ToUtf16(key);
    // Looks only at the rows of this import; a character that the asset already holds is replaced
    // with the table and is no repeat.
    if (building_.Contains(key16)) {
      Refuse(r, "：键“" + key + "”与第" + std::to_string(FirstRowOf(key, r)) + "行重复");
      return false;
    }
    MyWord word;
    // The order must follow the header: entry c takes column c + 1, so `pinYin` comes from column
    // 1 and `translation` from column 8.
    std::u16string* fields[] = {&word.pinYin,  &word.subtitle,     &word.zuCi, &word.yellowCofig,
                                &word.strokes, &word.fiveElements, &word.wiki, &word.translation};
    for (size_t c = 0; c < std::size(fields); ++c)
      *fields[c] = engine::ToUtf16(result->Cell(r, c + 1));
    building_.Add(std::move(key16), std::move(word));
    ++records;
  }
  return true;
}

void ReadExcelOfAllTables::ChangeContent() {
  Begin();
  if (config) {
    for (auto& [key, word] : config->allWordsDict.MutableEntries()) {
      if (key != u"塔") continue;
      const std::u16string old = word.yellowCofig;
      word.yellowCofig = u"提土旁+荅";
      Line("yellowConfig from “" + engine::ToUtf8(old) + "” to “" +
           engine::ToUtf8(word.yellowCofig) + "”");
    }
  }
  changed = true;
}

}  // namespace zuvo::tools
