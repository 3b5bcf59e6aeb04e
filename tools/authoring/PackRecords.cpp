#include "tools/authoring/PackRecords.h"

#include <fstream>
#include <sstream>

#include "engine/core/Utf.h"

namespace zuvo::tools {

namespace {

void PutText(nlohmann::ordered_json& object, const char* name, const std::u16string& value) {
  if (!value.empty()) object[name] = engine::ToUtf8(value);
}

}  // namespace

nlohmann::ordered_json PackRecord(const MyWord& word) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  PutText(out, "pinYin", word.pinYin);
  PutText(out, "subtitle", word.subtitle);
  PutText(out, "zuCi", word.zuCi);
  PutText(out, "yellowCofig", word.yellowCofig);
  PutText(out, "strokes", word.strokes);
  PutText(out, "fiveElements", word.fiveElements);
  PutText(out, "wiki", word.wiki);
  PutText(out, "translation", word.translation);
  return out;
}

nlohmann::ordered_json PackRecord(const MyLeveledReading& reading) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  if (!reading.contents.empty()) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const std::u16string& line : reading.contents) lines.push_back(engine::ToUtf8(line));
    out["contents"] = std::move(lines);
  }
  PutText(out, "sort", reading.sort);
  PutText(out, "index", reading.index);
  PutText(out, "page", reading.page);
  return out;
}

namespace {

template <class V>
nlohmann::ordered_json PackDictionary(const ContentDict<V>& dict) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const auto& [key, value] : dict)
    out.push_back(nlohmann::ordered_json::array({engine::ToUtf8(key), PackRecord(value)}));
  return out;
}

}  // namespace

nlohmann::ordered_json PackTable(const DataConfig& table) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["type"] = "DataConfig";
  out["allWordsDict"] = PackDictionary(table.allWordsDict);
  return out;
}

nlohmann::ordered_json PackTable(const DataLeveledReading& table) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["type"] = "DataLeveledReading";
  out["leveledReadingDict"] = PackDictionary(table.leveledReadingDict);
  return out;
}

bool ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  bytes = std::move(text).str();
  return true;
}

std::shared_ptr<DataConfig> ReadAllWordsTable(const std::filesystem::path& file,
                                              std::string& error) {
  std::string bytes;
  if (!ReadFileBytes(file, bytes, error)) return nullptr;
  nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
  if (json.is_discarded()) {
    error = file.string() + " is not JSON";
    return nullptr;
  }
  auto table = ContentAsset::Instantiate<DataConfig>(json, error);
  if (!table || !table->ReadJson(json, error)) {
    error = file.string() + ": " + error;
    return nullptr;
  }
  return table;
}

}  // namespace zuvo::tools
