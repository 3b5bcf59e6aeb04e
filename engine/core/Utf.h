#pragma once
// The one place where app texts (UTF-16) meet the outside world (UTF-8 files, JSON, SQLite, logs).
#include <string>
#include <string_view>

namespace engine {

// Invalid sequences become U+FFFD; a lone surrogate is encoded as U+FFFD too, so the output is
// always valid UTF-8.
std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view utf8);

}  // namespace engine
