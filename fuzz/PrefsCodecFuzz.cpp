// Stored preference values as the preference layer decodes them, and their round trips.
#include "data/PrefsCodec.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zuvo::PrefsCodec;
  std::u16string text = fuzzsupport::Text(data, size);
  (void)PrefsCodec::IsBlank(text);
  (void)PrefsCodec::KeepChinese(text);
  // Formatting runs only on a value that parsed, and the number passes through float first, so the
  // text written back can carry fewer digits than the text read.
  if (auto n = PrefsCodec::ParseNumber(text)) (void)PrefsCodec::FormatFixed(float(*n));
  if (auto i = PrefsCodec::ParseInt(text)) (void)PrefsCodec::FormatInt(*i);
  (void)PrefsCodec::ParseBool(text);
  (void)PrefsCodec::HasToken(text, u"甲");
  (void)PrefsCodec::AddToken(text, u"甲");
  (void)PrefsCodec::AppendName(text, u"甲");
  (void)PrefsCodec::SerializeGradePairs(PrefsCodec::ParseGradePairs(text));
  (void)PrefsCodec::SerializeGradePages(PrefsCodec::ParseGradePages(text, 1));
  // Each format serves both the parse and the write, so a date goes back out in the layout it was
  // read in, and one text is tried against all three.
  for (auto f : {PrefsCodec::DateFormat::DateTime, PrefsCodec::DateFormat::DotDate,
                 PrefsCodec::DateFormat::CompactDate})
    if (auto d = PrefsCodec::ParseDate(text, f)) (void)PrefsCodec::FormatDate(*d, f);
  return 0;
}
