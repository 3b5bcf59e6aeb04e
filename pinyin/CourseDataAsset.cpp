/*
 * Turns a parsed JSON value into a loaded asset: the subclass's Read fills fields, and AfterRead
 * runs only when no error was collected.
 */
#include "pinyin/CourseDataAsset.h"

#include "pinyin/CourseJsonReader.h"

namespace zuvo::pinyin {

bool CourseDataAsset::ReadJson(const nlohmann::json& json, std::string& error) {
  CourseJsonIssues issues;
  CourseJsonReader reader(json, "", issues);
  if (reader.IsObject()) Read(reader);
  readWarnings_ = issues.warnings;
  if (!issues.errors.empty()) {
    error = issues.ErrorText();
    return false;
  }
  AfterRead();
  return true;
}

}  // namespace zuvo::pinyin
