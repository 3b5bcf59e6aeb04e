#pragma once
// Base of the app's authored data assets (the per-character records, the all-words table, the
// level dictionary, the sound table, idiom stories ...). Each lives in one JSON file,
// content/PATH.json = {"type": "<record type>", <fields by name>}, read strictly by
// ContentReader: a field the type does not have, a value of the wrong kind or a repeated
// dictionary key fails the load with a log line naming the file and the field, and the asset is
// missing (null) for its callers. Fields the file leaves out keep the type's defaults.
//
// The file's "type" decides what is made: loading a base type (DataWordBase) from a file of a
// derived type (DataWordWhiteAndRed) gives the derived record; a file of an unrelated type is an
// error. Assets are immutable once read. docs/content-format.md lists the types.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Assets.h"

namespace zuvo {

class ContentReader;

class ContentAsset : public engine::DataAsset {
 public:
  static constexpr std::u16string_view kTypeName = u"ContentAsset";

  // The record type as files name it.
  virtual std::string_view TypeName() const = 0;
  // Declares the type's fields, base fields first.
  virtual void Describe(ContentReader& reader) {}

  bool ReadJson(const nlohmann::json& json, std::string& error) override;

  // The record a file's "type" names, when it is a T (see Assets.h).
  template <class T>
  static std::shared_ptr<T> Instantiate(const nlohmann::json& json, std::string& error) {
    std::shared_ptr<ContentAsset> made = Create(json, error);
    if (!made) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(made);
    if (!typed)
      error = "field type: a " + std::string(made->TypeName()) + " is not the kind asked for";
    return typed;
  }
  // A new record of the file's "type"; null with `error` when the type is missing or unknown.
  static std::shared_ptr<ContentAsset> Create(const nlohmann::json& json, std::string& error);
  // A new record of a type name; null for an unknown one.
  static std::shared_ptr<ContentAsset> Create(std::string_view type);
  static std::vector<std::string_view> TypeNames();
};

// Declares the type name both ways: as files name it and as the asset cache keys it.
#define ZUVO_CONTENT_TYPE(Name)                               \
  static constexpr std::u16string_view kTypeName = u## #Name; \
  std::string_view TypeName() const override {                \
    return #Name;                                             \
  }

}  // namespace zuvo
