#pragma once
// Base of the course's data assets read from JSON. A subclass reads its fields through a
// CourseJsonReader; errors fail the load (the engine logs them with the file), warnings about
// unknown fields are kept and logged by Resource with the file once the asset is loaded, and
// references to other assets are linked then too.
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace zuvo::pinyin {

class CourseJsonReader;
class Resource;

class CourseDataAsset : public engine::DataAsset {
 public:
  bool ReadJson(const nlohmann::json& json, std::string& error) final;
  // Reads the asset's fields from an object (also an object inline in another file).
  virtual void Read(CourseJsonReader& reader) = 0;
  // Loads the assets this one names; returns "field: reason" for each that could not be found.
  virtual std::vector<std::string> LinkReferences(Resource& resource) { return {}; }

  const std::vector<std::string>& ReadWarnings() const { return readWarnings_; }
  // Set by Resource once warnings were logged and references linked.
  bool Prepared() const { return prepared_; }
  void MarkPrepared() { prepared_ = true; }

 protected:
  // Runs after a read without errors.
  virtual void AfterRead() {}

 private:
  std::vector<std::string> readWarnings_;
  bool prepared_ = false;
};

}  // namespace zuvo::pinyin
