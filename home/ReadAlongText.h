#pragma once
// The read-along of the classical home's content panel, as plain functions: how a horizontal
// title's note splits into text and clip folder, where the lines of the text lie, how one clip
// steps through its line and how the panel's text is marked at each step.
//
// The text has a heading in lines 0 and 1, an empty line 2 and from line 3 on one line per clip:
// clip i (i >= 1) reads line i + 2. Positions are UTF-16 offsets, but a step always covers one
// whole code point (a surrogate pair is never split) and a line break steps its own length
// ("\r\n" is two). A line without weight (no characters that take time) is shown whole at once
// and waits the clip; a clip without a line (more clips than lines) is not played.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuvo {

class ReadAlongText {
 public:
  static constexpr std::u16string_view kAudioMarker = u"\n音频路径为：";
  static constexpr size_t kFirstReadLine = 3;

  struct Line {
    size_t start = 0;        // offset of its first unit
    size_t length = 0;       // units, without the break
    size_t breakLength = 0;  // 0 (last line), 1 or 2 ("\r\n")
  };
  struct Step {
    size_t readEnd = 0;  // the text before this offset (from the first read line on) is read
    float wait = 0;      // seconds after showing this step
  };

  // Content and audio folder of a note ("content\n音频路径为：folder"); without the marker the
  // whole note is the content and there is no folder.
  static std::pair<std::u16string, std::u16string> SplitNote(std::u16string_view note);
  // The lines of `text`, split at "\r\n", "\r" or "\n"; empty lines kept; at least one.
  static std::vector<Line> Lines(std::u16string_view text);
  // The line clip `clip` (1-based among the played ones) reads, or -1 when the text has none.
  static int LineOfClip(size_t clip, size_t lineCount);
  // One step per code point of `line`, each waiting `clipSeconds` / the line's units times the
  // code point's weight; a line of no units is one step over the whole line waiting the clip.
  static std::vector<Step> StepsOfLine(std::u16string_view text, const Line& line,
                                       float clipSeconds);
  // `text` with [0, readFrom) in `headColor`, [readFrom, readEnd) white and the rest as it is.
  static std::u16string Marked(std::u16string_view text, size_t readFrom, size_t readEnd,
                               std::u16string_view headColor);
};

}  // namespace zuvo
