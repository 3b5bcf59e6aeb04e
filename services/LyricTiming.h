#pragma once
// Timed narration lines: "<start>=<length>]<text>", each time hours:minutes:seconds with a
// decimal fraction (the length is how long the line is spoken, not its end). A line without
// "0:0" is untimed: all of it is the text, it starts at 0 and lasts the clip's length.
//
// A timed line whose times do not parse is logged and kept: it starts where the line before it
// started and lasts until the next line's start (or the clip's end), so the narration still ends.
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

class LyricTiming {
 public:
  struct Line {
    std::u16string text;
    float start = 0;
    float length = 0;
    bool timed = false;
    bool malformed = false;
  };

  // "h:m:s[.fraction]" in seconds; false for anything else.
  static bool ParseTime(std::u16string_view text, float& seconds);
  // One line alone; a malformed timed line comes back with `malformed` set and zero times.
  static Line ParseLine(std::u16string_view line, float clipLength);
  // All lines, malformed ones repaired from their neighbours (each logged once).
  static std::vector<Line> ParseAll(const std::vector<std::u16string>& lines, float clipLength);
  // An authored story text, one "[mm:ss.hh=mm:ss.hh]text" a line, in the form above.
  static std::vector<std::u16string> FromAuthored(std::u16string_view text);
};

}  // namespace zuvo
