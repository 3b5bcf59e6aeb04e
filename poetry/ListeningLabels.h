#pragma once
// The label texts of the listening playlists: entry numbers in three digits, titles with
// no-break spaces, neighbour labels with a short name under the number.
#include <string>
#include <string_view>

namespace zuvo::listening {

// idx + 1 with at least three digits: 0 -> "001".
std::u16string Number(int idx);
// Every space turned into a no-break space (U+00A0).
std::u16string NoBreak(std::u16string_view text);
// The first `count` characters of `text`.
std::u16string FirstChars(std::u16string_view text, size_t count);
// number, line feed, name.
std::u16string Neighbour(int idx, std::u16string_view name);

}  // namespace zuvo::listening
