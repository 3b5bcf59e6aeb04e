#pragma once
// An RGBA colour with components 0..1, as authoring views show card and trigger kinds.

namespace zuvo::pinyin {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

}  // namespace zuvo::pinyin
