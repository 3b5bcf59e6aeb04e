// Rich-text tags, parsed, stripped and laid out.
#include "core/HZuvoExtension.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::FontLibrary::Shared().Configure(ZUVO_CONTENT_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text = fuzzsupport::Text(data, size);
  (void)engine::RichText::Parse(text, 40, false, "FangZheng_Kaiti_SDF", true);
  (void)engine::RichText::StripTags(text);
  (void)zuvo::HZuvoExtension::Zuvo_DeRichText(text);
  // Only inputs under 4096 bytes are laid out, while the parsing and stripping above take any
  // length.
  if (size < 4096) {
    engine::TextSettings s;
    s.font = "FangZheng_Kaiti_SDF";
    s.size = 40;
    s.width = 600;
    s.height = 200;
    // The parity of the length picks the mode, so the fuzzer reaches both: 10 bytes turn bestFit
    // on, 11 turn it off.
    s.bestFit = size % 2 == 0;
    engine::TextLayoutResult r;
    engine::TextLayout::Run(text, s, r);
  }
  return 0;
}
