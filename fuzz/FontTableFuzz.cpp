// The font table (content/fonts/fonts.json).
#include <nlohmann/json.hpp>

#include "engine/render/text/FontLibrary.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nlohmann::json json;
  std::string error;
  if (!engine::ParseJsonText(fuzzsupport::Bytes(data, size), json, error)) return 0;
  engine::FontLibrary::Shared().LoadTable(json, ZUVO_CONTENT_DIR, error);
  // The library is shared by the whole process, so this follows each load, whether it succeeded or
  // not, before the next input arrives.
  engine::FontLibrary::Shared().UseBuiltInTable();
  return 0;
}
