// Rich-text tags, colour names and values, the ü of pinyin and dates of HZuvoExtension, with the
// text forms of values that the tags and logs print.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "util/CharClass.h"
#include "core/HZuvoExtension.h"
#include "util/NumberText.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kCrLf = u"\r\n";

template <class Int>
std::u16string IntegerText(Int value) {
  // 32 characters hold any 64-bit integer, which needs at most 20 with its sign, so the error code
  // needs no check. The digits are ASCII and widen one to one to UTF-16.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::u16string(buf, end);
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Half to even on the value as given (x.5 goes to the even neighbour).
int RoundHalfToEven(float v) {
  float f = std::floor(v);
  float diff = v - f;
  // The cast needs v within the int range; the caller clamps to 0..255 first. 126.5 stays 126, as
  // n is even, while 127.5 goes up to 128.
  int n = static_cast<int>(f);
  if (diff > 0.5f || (diff == 0.5f && (n & 1))) ++n;
  return n;
}

// Reads exactly `count` ASCII digits at `pos`; -1 when they are not all digits.
int Digits(std::u16string_view s, size_t pos, size_t count) {
  if (pos + count > s.size()) return -1;
  int v = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (!CharClass::IsAsciiDigit(s[i])) return -1;
    v = v * 10 + (s[i] - u'0');
  }
  return v;
}

// Reads 1 to `maxCount` ASCII digits at `pos`, advancing it; -1 when there is none.
long long ReadNumber(std::u16string_view s, size_t& pos, size_t maxCount) {
  size_t start = pos;
  long long v = 0;
  // Stops after maxCount digits and leaves the rest for the caller's next test: a year written
  // "20245" is read as 2024, and the 5 then fails as a separator.
  while (pos < s.size() && pos - start < maxCount && CharClass::IsAsciiDigit(s[pos])) {
    v = v * 10 + (s[pos] - u'0');
    ++pos;
  }
  return pos == start ? -1 : v;
}

bool ValidDate(int y, int m, int d) {
  if (y < 1 || y > 9999) return false;
  // ok() checks month and day against the calendar, leap years included: 29 February passes for
  // 2024 and fails for 2023.
  return std::chrono::year_month_day(std::chrono::year(y), std::chrono::month(m),
                                     std::chrono::day(d))
      .ok();
}

}  // namespace

// ---- Text forms ---------------------------------------------------------------------------------

std::u16string TextForm(bool value) {
  return value ? u"True" : u"False";
}
std::u16string TextForm(char16_t value) {
  return std::u16string(1, value);
}
std::u16string TextForm(int value) {
  return IntegerText(value);
}
std::u16string TextForm(unsigned value) {
  return IntegerText(value);
}
std::u16string TextForm(long value) {
  return IntegerText(value);
}
std::u16string TextForm(unsigned long value) {
  return IntegerText(value);
}
std::u16string TextForm(long long value) {
  return IntegerText(value);
}
std::u16string TextForm(unsigned long long value) {
  return IntegerText(value);
}
std::u16string TextForm(float value) {
  // Asks for fewer digits than the double form, since digits beyond a float's precision would show
  // binary rounding noise.
  return NumberText::General(value, 7);
}
std::u16string TextForm(double value) {
  return NumberText::General(value, 15);
}
std::u16string TextForm(std::u16string_view value) {
  return std::u16string(value);
}
std::u16string TextForm(const char16_t* value) {
  // Building a string from a null pointer is undefined, so null becomes empty text.
  return value ? std::u16string(value) : std::u16string();
}

// ---- Rich text ----------------------------------------------------------------------------------

std::u16string HZuvoExtension::TranslateColorName(std::u16string_view myColor) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kColors[] = {
      {u"", u"FFE08D"},
      {u"green", u"6EE372"},
      {u"yellow", u"FFFF7C"},
      {u"bg", u"EFFB7C"},
      {u"red", u"FF515A"},
      {u"orange", u"FF4639"},
      {u"subtitleBold", u"FFD76D"},
      {u"black", u"323232"},
      {u"idiom", u"FAE700"},
      {u"idiomBold", u"FAE700"},
      {u"white", u"FFFFFF"},
  };
  // Names match exactly, case included. Anything not in the table comes back unchanged, which lets
  // callers pass a hex value in place of a name.
  for (const auto& [name, hex] : kColors) {
    if (name == myColor) return std::u16string(hex);
  }
  return std::u16string(myColor);
}

std::u16string HZuvoExtension::AddColorText(const std::u16string& value,
                                            std::u16string_view myColor, bool addSpace) {
  std::u16string color = TranslateColorName(myColor);
  // The tag supplies its own "#", so "#FF0000" and "FF0000" lead to the same tag. The optional
  // spaces go outside the tag.
  std::erase(color, u'#');
  std::u16string tag = u"<color=#" + color + u">" + value + u"</color>";
  if (!addSpace) return tag;
  return std::u16string(1, _space) + tag + _space;
}

std::u16string HZuvoExtension::Zuvo_ColorByRange(std::u16string_view content, int startIndex,
                                                 int endIndex, std::u16string_view color) {
  // Must return before the clamps: with no characters last would be -1, and std::clamp needs its
  // lower bound not above its upper one.
  if (content.empty()) return {};
  int last = static_cast<int>(content.size()) - 1;
  int start = std::clamp(startIndex, 0, last);
  // The end is inclusive and not below start: on "hello", 1 and 3 colour "ell", while 3 and 1
  // colour the second "l" alone. Indexes count UTF-16 units, and the colour goes in as given,
  // without a name lookup.
  int end = std::clamp(endIndex, start, last);
  auto s = static_cast<size_t>(start), e = static_cast<size_t>(end);
  std::u16string out(content.substr(0, s));
  out += u"<color=#";
  out += color;
  out += u">";
  out += content.substr(s, e - s + 1);
  out += u"</color>";
  out += content.substr(e + 1);
  return out;
}

std::u16string HZuvoExtension::Zuvo_ColorByIndex(std::u16string_view allWords, int cutOffIdx,
                                                 std::u16string_view colorName) {
  std::u16string head = Zuvo_SubstringFromAToB(allWords, 0, cutOffIdx);
  std::u16string tail;
  // The head runs up to and including cutOffIdx, so for "abcd" and 1 the tail is "cd". A negative
  // index leaves the whole text as tail, one at or past the end leaves no tail. The cast precedes
  // the + 1 so that INT_MAX cannot overflow.
  if (cutOffIdx < 0) {
    tail = allWords;
  } else if (static_cast<size_t>(cutOffIdx) + 1 < allWords.size()) {
    tail = allWords.substr(static_cast<size_t>(cutOffIdx) + 1);
  }
  return Zuvo_AddColor(head, colorName, false) + tail;
}

std::u16string HZuvoExtension::Zuvo_AddFont(std::u16string_view text,
                                            std::u16string_view fontName) {
  return u"<font=\"" + std::u16string(fontName) + u"\">" + std::u16string(text) + u"</font>";
}

std::u16string HZuvoExtension::Zuvo_AddPyFont(std::u16string_view text) {
  return Zuvo_AddFont(text, u"Mulish_Pinyin_Fixed_SDF");
}

std::u16string HZuvoExtension::Zuvo_AddWordFont_FXHT(std::u16string_view text) {
  return Zuvo_AddFont(text, u"FangZheng_Heiti_SDF");
}

std::u16string HZuvoExtension::Zuvo_AddWordFont(std::u16string_view text) {
  return Zuvo_AddFont(text, u"FangZheng_Kaiti_SDF");
}

std::u16string HZuvoExtension::Zuvo_AddQuotes_CN(std::u16string_view word) {
  return u"“" + std::u16string(word) + u"”";
}

std::u16string HZuvoExtension::Zuvo_AddQuotes_EN(std::u16string_view word) {
  return u"\"" + std::u16string(word) + u"\"";
}

std::u16string HZuvoExtension::Zuvo_SetFontSize(std::u16string_view str, float fontSize) {
  // Spaces are replaced after the size tag is put on; the tag contains none itself, so just those
  // of str are affected.
  return Zuvo_ReplaceSpace(u"<size=" + TextForm(fontSize) + u">" + std::u16string(str) +
                           u"</size>");
}

std::u16string HZuvoExtension::Zuvo_AddBold(std::u16string_view str) {
  return u"<b>" + std::u16string(str) + u"</b>";
}

std::u16string HZuvoExtension::Zuvo_ToVerticalAlign(std::u16string_view str) {
  // Puts each character on its own line: "ab" becomes "a", a line break, "b", with no break at the
  // end.
  return Zuvo_ToString(Zuvo_ToArray(str), kCrLf);
}

std::u16string HZuvoExtension::Zuvo_FormatSpecialText(std::u16string_view input,
                                                      std::optional<int> size) {
  constexpr char16_t kOpen = u'【', kClose = u'】';
  std::u16string out;
  size_t i = 0;
  while (i < input.size()) {
    if (input[i] == kOpen) {
      size_t close = input.find(kClose, i + 1);
      size_t lf = input.find(u'\n', i + 1);
      // A pair counts when it closes before the next line feed; otherwise the opening bracket is
      // copied as plain text. "a【b】c" gives "a<color=red><b>b</b></color>c", and a size of 80 adds
      // <size=80%> inside the bold tag. A second opening bracket before the close is part of the
      // inner text.
      if (close != std::u16string_view::npos && (lf == std::u16string_view::npos || lf > close)) {
        std::u16string_view inner = input.substr(i + 1, close - i - 1);
        out += u"<color=red><b>";
        if (size) out += u"<size=" + TextForm(*size) + u"%>";
        out += inner;
        if (size) out += u"</size>";
        out += u"</b></color>";
        i = close + 1;
        continue;
      }
    }
    out += input[i];
    ++i;
  }
  return out;
}

std::u16string HZuvoExtension::Zuvo_UChangeU(std::u16string_view str) {
  // In pinyin ü is written u after j, q and x, so text without these letters is returned as it is.
  // The test covers the whole text, and so does the replacement.
  if (str.find_first_of(u"jqx") == std::u16string_view::npos) return std::u16string(str);
  std::u16string out(str);
  for (char16_t& c : out) {
    size_t k = _specialU.find(c);
    // The two tables are parallel: the replacement has the same index as the letter found, so an
    // entry added to one needs its partner in the other.
    if (k != std::u16string_view::npos) c = _replaceU[k];
  }
  return out;
}

// ---- Colours ------------------------------------------------------------------------------------

engine::Color HZuvoExtension::Zuvo_ToColor(std::u16string_view htmlValue) {
  engine::Color white = engine::Color::White();
  std::u16string_view hex = htmlValue;
  // A "#" is put in front only when there is none anywhere; one elsewhere makes it unreadable.
  if (!hex.empty() && hex[0] == u'#') {
    hex.remove_prefix(1);
  } else if (hex.find(u'#') != std::u16string_view::npos) {
    return white;
  }
  // Three or six digits give red, green and blue, four or eight add alpha. Unreadable input gives
  // white, which a caller cannot tell from a real white.
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return white;
  bool shortForm = hex.size() <= 4;
  size_t channels = shortForm ? hex.size() : hex.size() / 2;
  // Starts all channels at 1, so the alpha stays opaque when the text has none.
  float values[4] = {1, 1, 1, 1};
  for (size_t c = 0; c < channels; ++c) {
    int hi, lo;
    if (shortForm) {
      // A single digit stands for itself doubled: 8 is read as 88, which is 136, so "#F80" gives
      // 1, 0.533 and 0.
      hi = lo = HexDigit(hex[c]);
    } else {
      hi = HexDigit(hex[2 * c]);
      lo = HexDigit(hex[2 * c + 1]);
    }
    if (hi < 0 || lo < 0) return white;
    values[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return engine::Color(values[0], values[1], values[2], values[3]);
}

std::u16string HZuvoExtension::Zuvo_ToHtmlColor(const engine::Color& newColor) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string out;
  for (float channel : {newColor.r, newColor.g, newColor.b}) {
    float scaled = channel * 255.0f;
    // NaN is handled apart, as std::clamp lets it through and its cast to int is undefined. The
    // clamp keeps both kHex indexes in 0..15. A channel of 0.5 gives 127.5, rounded to 128 and
    // written "80". Alpha is not written.
    int v = std::isnan(scaled) ? 0 : RoundHalfToEven(std::clamp(scaled, 0.0f, 255.0f));
    out += kHex[v >> 4];
    out += kHex[v & 15];
  }
  return out;
}

// ---- Dates --------------------------------------------------------------------------------------

std::u16string HZuvoExtension::Zuvo_ToFormattedDate(std::u16string_view dateStr) {
  // Takes exactly the layout of "2024.03.05" and gives "3月5号", the leading zeros lost in the
  // conversion to int. Impossible dates give empty text.
  if (dateStr.size() != 10 || dateStr[4] != u'.' || dateStr[7] != u'.') return {};
  int y = Digits(dateStr, 0, 4), m = Digits(dateStr, 5, 2), d = Digits(dateStr, 8, 2);
  if (y < 0 || m < 0 || d < 0 || !ValidDate(y, m, d)) return {};
  return TextForm(m) + u"月" + TextForm(d) + u"号";
}

HZuvoExtension::DateTime HZuvoExtension::MinDateTime() {
  using namespace std::chrono;
  // Marks failure in Zuvo_ToDateTime, so a text that really names 1 January of year 1 looks the
  // same as an unreadable one.
  return DateTime(local_days(year(1) / January / 1));
}

HZuvoExtension::DateTime HZuvoExtension::Zuvo_ToDateTime(std::u16string_view str) {
  using namespace std::chrono;
  std::u16string_view s = str;
  while (!s.empty() && CharClass::IsWhiteSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && CharClass::IsWhiteSpace(s.back())) s.remove_suffix(1);
  size_t pos = 0;
  long long y = ReadNumber(s, pos, 4);
  // The year needs four digits and something after it, while month and day may have one or two.
  if (y < 0 || pos != 4 || pos >= s.size()) return MinDateTime();
  char16_t sep = s[pos];
  if (sep != u'-' && sep != u'/' && sep != u'.') return MinDateTime();
  ++pos;
  long long mo = ReadNumber(s, pos, 2);
  // Both separators must be the same character: "2024-1/5" is refused.
  if (mo < 0 || pos >= s.size() || s[pos] != sep) return MinDateTime();
  ++pos;
  long long d = ReadNumber(s, pos, 2);
  if (d < 0 || !ValidDate(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d))) {
    return MinDateTime();
  }
  DateTime result(local_days(year(static_cast<int>(y)) / month(static_cast<unsigned>(mo)) /
                             day(static_cast<unsigned>(d))));
  // A date alone means midnight. Otherwise a space or T must follow, and the time needs at least
  // hours and minutes.
  if (pos == s.size()) return result;
  if (s[pos] != u' ' && s[pos] != u'T') return MinDateTime();
  ++pos;
  while (pos < s.size() && s[pos] == u' ') ++pos;
  long long h = ReadNumber(s, pos, 2);
  if (h < 0 || h > 23 || pos >= s.size() || s[pos] != u':') return MinDateTime();
  ++pos;
  long long mi = ReadNumber(s, pos, 2);
  if (mi < 0 || mi > 59) return MinDateTime();
  long long sec = 0, ms = 0;
  if (pos < s.size() && s[pos] == u':') {
    ++pos;
    sec = ReadNumber(s, pos, 2);
    if (sec < 0 || sec > 59) return MinDateTime();
    if (pos < s.size() && s[pos] == u'.') {
      ++pos;
      size_t start = pos;
      long long frac = ReadNumber(s, pos, 7);
      if (frac < 0) return MinDateTime();
      // Brings the fraction to exactly three digits, by filling up or cutting off: "5" becomes 500
      // and "1234567" becomes 123. More than seven digits leave a rest that fails as a zone below.
      for (size_t n = pos - start; n < 3; ++n) frac *= 10;
      for (size_t n = pos - start; n > 3; --n) frac /= 10;
      ms = frac;
    }
  }
  result += hours(h) + minutes(mi) + seconds(sec) + milliseconds(ms);
  // Without a zone the time is kept as written, with no conversion.
  if (pos == s.size()) return result;
  // A zone: the time is turned into UTC.
  if (s[pos] == u'Z' && pos + 1 == s.size()) return result;
  if (s[pos] != u'+' && s[pos] != u'-') return MinDateTime();
  bool ahead = s[pos] == u'+';
  ++pos;
  long long oh = Digits(s, pos, 2);
  if (oh < 0 || oh > 14) return MinDateTime();
  pos += 2;
  long long om = 0;
  // Offset minutes are optional and so is their colon: "+08", "+0800" and "+08:00" mean the same.
  // Nothing may follow them.
  if (pos < s.size()) {
    if (s[pos] == u':') ++pos;
    om = Digits(s, pos, 2);
    if (om < 0 || om > 59 || pos + 2 != s.size()) return MinDateTime();
  }
  minutes offset = hours(oh) + minutes(om);
  // A zone ahead of UTC has the later clock, so its offset is subtracted: 10:00+08:00 gives 02:00,
  // and 02:00+08:00 gives 18:00 of the day before.
  return ahead ? result - offset : result + offset;
}

}  // namespace zuvo
