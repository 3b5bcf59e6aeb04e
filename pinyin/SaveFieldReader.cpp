/*
 * Turns JSON values into typed fields without throwing away a document over one bad entry. The
 * readers share one pattern: Value finds the key, a missing or null one returns early, a wrong
 * kind goes to Warn, and `out` is assigned last, so a refused value leaves it untouched. Number
 * covers the writing direction for floats.
 */
#include "pinyin/SaveFieldReader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Utf.h"

namespace zuvo::pinyin {

// Points into the object being read, so the result is valid only while that JSON lives unchanged.
// Null stands for both a missing key and an explicit JSON null.
const nlohmann::json* SaveFieldReader::Value(std::string_view key) const {
  auto it = object_.find(key);
  if (it == object_.end() || it->is_null()) return nullptr;
  return &*it;
}

bool SaveFieldReader::Has(std::string_view key) const {
  return Value(key) != nullptr;
}

void SaveFieldReader::Warn(std::string_view key, const char* expected) {
  std::string where = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  warnings_.push_back(where + ": expected " + expected + ", kept the default");
}

void SaveFieldReader::Read(std::string_view key, std::u16string& out) {
  const nlohmann::json* v = Value(key);
  if (!v) return;
  if (!v->is_string()) return Warn(key, "a text");
  out = engine::ToUtf16(v->get_ref<const std::string&>());
}

void SaveFieldReader::Read(std::string_view key, int& out) {
  const nlohmann::json* v = Value(key);
  if (!v) return;
  // Integers written as floats by other writers (3.0) are accepted; 3.5 is not an integer.
  double d = 0;
  if (v->is_number_integer() || v->is_number_unsigned() || v->is_number_float()) {
    d = v->get<double>();
  } else {
    return Warn(key, "an integer");
  }
  // Checked before the cast, because converting an out-of-range double to int is undefined. A
  // double holds every 32-bit int exactly, so nothing is lost on the way: 3.0 gives 3, while 3.5
  // and 3000000000 are refused.
  if (std::floor(d) != d || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max())
    return Warn(key, "an integer");
  out = static_cast<int>(d);
}

void SaveFieldReader::Read(std::string_view key, float& out) {
  const nlohmann::json* v = Value(key);
  if (!v) return;
  if (!v->is_number()) return Warn(key, "a number");
  double d = v->get<double>();
  // A finite double can still be too large for a float: 1e39 is refused here rather than cast.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    return Warn(key, "a number");
  out = static_cast<float>(d);
}

void SaveFieldReader::Read(std::string_view key, bool& out) {
  const nlohmann::json* v = Value(key);
  if (!v) return;
  if (!v->is_boolean()) return Warn(key, "true or false");
  out = v->get<bool>();
}

void SaveFieldReader::ReadList(
    std::string_view key,
    const std::function<void(const nlohmann::json&, const std::string& path)>& readOne) {
  const nlohmann::json* v = Value(key);
  if (!v) return;
  if (!v->is_array()) return Warn(key, "a list");
  std::string base = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  for (size_t i = 0; i < v->size(); ++i) {
    // The index counts skipped elements too, so a path such as "lessonRecords[2]" matches the
    // place in the stored list.
    std::string where = base + "[" + std::to_string(i) + "]";
    const nlohmann::json& item = (*v)[i];
    if (!item.is_object()) {
      warnings_.push_back(where + ": expected an object, skipped");
      continue;
    }
    readOne(item, where);
  }
}

nlohmann::ordered_json SaveFieldReader::Number(float value) {
  if (!std::isfinite(value)) return 0.0;
  char buffer[32];
  // Prints the shortest text that reads back as the same float, then parses it as a double. 0.1f
  // becomes "0.1" and then the double 0.1; widening it directly would store 0.10000000149.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = value;
  std::from_chars(buffer, end, shortest);
  // Whole numbers stay numbers with a fraction part in the text ("12.0"), as floats should.
  return shortest;
}

}  // namespace zuvo::pinyin
