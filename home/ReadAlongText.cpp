/*
 * Turns a note into timed highlight steps: SplitNote cuts off the clip folder, Lines finds the
 * line offsets, LineOfClip picks the line for a clip, StepsOfLine spreads the clip's seconds over
 * that line and Marked renders the text. No state is kept between calls. Step offsets count from
 * the start of the whole text, so a step's readEnd fits Marked as it is.
 */
#include "home/ReadAlongText.h"

#include <algorithm>
#include <cmath>

#include "core/HZuvo.h"

namespace zuvo {

namespace {

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::pair<std::u16string, std::u16string> ReadAlongText::SplitNote(std::u16string_view note) {
  const size_t at = note.find(kAudioMarker);
  if (at == std::u16string_view::npos) return {std::u16string(note), {}};
  return {std::u16string(note.substr(0, at)),
          std::u16string(note.substr(at + kAudioMarker.size()))};
}

std::vector<ReadAlongText::Line> ReadAlongText::Lines(std::u16string_view text) {
  std::vector<Line> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\n' && text[i] != u'\r') continue;
    const size_t br = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
    lines.push_back({start, i - start, br});
    // Skips the second half of "\r\n" so it is not taken for another break: in "a\r\nb" the break
    // at 1 moves i to 2 and the next line starts at 3.
    i += br - 1;
    start = i + 1;
  }
  lines.push_back({start, text.size() - start, 0});
  return lines;
}

int ReadAlongText::LineOfClip(size_t clip, size_t lineCount) {
  const size_t line = clip + kFirstReadLine - 1;
  return clip >= 1 && line < lineCount ? static_cast<int>(line) : -1;
}

std::vector<ReadAlongText::Step> ReadAlongText::StepsOfLine(std::u16string_view text,
                                                            const Line& line, float clipSeconds) {
  const std::u16string_view s = text.substr(std::min(line.start, text.size()), line.length);
  const float clip = std::isfinite(clipSeconds) && clipSeconds > 0 ? clipSeconds : 0;
  const float units = HZuvo::GetUnitsByContent(s);
  // Written as a negation so that NaN units also end here, before the division.
  if (!(units > 0)) return {{line.start + s.size(), clip}};
  const float unit = clip / units;
  std::vector<Step> steps;
  for (size_t i = 0; i < s.size();) {
    const size_t n = IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1]) ? 2 : 1;
    steps.push_back({line.start + i + n, unit * HZuvo::GetWeightByWord(s.substr(i, n))});
    i += n;
  }
  return steps;
}

std::u16string ReadAlongText::Marked(std::u16string_view text, size_t readFrom, size_t readEnd,
                                     std::u16string_view headColor) {
  readFrom = std::min(readFrom, text.size());
  // readFrom is limited first, so clamp gets ordered bounds and the length readEnd - readFrom
  // cannot wrap below zero.
  readEnd = std::clamp(readEnd, readFrom, text.size());
  std::u16string out;
  out.reserve(text.size() + 48);
  out += u"<color=#";
  out += headColor;
  out += u">";
  out += text.substr(0, readFrom);
  out += u"</color><color=#FFFFFF>";
  out += text.substr(readFrom, readEnd - readFrom);
  out += u"</color>";
  out += text.substr(readEnd);
  return out;
}

}  // namespace zuvo
