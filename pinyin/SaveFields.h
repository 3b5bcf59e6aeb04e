#pragma once
// One field list per save record, read and written from the same place: the record's .cpp keeps
// a list `fields(record, field)` calling field("key", record.member) for every stored key, in the
// stored order, and both directions walk it, so a key can never be written and not read, or be
// written in another order. Texts are stored as UTF-8, floats by SaveFieldReader::Number, lists of
// records by each element's own ToJson / FromJson (elements that are not objects are skipped).
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Utf.h"
#include "pinyin/SaveFieldReader.h"

namespace zuvo::pinyin::save_fields {

inline nlohmann::ordered_json Write(const std::u16string& v) {
  return engine::ToUtf8(v);
}
inline nlohmann::ordered_json Write(int v) {
  return v;
}
inline nlohmann::ordered_json Write(bool v) {
  return v;
}
inline nlohmann::ordered_json Write(float v) {
  return SaveFieldReader::Number(v);
}
template <class R>
nlohmann::ordered_json Write(const std::vector<R>& records) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const R& r : records) array.push_back(r.ToJson());
  return array;
}

template <class T>
void Read(SaveFieldReader& f, const char* key, T& out, std::vector<std::string>&) {
  f.Read(key, out);
}
template <class R>
void Read(SaveFieldReader& f, const char* key, std::vector<R>& out,
          std::vector<std::string>& warnings) {
  f.ReadList(key, [&](const nlohmann::json& item, const std::string& path) {
    out.push_back(R::FromJson(item, path, warnings));
  });
}

}  // namespace zuvo::pinyin::save_fields

namespace zuvo::pinyin {

template <class R, class Fields>
nlohmann::ordered_json WriteFields(const R& record, const Fields& fields) {
  nlohmann::ordered_json j;
  fields(record, [&j](const char* key, const auto& value) { j[key] = save_fields::Write(value); });
  return j;
}

// Missing keys keep the creation values; wrong kinds add warnings under `path`.
template <class R, class Fields>
R ReadFields(const nlohmann::json& object, const std::string& path,
             std::vector<std::string>& warnings, const Fields& fields) {
  R record;
  SaveFieldReader f(object, path, warnings);
  fields(record, [&](const char* key, auto& value) { save_fields::Read(f, key, value, warnings); });
  return record;
}

}  // namespace zuvo::pinyin
