/*
 * Turns tagged text into styled runs in one pass from left to right. Parse keeps the open tags in
 * a Style; at each possible tag it first emits the text waiting before it, then changes the style,
 * so a run has the style in force where its text stood. A tag that is not understood stays in the
 * waiting text. StripTags joins the runs of the same pass, so both agree on what is a tag.
 */
#include "engine/render/text/RichText.h"

#include <cstdlib>

#include "engine/core/Utf.h"

namespace engine {

namespace {

// Folds ASCII letters only, which is enough for tag names, colour names and hex digits; other
// characters compare as they are.
char16_t Lower(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  c = Lower(c);
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// Takes off one pair of matching quotes, so "red" gives red. Unmatched quotes stay, and the length
// check keeps a lone quote from serving as both ends.
std::u16string_view Unquote(std::u16string_view v) {
  if (v.size() >= 2 &&
      ((v.front() == u'"' && v.back() == u'"') || (v.front() == u'\'' && v.back() == u'\'') ||
       (v.front() == u'\u201C' && v.back() == u'\u201D')))
    return v.substr(1, v.size() - 2);
  return v;
}

bool ParseNumber(std::u16string_view v, float& out) {
  std::string s = ToUtf8(v);
  // strtof reads nothing from an empty string and leaves end at the terminator, which the last
  // test would take for a valid 0.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  // The whole text must be a number: 12px stops at p and fails. out is written even then, so it
  // counts only on true.
  return end && *end == '\0';
}

// Tags open at the current point. Kinds with a value keep a stack, so closing one brings back the
// value around it; bold and italic need only a depth.
struct Style {
  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<std::string> fonts;
  int bold = 0;
  int italic = 0;
};

}  // namespace

bool RichText::ParseColor(std::u16string_view v, Color& out) {
  v = Unquote(v);
  if (v.empty()) return false;
  if (v.front() != u'#') {
    struct Named {
      const char16_t* name;
      uint32_t rgb;
    };
    static const Named kNames[] = {
        {u"black", 0x000000},  {u"blue", 0x0000FF}, {u"green", 0x00FF00}, {u"orange", 0xFF8000},
        {u"purple", 0xA020F0}, {u"red", 0xFF0000},  {u"white", 0xFFFFFF}, {u"yellow", 0xFFFF00}};
    for (const auto& n : kNames)
      if (EqualsIgnoreCase(v, n.name)) {
        out = Color::FromBytes(uint8_t(n.rgb >> 16), uint8_t(n.rgb >> 8), uint8_t(n.rgb));
        return true;
      }
    return false;
  }
  v.remove_prefix(1);
  int d[8];
  // Checked before the loop, as it also keeps the digits within d.
  if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return false;
  for (size_t i = 0; i < v.size(); ++i)
    if ((d[i] = HexDigit(v[i])) < 0) return false;
  if (v.size() <= 4) {
    // A short digit stands for itself doubled: A is 10, and 10 * 17 = 170 = 0xAA. Without an alpha
    // digit the colour is opaque.
    out = Color::FromBytes(uint8_t(d[0] * 17), uint8_t(d[1] * 17), uint8_t(d[2] * 17),
                           uint8_t(v.size() == 4 ? d[3] * 17 : 255));
  } else {
    out = Color::FromBytes(uint8_t(d[0] * 16 + d[1]), uint8_t(d[2] * 16 + d[3]),
                           uint8_t(d[4] * 16 + d[5]),
                           uint8_t(v.size() == 8 ? d[6] * 16 + d[7] : 255));
  }
  return true;
}

std::vector<RichRun> RichText::Parse(std::u16string_view text, float baseSize, bool baseBold,
                                     const std::string& baseFont, bool richText) {
  std::vector<RichRun> runs;
  Style st;
  auto current = [&](size_t at) {
    RichRun r;
    r.sourceIndex = at;
    if (!st.colors.empty()) r.color = st.colors.back();
    r.bold = baseBold || st.bold > 0;
    r.italic = st.italic > 0;
    r.size = st.sizes.empty() ? baseSize : st.sizes.back();
    r.font = st.fonts.empty() ? baseFont : st.fonts.back();
    return r;
  };
  auto sameStyle = [](const RichRun& a, const RichRun& b) {
    return a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.size == b.size &&
           a.font == b.font;
  };
  auto emit = [&](std::u16string_view piece, size_t at) {
    if (piece.empty()) return;
    RichRun r = current(at);
    // Joins pieces only when they also touch in the source, so that sourceIndex plus an offset in
    // the text stays a true source position. In ab<br>cd the break joins ab, giving 3 units from
    // 0, but cd starts at 6 and gets a new run.
    if (!runs.empty() && sameStyle(runs.back(), r) &&
        runs.back().sourceIndex + runs.back().text.size() == at) {
      runs.back().text.append(piece);
      return;
    }
    r.text.assign(piece);
    runs.push_back(std::move(r));
  };
  if (!richText) {
    emit(text, 0);
    return runs;
  }
  size_t i = 0, plainStart = 0;
  while (i < text.size()) {
    if (text[i] != u'<') {
      ++i;
      continue;
    }
    // A tag is short: looking further would make a text of many '<' quadratic.
    constexpr size_t kLongestTag = 256;
    size_t close = text.substr(0, std::min(text.size(), i + 1 + kLongestTag)).find(u'>', i + 1);
    if (close == std::u16string_view::npos) {
      ++i;
      continue;
    }
    // Text before the tag keeps the style it had (the next piece joins it when the tag is text).
    emit(text.substr(plainStart, i - plainStart), plainStart);
    plainStart = i;
    std::u16string_view tag = text.substr(i + 1, close - i - 1);
    bool closing = !tag.empty() && tag.front() == u'/';
    if (closing) tag.remove_prefix(1);
    size_t eq = tag.find(u'=');
    std::u16string_view name = tag.substr(0, eq);
    std::u16string_view value =
        eq == std::u16string_view::npos ? std::u16string_view{} : tag.substr(eq + 1);
    bool known = true;
    if (EqualsIgnoreCase(name, u"color")) {
      if (closing) {
        if (!st.colors.empty()) st.colors.pop_back();
      } else {
        Color c;
        if (ParseColor(value, c))
          st.colors.push_back(c);
        else
          known = false;
      }
    } else if (EqualsIgnoreCase(name, u"b") && value.empty()) {
      if (closing) {
        if (st.bold > 0) --st.bold;
      } else {
        ++st.bold;
      }
    } else if (EqualsIgnoreCase(name, u"i") && value.empty()) {
      if (closing) {
        if (st.italic > 0) --st.italic;
      } else {
        ++st.italic;
      }
    } else if (EqualsIgnoreCase(name, u"size")) {
      if (closing) {
        if (!st.sizes.empty()) st.sizes.pop_back();
      } else {
        float around = st.sizes.empty() ? baseSize : st.sizes.back();
        std::u16string_view v = Unquote(value);
        float n;
        // A signed number must be tested before a plain one, or +5 would be taken as size 5. With
        // 20 around, 50% pushes 10, +5 pushes 25 and 5 pushes 5.
        if (!v.empty() && v.back() == u'%' && ParseNumber(v.substr(0, v.size() - 1), n))
          st.sizes.push_back(around * n / 100);
        else if (!v.empty() && (v.front() == u'+' || v.front() == u'-') && ParseNumber(v, n))
          st.sizes.push_back(around + n);
        else if (ParseNumber(v, n) && n > 0)
          st.sizes.push_back(n);
        else
          known = false;
      }
    } else if (EqualsIgnoreCase(name, u"font")) {
      if (closing) {
        if (!st.fonts.empty()) st.fonts.pop_back();
      } else {
        std::u16string_view v = Unquote(value);
        if (v.empty())
          known = false;
        else
          st.fonts.push_back(ToUtf8(v));
      }
    } else if (EqualsIgnoreCase(name, u"br") && !closing && value.empty()) {
      emit(u"\n", i);
      plainStart = i = close + 1;
      continue;
    } else {
      known = false;
    }
    if (!known) {
      // Steps past the '<' only, so a real tag further in is still found: <x<b> shows <x and then
      // opens bold.
      ++i;  // shown as text
      continue;
    }
    plainStart = i = close + 1;
  }
  emit(text.substr(plainStart), plainStart);
  return runs;
}

std::u16string RichText::StripTags(std::u16string_view text) {
  std::u16string out;
  // The base style has no bearing on which tags are accepted, so fixed values do. A br tag leaves
  // its line break in the result.
  for (const auto& r : Parse(text, 1, false, {}, true)) out += r.text;
  return out;
}

}  // namespace engine
