#pragma once
// Reads one JSON object of a content record field by field, strictly: a record lists its fields
// once (Describe), every listed field that the object lacks keeps its default, and a field the
// record does not list, a value of the wrong kind or a dictionary key given twice fails the read
// with a message naming the field path ("ConfigFruitTran[2].fruitConfigTrans[0].LocalScale").
// The loader puts the file in front of it, so a broken file is reported as file and field.
//
// Value kinds (see docs/content-format.md): text, 32-bit integer, float, flag, 2D and 3D
// vectors and quaternions as arrays of numbers, colours as "#RRGGBB" or "#RRGGBBAA", sprites,
// audio clips, object templates and other assets as content paths ("" is none; a sprite may be
// "sheet#name"), arrays, nested records (objects), enumerations by name and dictionaries as
// arrays of [key, value] pairs kept in stored order.
//
// Referenced sprites, clips and templates are loaded while the record is read (through the
// engine's asset cache); one that is missing is logged with its field and left empty, so a record
// with a lost picture still loads. Main thread only.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ContentAssetRef.h"
#include "data/ContentDict.h"
#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class Sprite;
class Template;
}  // namespace engine

namespace zuvo {

class ContentReader;

// A record nested in a content asset lists its fields with Describe.
template <class T>
concept ContentRecord = requires(T& t, ContentReader& r) { t.Describe(r); };

// An enumeration read by name: ContentEnumNames<E>::Of(name) gives the value.
template <class E>
struct ContentEnumNames;

class ContentReader {
 public:
  // `error` receives the first problem; `record` names the record type in log lines.
  ContentReader(const nlohmann::json& object, std::string path, std::string& error,
                std::string record);

  // Declares a field and reads it when the object has it.
  template <class T>
  ContentReader& Field(std::string_view name, T& out) {
    declared_.emplace_back(name);
    if (Failed()) return *this;
    auto it = object_.find(name);
    if (it == object_.end()) return *this;
    Read(*it, out, Join(name));
    return *this;
  }
  // A key that is allowed and not a field (the file's "type").
  ContentReader& Skip(std::string_view name) {
    declared_.emplace_back(name);
    return *this;
  }
  // Checks that the object is an object and holds only declared fields. False on any problem.
  bool Finish();
  bool Failed() const { return !error_.empty(); }
  const std::string& Record() const { return record_; }

  // ---- value kinds ----
  bool Read(const nlohmann::json& j, std::u16string& out, const std::string& at);
  bool Read(const nlohmann::json& j, int32_t& out, const std::string& at);
  bool Read(const nlohmann::json& j, float& out, const std::string& at);
  bool Read(const nlohmann::json& j, bool& out, const std::string& at);
  bool Read(const nlohmann::json& j, engine::Vec2& out, const std::string& at);
  bool Read(const nlohmann::json& j, engine::Vec3& out, const std::string& at);
  bool Read(const nlohmann::json& j, engine::Vec4& out, const std::string& at);
  bool Read(const nlohmann::json& j, engine::Color& out, const std::string& at);
  bool Read(const nlohmann::json& j, std::shared_ptr<engine::Sprite>& out, const std::string& at);
  bool Read(const nlohmann::json& j, std::shared_ptr<engine::AudioClip>& out,
            const std::string& at);
  bool Read(const nlohmann::json& j, std::shared_ptr<engine::Template>& out, const std::string& at);
  bool Read(const nlohmann::json& j, ContentAssetRef& out, const std::string& at);

  template <class T>
  bool Read(const nlohmann::json& j, std::vector<T>& out, const std::string& at) {
    if (!j.is_array()) return Fail(at, "expected an array");
    std::vector<T> values;
    values.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      values.emplace_back();
      if (!Read(j[i], values.back(), at + "[" + std::to_string(i) + "]")) return false;
    }
    out = std::move(values);
    return true;
  }

  template <class T>
    requires ContentRecord<T>
  bool Read(const nlohmann::json& j, T& out, const std::string& at) {
    ContentReader nested(j, at, error_, record_);
    out.Describe(nested);
    return nested.Finish();
  }

  template <class E>
    requires std::is_enum_v<E>
  bool Read(const nlohmann::json& j, E& out, const std::string& at) {
    if (!j.is_string()) return Fail(at, "expected the name of a value");
    std::optional<E> value = ContentEnumNames<E>::Of(j.get<std::string>());
    if (!value) return Fail(at, "unknown value \"" + j.get<std::string>() + "\"");
    out = *value;
    return true;
  }

  template <class V>
  bool Read(const nlohmann::json& j, ContentDict<V>& out, const std::string& at) {
    if (!j.is_array()) return Fail(at, "expected an array of [key, value] pairs");
    ContentDict<V> dict;
    for (size_t i = 0; i < j.size(); ++i) {
      const std::string here = at + "[" + std::to_string(i) + "]";
      const nlohmann::json& pair = j[i];
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string())
        return Fail(here, "expected a [key, value] pair with a text key");
      std::u16string key;
      if (!Read(pair[0], key, here)) return false;
      V value{};
      if (!Read(pair[1], value, here + "." + pair[0].get<std::string>())) return false;
      if (!dict.Add(std::move(key), std::move(value)))
        return Fail(here, "key \"" + pair[0].get<std::string>() + "\" given twice");
    }
    out = std::move(dict);
    return true;
  }

  bool Fail(const std::string& at, const std::string& what);

 private:
  std::string Join(std::string_view name) const {
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
  }
  void Missing(const std::string& at, const std::string& kind, const std::string& path) const;

  const nlohmann::json& object_;
  std::string path_;
  std::string& error_;
  std::string record_;
  std::vector<std::string> declared_;
};

}  // namespace zuvo
