#pragma once
// The oracle-bone card pages' rules as plain functions: the themed table of 285 characters, its
// screens of four characters (a title, "：", the characters), the counter, wraps, the partner
// names, the bottom inset and the line's path between two cards.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace zuvo::OracleRules {

struct Theme {
  std::u16string_view title;  // "天与地|日月星辰：": theme "|" sub-theme, full-width colon
  std::u16string_view characters;
};

// The eight themes in order (43 23 14 10 33 29 34 99 characters).
const std::array<Theme, 8>& Themes();
// The playground's table: each theme's characters filled up with "$" to a multiple of 18.
std::vector<std::u16string> FilledCharacters();

inline constexpr int kCharactersPerScreen = 4;
inline constexpr std::u16string_view kOracleSuffix = u"_oracle";
inline constexpr std::u16string_view kModernSuffix = u"_modern";
// A character's ancient-form picture: c + "0001".
std::u16string PictureName(std::u16string_view c);

// Each theme cut into pieces of four (the last piece of a theme keeps what is left), prefixed
// with the theme's title: 75 screens for the themes, 87 for the filled table. With
// `dropFillersOnly`, screens whose characters are all "$" are left out.
std::vector<std::u16string> Screens(const std::vector<std::u16string>& characters,
                                    bool dropFillersOnly);
std::vector<std::u16string> Screens();  // the themes' 75
// The themes' characters as strings, in order.
std::vector<std::u16string> ThemeCharacters();

// The part before the first "：" (the whole screen without one).
std::u16string ScreenTitle(std::u16string_view screen);
// The part after the first "：" (empty without one).
std::u16string ScreenCharacters(std::u16string_view screen);

// The stored page clamped to 0..count-1 (negative gives 0); 0 without screens.
int OpeningScreen(int stored, int count);
// (index + delta) wrapped over 0..count-1.
int Turn(int index, int delta, int count);
// "1 / 75".
std::u16string Counter(int index, int count);

// The grid's bottom inset: 0 on pads (ratio <= 1.55), 15 on wide phones (ratio >= 1.95), else 30.
int BottomInset(float screenRatio);

// The Chinese characters of a card name ("天_oracle" gives "天").
std::u16string CharacterOf(std::u16string_view cardName);
// The partner's name: "_oracle" <-> "_modern"; empty for a name with neither suffix.
std::u16string PartnerName(std::u16string_view cardName);

// The line's four points from card 1 at `a` to card 2 at `b`, all at z = -1: up (or down) by
// max(offset, |dy| / 2) from the first card, across, then to the second.
std::array<engine::Vec3, 4> LinePath(engine::Vec2 a, engine::Vec2 b, float verticalOffset);
// The points of the growing line at t in [0, 1]: point 0 stays, point i moves from P(i-1)
// towards P(i).
std::array<engine::Vec3, 4> LineAt(const std::array<engine::Vec3, 4>& path, float t);

// The reading tip: "点击字卡，" + 读单字 / 读组词 / 读句子 (or the name itself) + "音频".
std::u16string TipText(std::u16string_view readingType);

}  // namespace zuvo::OracleRules
