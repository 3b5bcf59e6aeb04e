#pragma once
// Small text helpers over the course's UTF-16 texts. Case folding covers ASCII and the Latin
// letters pinyin uses (ü, toned vowels); nothing else changes case.
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::pinyin::text {

bool IsWhiteSpace(char16_t c);
std::u16string Trim(std::u16string_view s);
bool IsBlank(std::u16string_view s);  // empty or white space only
char16_t ToLower(char16_t c);
std::u16string ToLower(std::u16string_view s);
bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b);
bool StartsWith(std::u16string_view s, std::u16string_view prefix);
bool EndsWith(std::u16string_view s, std::u16string_view suffix);
std::u16string Join(const std::vector<std::u16string>& parts, std::u16string_view separator);
std::u16string Number(long long value);
// Decimal text with `digits` places ("0.05" for 0.0512, 2).
std::u16string Fixed(double value, int digits);

}  // namespace zuvo::pinyin::text
