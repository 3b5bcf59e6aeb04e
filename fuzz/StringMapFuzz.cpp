// Map text (StringMap) read both ways and written back.
#include "util/StringMap.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text = fuzzsupport::Text(data, size);
  auto a = zuvo::StringMap::FromText(text);
  (void)zuvo::StringMap::FromText(a.ToText());
  auto b = zuvo::StringMap::FromTextLastWins(text);
  (void)b.ToText(u"：", u"；");
  return 0;
}
