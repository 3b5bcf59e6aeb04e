// The course save document as stored, read and written back.
#include "fuzz/FuzzSupport.h"
#include "pinyin/AppSave.h"
#include "pinyin/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::vector<std::string> warnings;
  auto doc = zuvo::pinyin::UserData::Parse(fuzzsupport::Bytes(data, size), error, warnings);
  if (doc) (void)doc->ToJsonText();
  (void)zuvo::pinyin::AppSave::MigrateSerializedFieldNames_zandor_20260609(
      fuzzsupport::Text(data, size));
  return 0;
}
