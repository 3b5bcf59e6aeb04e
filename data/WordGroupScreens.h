#pragma once
// A character's `WordGroup` text read as its stroke groups: the end positions of the groups the
// writing match shows one screen each, and the fruit tool colours one colour each. The text holds
// one entry, or two joined by "、" (empty parts between marks are skipped); the stroke count
// closes the list. An entry not above the one before it or not below the stroke count would make
// an empty group: it is dropped with one warning. Any other text (a letter, three entries) gives
// one group of every stroke.
#include <optional>
#include <string_view>
#include <vector>

namespace zuvo {

// A whole number of up to six digits; nullopt for anything else (an empty text, a sign, a letter).
std::optional<int> WordGroupDigits(std::u16string_view text);

std::vector<int> WordGroupScreens(std::u16string_view wordGroup, int strokeCount);

}  // namespace zuvo
