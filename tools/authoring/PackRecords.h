#pragma once
// The two tables the importers write, as the pack stores them: {"type": ..., dictionary} with
// every record's fields in declaration order and the fields at their default (empty texts, an
// empty list) left out, laid out as the pack writer lays out any value (PackWriter.h) but written
// straight from the records. ReadAllWordsTable reads such a file back strictly, as the app does.
#include <filesystem>
#include <memory>
#include <string>

#include "data/DataConfig.h"
#include "data/DataLeveledReading.h"

namespace zuvo::tools {

// Where the importers write, relative to the content root.
inline constexpr const char* kAllWordsTablePath = "跨场景的资源/Table文件多合一.json";
inline constexpr const char* kLeveledReadingPath = "SO/分级阅读.json";

// The file's text, with its final line feed.
std::string PackTableJson(const DataConfig& table);
std::string PackTableJson(const DataLeveledReading& table);
// One record on its own, as it stands inside its table's file at the top level.
std::string PackRecordJson(const MyWord& word);
std::string PackRecordJson(const MyLeveledReading& reading);

// The file's bytes; false with `error` when it cannot be read.
bool ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string& error);
// A table read from its file; null with the reader's text in `error`.
std::shared_ptr<DataConfig> ReadAllWordsTable(const std::filesystem::path& file,
                                              std::string& error);

}  // namespace zuvo::tools
