// The authored content records: the record the file's "type" names, and the same fields read as
// every other record type.
#include <nlohmann/json.hpp>

#include "data/ContentAsset.h"
#include "engine/core/Assets.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::TheEngine();
  nlohmann::json json;
  std::string error;
  if (!engine::ParseJsonText(fuzzsupport::Bytes(data, size), json, error)) return 0;
  if (auto made = zuvo::ContentAsset::Create(json, error)) made->ReadJson(json, error);
  if (!json.is_object()) return 0;
  for (std::string_view type : zuvo::ContentAsset::TypeNames()) {
    auto record = zuvo::ContentAsset::Create(type);
    if (!record) continue;
    json["type"] = std::string(type);
    error.clear();
    record->ReadJson(json, error);
  }
  return 0;
}
