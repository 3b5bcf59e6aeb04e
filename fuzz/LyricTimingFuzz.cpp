// Timed narration lines and authored story texts: the first two bytes give the clip's length,
// the rest is the text, one line a line.
#include "fuzz/FuzzSupport.h"
#include "services/LyricTiming.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zuvo::LyricTiming;
  if (size < 2) return 0;
  const float clip = float(data[0] | data[1] << 8) / 16.0f;
  const std::u16string text = fuzzsupport::Text(data + 2, size - 2);
  std::vector<std::u16string> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == u'\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  float seconds = 0;
  for (const std::u16string& line : lines) (void)LyricTiming::ParseTime(line, seconds);
  (void)LyricTiming::ParseAll(lines, clip);
  (void)LyricTiming::ParseAll(LyricTiming::FromAuthored(text), clip);
  return 0;
}
