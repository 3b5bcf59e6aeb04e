/*
 * Turns narration lines into start, length and text. ParseAll parses every line first and repairs
 * the malformed ones in a second pass, because a repair needs the start of a later line.
 * FromAuthored only rewrites text into the line form; its result still has to go through the
 * parser.
 */
#include "services/LyricTiming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zuvo {

namespace {
bool ParseNumber(std::u16string_view s, bool allowFraction, double& out) {
  if (s.empty()) return false;
  // scale is 0 before the decimal point and then the weight of the next digit: "12.34" adds 3 *
  // 0.1 and 4 * 0.01 to 12. A second point is refused because scale is no longer 0.
  double value = 0, scale = 0;
  bool digits = false;
  for (char16_t c : s) {
    if (c >= u'0' && c <= u'9') {
      digits = true;
      if (scale > 0) {
        value += (c - u'0') * scale;
        scale /= 10;
      } else {
        value = value * 10 + (c - u'0');
      }
    } else if (c == u'.' && allowFraction && scale == 0) {
      scale = 0.1;
    } else {
      return false;
    }
  }
  out = value;
  // A lone "." has no digit and fails, while "5." passes as 5.
  return digits;
}
}  // namespace

// Writes seconds only on success.
bool LyricTiming::ParseTime(std::u16string_view text, float& seconds) {
  std::u16string_view t = text;
  while (!t.empty() && (t.front() == u' ' || t.front() == u'\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == u' ' || t.back() == u'\t' || t.back() == u'\r'))
    t.remove_suffix(1);
  size_t a = t.find(u':');
  if (a == std::u16string_view::npos) return false;
  size_t b = t.find(u':', a + 1);
  // Exactly two colons are required, so "1:30" fails.
  if (b == std::u16string_view::npos || t.find(u':', b + 1) != std::u16string_view::npos)
    return false;
  double h = 0, m = 0, s = 0;
  if (!ParseNumber(t.substr(0, a), false, h) ||
      !ParseNumber(t.substr(a + 1, b - a - 1), false, m) || !ParseNumber(t.substr(b + 1), true, s))
    return false;
  if (m >= 60 || s >= 60) return false;
  // "0:01:23.5" gives 60 + 23.5 = 83.5.
  seconds = static_cast<float>(h * 3600 + m * 60 + s);
  return true;
}

LyricTiming::Line LyricTiming::ParseLine(std::u16string_view line, float clipLength) {
  Line out;
  if (line.find(u"0:0") == std::u16string_view::npos) {
    out.text = std::u16string(line);
    out.length = clipLength;
    return out;
  }
  out.timed = true;
  size_t close = line.find(u']');
  std::u16string_view prefix = close == std::u16string_view::npos ? line : line.substr(0, close);
  out.text = close == std::u16string_view::npos ? std::u16string()
                                                : std::u16string(line.substr(close + 1));
  size_t eq = prefix.find(u'=');
  float start = 0, length = 0;
  if (close == std::u16string_view::npos || eq == std::u16string_view::npos ||
      !ParseTime(prefix.substr(0, eq), start) || !ParseTime(prefix.substr(eq + 1), length)) {
    out.malformed = true;
    // Without a bracket nothing separates times from text, so the whole line is kept as text.
    if (close == std::u16string_view::npos) out.text = std::u16string(line);
    return out;
  }
  out.start = start;
  out.length = length;
  return out;
}

std::vector<LyricTiming::Line> LyricTiming::ParseAll(const std::vector<std::u16string>& lines,
                                                     float clipLength) {
  std::vector<Line> out;
  out.reserve(lines.size());
  for (const auto& l : lines) out.push_back(ParseLine(l, clipLength));
  for (size_t i = 0; i < out.size(); ++i) {
    if (!out[i].malformed) continue;
    engine::Log::Error("[LyricTiming] line " + std::to_string(i + 1) +
                       " has no readable timing: " + engine::ToUtf8(lines[i]));
    // Runs front to back, so the line before is already repaired: with starts 10, bad, bad, 20
    // both bad lines get start 10 and length 10.
    float start = i > 0 ? out[i - 1].start : 0;
    float next = clipLength;
    for (size_t j = i + 1; j < out.size(); ++j)
      if (out[j].timed && !out[j].malformed) {
        next = out[j].start;
        break;
      }
    out[i].start = start;
    // Starts need not ascend; a next start before this one gives length 0, not a negative one.
    out[i].length = std::max(0.f, next - start);
  }
  return out;
}

std::vector<std::u16string> LyricTiming::FromAuthored(std::u16string_view text) {
  // The added line break lets a "[" at the very beginning match the same separator as later ones;
  // the empty piece before it is skipped.
  std::u16string all = u"\n" + std::u16string(text);
  std::vector<std::u16string> out;
  size_t pos = 0;
  while (pos <= all.size()) {
    size_t next = all.find(u"\n[", pos);
    std::u16string piece =
        all.substr(pos, next == std::u16string::npos ? std::u16string::npos : next - pos);
    pos = next == std::u16string::npos ? all.size() + 1 : next + 2;
    if (piece.empty()) continue;
    // Adds the hours to the length, and the line after the loop adds them to the start:
    // "00:01.50=00:02.00]Hi" becomes "0:00:01.50=0:00:02.00]Hi". Searching on from eq + 3 passes
    // the inserted "=0:", which would otherwise be found again without end.
    for (size_t eq = piece.find(u'='); eq != std::u16string::npos; eq = piece.find(u'=', eq + 3))
      piece.replace(eq, 1, u"=0:");
    piece = u"0:" + piece;
    // Trimmed of white space at both ends (line breaks included).
    size_t b = piece.find_first_not_of(u" \t\r\n");
    size_t e = piece.find_last_not_of(u" \t\r\n");
    piece = b == std::u16string::npos ? std::u16string() : piece.substr(b, e - b + 1);
    out.push_back(piece);
  }
  return out;
}

}  // namespace zuvo
