#include "pinyin/TextUtil.h"

#include <cstdio>

#include "engine/core/Utf.h"

namespace zuvo::pinyin::text {

bool IsWhiteSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00A0' || c == u'\u3000' ||
         c == u'\u2028' || c == u'\u2029' || (c >= u'\u2000' && c <= u'\u200A') || c == u'\u0085' ||
         c == u'\u1680' || c == u'\u202F' || c == u'\u205F';
}

std::u16string Trim(std::u16string_view s) {
  size_t begin = 0, end = s.size();
  while (begin < end && IsWhiteSpace(s[begin])) ++begin;
  while (end > begin && IsWhiteSpace(s[end - 1])) --end;
  return std::u16string(s.substr(begin, end - begin));
}

bool IsBlank(std::u16string_view s) {
  return Trim(s).empty();
}

char16_t ToLower(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // Latin Extended-A: upper case at even code points (Ā ā, Ē ē, Ě ě, Ī ī, Ō ō, Ū ū ...).
  if (c >= 0x100 && c <= 0x137 && c % 2 == 0) return c + 1;
  if (c >= 0x139 && c <= 0x148 && c % 2 == 1) return c + 1;
  if (c >= 0x14A && c <= 0x177 && c % 2 == 0) return c + 1;
  // Ǎ ǎ Ǐ ǐ Ǒ ǒ Ǔ ǔ Ǖ ǖ Ǘ ǘ Ǚ ǚ Ǜ ǜ: upper case at odd code points.
  if (c >= 0x1CD && c <= 0x1DC && c % 2 == 1) return c + 1;
  return c;
}

std::u16string ToLower(std::u16string_view s) {
  std::u16string out(s);
  for (auto& c : out) c = ToLower(c);
  return out;
}

bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ToLower(a[i]) != ToLower(b[i])) return false;
  }
  return true;
}

bool StartsWith(std::u16string_view s, std::u16string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::u16string_view s, std::u16string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::u16string Join(const std::vector<std::u16string>& parts, std::u16string_view separator) {
  std::u16string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  return out;
}

std::u16string Number(long long value) {
  return engine::ToUtf16(std::to_string(value));
}

std::u16string Fixed(double value, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, value);
  return engine::ToUtf16(buf);
}

}  // namespace zuvo::pinyin::text
