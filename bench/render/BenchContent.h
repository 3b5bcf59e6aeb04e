#pragma once
// What both sides of the frame benchmark draw: 1,000 tinted, alpha-blended 64-pixel sprites at
// fixed places and 200 labels of mixed Chinese and pinyin, on a 2208 by 1242 target.
#include <cstdint>
#include <string>
#include <vector>

namespace benchrender {

constexpr int kWidth = 2208;
constexpr int kHeight = 1242;
constexpr int kSprites = 1000;
constexpr int kLabels = 200;
constexpr int kSpriteSize = 64;
constexpr int kFontSize = 28;  // label pixels

struct SpriteSpot {
  float x, y;  // top-left, pixels from the top-left of the target
  uint8_t r, g, b, a;
};

struct LabelSpot {
  float x, y;
  std::string text;  // UTF-8
};

inline std::vector<SpriteSpot> SpriteSpots() {
  std::vector<SpriteSpot> out;
  uint32_t s = 12345;
  auto next = [&s] { return s = s * 1664525u + 1013904223u; };
  for (int i = 0; i < kSprites; ++i) {
    float x = float(next() % (kWidth - kSpriteSize)), y = float(next() % (kHeight - kSpriteSize));
    out.push_back({x, y, uint8_t(128 + next() % 128), uint8_t(128 + next() % 128),
                   uint8_t(128 + next() % 128), 200});
  }
  return out;
}

inline std::vector<LabelSpot> LabelSpots() {
  static const char* kTexts[] = {"你好 nǐ hǎo", "绿色 lǜ sè", "月亮 yuè liang", "春天 chūn tiān",
                                 "学习 xué xí"};
  std::vector<LabelSpot> out;
  for (int i = 0; i < kLabels; ++i)
    out.push_back({float(40 + (i % 8) * 270), float(20 + (i / 8) * 48),
                   std::string(kTexts[i % 5]) + " " + std::to_string(i)});
  return out;
}

// 64 x 64 ARGB: a soft white disc (alpha falls off at the edge), tinted by each draw.
inline std::vector<uint32_t> SpritePixels() {
  std::vector<uint32_t> px(kSpriteSize * kSpriteSize);
  for (int y = 0; y < kSpriteSize; ++y)
    for (int x = 0; x < kSpriteSize; ++x) {
      float dx = x - 31.5f, dy = y - 31.5f;
      float d = dx * dx + dy * dy;
      uint32_t a = d < 900 ? 255 : d < 1024 ? uint32_t(255 * (1024 - d) / 124) : 0;
      px[y * kSpriteSize + x] = (a << 24) | 0xFFFFFF;
    }
  return px;
}

}  // namespace benchrender
