/*
 * Turns fields of one JSON object into typed values while collecting problems instead of stopping
 * at the first. The typed reads go through Find, which notes the key as seen and filters out
 * absent or null values; they then check the type and write the target last. Nested objects get a
 * child reader that extends the path and appends to the same issue lists, so one load reports
 * errors from every depth.
 */
#include "pinyin/CourseJsonReader.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Utf.h"

namespace zuvo::pinyin {

std::string CourseJsonIssues::ErrorText() const {
  std::string text;
  for (const auto& e : errors) {
    if (!text.empty()) text += "; ";
    text += e;
  }
  return text;
}

// Keeps references to the JSON object and the issue lists, so both must outlive the reader.
CourseJsonReader::CourseJsonReader(const nlohmann::json& object, std::string path,
                                   CourseJsonIssues& issues)
    : object_(object), path_(std::move(path)), issues_(issues), isObject_(object.is_object()) {
  // At the root the path is empty and the message reads "file: expected an object".
  if (!isObject_) {
    issues_.errors.push_back((path_.empty() ? std::string("file") : path_) +
                             ": expected an object");
  }
}

std::string CourseJsonReader::FieldPath(const char* key) const {
  return path_.empty() ? std::string(key) : path_ + "." + key;
}

// Does not mark the key as seen: a key tested here but never read still draws an unknown-field
// warning.
bool CourseJsonReader::Has(const char* key) const {
  return isObject_ && object_.contains(key) && !object_.at(key).is_null();
}

const nlohmann::json* CourseJsonReader::Find(const char* key, Need need) {
  if (!isObject_) return nullptr;
  // Noted before the lookup, so a key that is null or of the wrong type still counts as known to
  // WarnUnknownKeys.
  seen_.emplace_back(key);
  auto it = object_.find(key);
  if (it == object_.end() || it->is_null()) {
    if (need == Need::Required) Error(key, "missing");
    return nullptr;
  }
  // Points into the JSON object itself, not at a copy.
  return &*it;
}

const nlohmann::json* CourseJsonReader::Raw(const char* key) {
  return Find(key, Need::Optional);
}

void CourseJsonReader::Error(const char* key, const std::string& reason) {
  issues_.errors.push_back(FieldPath(key) + ": " + reason);
}

void CourseJsonReader::TypeError(const char* key, const char* expected) {
  Error(key, std::string("expected ") + expected);
}

void CourseJsonReader::Text(const char* key, std::u16string& out, Need need) {
  const nlohmann::json* v = Find(key, need);
  if (!v) return;
  if (!v->is_string()) return TypeError(key, "a string");
  out = engine::ToUtf16(v->get_ref<const std::string&>());
}

void CourseJsonReader::Int(const char* key, int& out, Need need) {
  const nlohmann::json* v = Find(key, need);
  if (!v) return;
  // A number written as 3.0 is stored as floating point and is refused here.
  if (!v->is_number_integer()) return TypeError(key, "an integer");
  auto value = v->get<long long>();
  // Read as 64 bits first so that 3000000000 is reported instead of being cut down to an int.
  if (value < INT32_MIN || value > INT32_MAX) return Error(key, "integer out of range");
  out = static_cast<int>(value);
}

void CourseJsonReader::Float(const char* key, float& out, Need need) {
  const nlohmann::json* v = Find(key, need);
  if (!v) return;
  if (!v->is_number()) return TypeError(key, "a number");
  out = v->get<float>();
}

void CourseJsonReader::Bool(const char* key, bool& out, Need need) {
  const nlohmann::json* v = Find(key, need);
  if (!v) return;
  if (!v->is_boolean()) return TypeError(key, "true or false");
  out = v->get<bool>();
}

void CourseJsonReader::TextList(const char* key, std::vector<std::u16string>& out, Need need) {
  const nlohmann::json* v = Find(key, need);
  if (!v) return;
  if (!v->is_array()) return TypeError(key, "an array of strings");
  // Filled apart from `out`, so a bad element halfway leaves the old list whole. The first bad
  // element ends the read; its index in the message counts from 0.
  std::vector<std::u16string> list;
  for (size_t i = 0; i < v->size(); ++i) {
    const auto& item = (*v)[i];
    if (!item.is_string()) {
      return Error(key, "element " + std::to_string(i) + ": expected a string");
    }
    list.push_back(engine::ToUtf16(item.get_ref<const std::string&>()));
  }
  out = std::move(list);
}

void CourseJsonReader::IntList(const char* key, std::vector<int>& out, Need need) {
  const nlohmann::json* v = Find(key, need);
  if (!v) return;
  if (!v->is_array()) return TypeError(key, "an array of integers");
  std::vector<int> list;
  for (size_t i = 0; i < v->size(); ++i) {
    const auto& item = (*v)[i];
    if (!item.is_number_integer()) {
      return Error(key, "element " + std::to_string(i) + ": expected an integer");
    }
    list.push_back(item.get<int>());
  }
  out = std::move(list);
}

void CourseJsonReader::FloatList(const char* key, std::vector<float>& out, Need need) {
  const nlohmann::json* v = Find(key, need);
  if (!v) return;
  if (!v->is_array()) return TypeError(key, "an array of numbers");
  std::vector<float> list;
  for (size_t i = 0; i < v->size(); ++i) {
    const auto& item = (*v)[i];
    if (!item.is_number()) {
      return Error(key, "element " + std::to_string(i) + ": expected a number");
    }
    list.push_back(item.get<float>());
  }
  out = std::move(list);
}

void CourseJsonReader::Objects(const char* key,
                               const std::function<void(CourseJsonReader&, int)>& each, Need need) {
  const nlohmann::json* v = Find(key, need);
  if (!v) return;
  if (!v->is_array()) return TypeError(key, "an array");
  for (size_t i = 0; i < v->size(); ++i) {
    // FieldPath puts the parent's path in front, giving for example "pages[1].cards[2]". An
    // element that is not an object adds its error in this constructor and is skipped, yet the
    // rest are still read: for [{}, 5, {}] `each` runs with 0 and 2.
    CourseJsonReader child((*v)[i], FieldPath(key) + "[" + std::to_string(i) + "]", issues_);
    if (child.IsObject()) each(child, static_cast<int>(i));
  }
}

void CourseJsonReader::Object(const char* key, const std::function<void(CourseJsonReader&)>& read,
                              Need need) {
  const nlohmann::json* v = Find(key, need);
  if (!v) return;
  CourseJsonReader child(*v, FieldPath(key), issues_);
  if (child.IsObject()) read(child);
}

// Looks only at this object's own keys. A callback given to Objects or Object has to call it on
// its child reader for the nested keys to be checked.
void CourseJsonReader::WarnUnknownKeys() {
  if (!isObject_) return;
  for (const auto& [key, value] : object_.items()) {
    if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) {
      issues_.warnings.push_back(FieldPath(key.c_str()) + ": unknown field, ignored");
    }
  }
}

}  // namespace zuvo::pinyin
