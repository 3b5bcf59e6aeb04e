#pragma once
// Reads the fields of one object of the course save document. A key that is missing (or null)
// leaves the field at its creation value; a value of the wrong kind does too and adds a warning
// naming the field by its path ("lessonRecords[2].stars: expected an integer"), so one bad field
// never costs the rest of the document. Keys the reader is not asked for are ignored.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace zuvo::pinyin {

class SaveFieldReader {
 public:
  // `path` is the object's own place in the document ("" for the top object).
  SaveFieldReader(const nlohmann::json& object, std::string path,
                  std::vector<std::string>& warnings)
      : object_(object), path_(std::move(path)), warnings_(warnings) {}

  void Read(std::string_view key, std::u16string& out);
  void Read(std::string_view key, int& out);
  void Read(std::string_view key, float& out);
  void Read(std::string_view key, bool& out);
  // Each element that is an object is handed to `readOne` with its path; others are skipped
  // with a warning.
  void ReadList(std::string_view key,
                const std::function<void(const nlohmann::json&, const std::string& path)>& readOne);

  bool Has(std::string_view key) const;

  // A float as JSON with its shortest decimal text (0.1f is written 0.1, not 0.10000000149);
  // a value that is not finite is written 0.
  static nlohmann::ordered_json Number(float value);

 private:
  const nlohmann::json* Value(std::string_view key) const;
  void Warn(std::string_view key, const char* expected);

  const nlohmann::json& object_;
  std::string path_;
  std::vector<std::string>& warnings_;
};

}  // namespace zuvo::pinyin
