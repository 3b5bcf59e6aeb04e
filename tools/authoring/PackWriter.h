#pragma once
// The pack's JSON layout, as the content scripts write it: a value whose compact form (no spaces,
// non-ASCII characters as they are) is at most 96 UTF-16 code units stays on one line; a longer
// object or array opens one line per member, one more space of indent per level, `"key": value`;
// the file ends in a line feed. Numbers are printed as JavaScript prints them (0, not 0.0; -0 as
// 0; 1e+21, 0.000001, 1e-7). Keys keep their order.
//
// WritePackFile replaces a file whole: the bytes go to a temporary file beside it, which is then
// renamed over it, so a reader never sees half a file.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zuvo::tools {

// The file's text in the pack layout, with its final line feed.
std::string PackJson(const nlohmann::ordered_json& value);
// One value on one line (the compact form the layout measures).
std::string CompactJson(const nlohmann::ordered_json& value);
// A number as JavaScript's String(number) prints it ("null" for NaN and the infinities).
std::string JavaScriptNumber(double number);
// A text's JSON form (quoted, escaped as JSON.stringify escapes) appended to `out`; the return is
// its length in UTF-16 code units, the measure of the one-line rule.
size_t AppendJsonString(std::string_view utf8, std::string& out);
// The longest compact form that stays on one line.
inline constexpr size_t kPackOneLineUnits = 96;

// False with `error` when the folder cannot be made or the file not written; the old file is
// then left as it was.
bool WritePackFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace zuvo::tools
