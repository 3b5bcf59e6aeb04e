#pragma once
// The two tables the importers write, as the pack stores them: {"type": ..., dictionary} with
// every record's fields in declaration order and the fields at their default (empty texts, an
// empty list) left out. ReadPackTable reads such a file back strictly, as the app does.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/DataConfig.h"
#include "data/DataLeveledReading.h"

namespace zuvo::tools {

// Where the importers write, relative to the content root.
inline constexpr const char* kAllWordsTablePath = "跨场景的资源/Table文件多合一.json";
inline constexpr const char* kLeveledReadingPath = "SO/分级阅读.json";

nlohmann::ordered_json PackRecord(const MyWord& word);
nlohmann::ordered_json PackRecord(const MyLeveledReading& reading);
nlohmann::ordered_json PackTable(const DataConfig& table);
nlohmann::ordered_json PackTable(const DataLeveledReading& table);

// The file's bytes; false with `error` when it cannot be read.
bool ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string& error);
// A table read from its file; null with the reader's text in `error`.
std::shared_ptr<DataConfig> ReadAllWordsTable(const std::filesystem::path& file,
                                              std::string& error);

}  // namespace zuvo::tools
