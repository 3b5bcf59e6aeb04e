// The font caches stay under their byte limit however many sizes texts ask for, and never drop a
// glyph or a face that a live label shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/LabelCache.h"
#include "engine/render/text/TextLayout.h"

using namespace engine;

namespace {

bool FontsInstalled() {
  return std::filesystem::exists("/usr/share/fonts/truetype/arphic/ukai.ttc") &&
         std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

class FontCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FontsInstalled()) GTEST_SKIP() << "fonts not installed";
    lib.UseBuiltInTable();
    LabelCache::Shared().Clear();  // labels of earlier tests pin nothing here
    lib.CloseFaces();
    before = lib.CacheLimit();
  }
  void TearDown() override {
    lib.SetCacheLimit(before);
    lib.CloseFaces();
  }
  FontLibrary& lib = FontLibrary::Shared();
  size_t before = 0;
};

struct Shown {
  const FontFace* face;
  int pixelSize;
  std::vector<uint8_t> alpha;
};

// What a label's glyphs hold now, to compare after the caches have been trimmed.
std::vector<Shown> GlyphsOf(const Label& label) {
  std::vector<Shown> out;
  for (const auto& g : label.layout.glyphs)
    if (g.face && g.glyph) out.push_back({g.face, g.face->PixelSize(), g.glyph->alpha});
  return out;
}

void ExpectStillShown(const Label& label, const std::vector<Shown>& was) {
  std::vector<Shown> now = GlyphsOf(label);
  ASSERT_EQ(now.size(), was.size());
  for (size_t i = 0; i < now.size(); ++i) {
    EXPECT_EQ(now[i].face, was[i].face);
    EXPECT_EQ(now[i].pixelSize, was[i].pixelSize);
    EXPECT_EQ(now[i].alpha, was[i].alpha) << "glyph " << i;
  }
}

TEST_F(FontCacheTest, TenThousandTextsOfRandomSizesStayUnderTheLimitAndLabelsKeepTheirGlyphs) {
  constexpr size_t kLimit = size_t(2) << 20;
  lib.SetCacheLimit(kLimit);
  TextSettings shown;
  shown.font = "FangZheng_Kaiti_SDF";
  shown.size = 64;
  auto held = LabelCache::Rasterize(u"月亮 yuè", shown);
  const auto heldGlyphs = GlyphsOf(*held);
  ASSERT_FALSE(heldGlyphs.empty());

  const std::u16string pool =
      u"你好月亮春天绿色学习小狗大山水火人口手上下左右日月田木林森鱼鸟花草yuèliangchūntiān";
  std::mt19937 rng(7);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  size_t peak = 0;
  for (int i = 0; i < 10000; ++i) {
    std::u16string text;
    for (int n = pick(3, 8); n > 0; --n) text += pool[size_t(pick(0, int(pool.size()) - 1))];
    if (pick(0, 1)) {  // a size tag around part of it
      const size_t at = size_t(pick(0, int(text.size())));
      text.insert(at, u"<size=" + std::u16string(1, u'0' + char16_t(pick(1, 9))) +
                          std::u16string(1, u'0' + char16_t(pick(0, 9))) + u">");
      text += u"</size>";
    }
    TextSettings s;
    s.font = pick(0, 3) ? "FangZheng_Kaiti_SDF" : "FangZheng_Heiti_SDF";
    s.size = float(pick(8, 90));
    s.width = 300;
    s.height = 120;
    s.bestFit = pick(0, 3) == 0;
    s.minSize = float(pick(8, 30));
    s.maxSize = float(pick(31, 90));
    TextLayoutResult r;
    TextLayout::Run(text, s, r);
    peak = std::max(peak, lib.CacheBytes());
  }
  // Trimmed as each layout starts: above the limit by at most what one text brings.
  EXPECT_LE(peak, kLimit + (size_t(1) << 20));
  EXPECT_GT(peak, kLimit / 2) << "the texts filled the cache";
  ExpectStillShown(*held, heldGlyphs);

  // Closing the faces keeps the one the label pins until the label goes.
  lib.CloseFaces();
  const size_t pinned = lib.CacheBytes();
  EXPECT_GT(pinned, 0u);
  ExpectStillShown(*held, heldGlyphs);
  held.reset();
  lib.CloseFaces();
  EXPECT_LT(lib.CacheBytes(), pinned);
}

TEST_F(FontCacheTest, ACachedLabelPinsItsGlyphsUntilTheCacheLetsItGo) {
  TextSettings s;
  s.font = "FangZheng_Kaiti_SDF";
  s.size = 40;
  auto& cache = LabelCache::Shared();
  cache.Clear();
  std::vector<Shown> was;
  {
    auto label = cache.Get("pinned|40", u"春天 chūn", s);
    was = GlyphsOf(*label);
  }
  // Every other glyph goes: the cache still holds the label, so its glyphs stay.
  lib.SetCacheLimit(1);
  TextLayoutResult r;
  TextLayout::Run(u"绿色", s, r);
  const size_t pinned = lib.CacheBytes();
  EXPECT_GT(pinned, 0u);
  ExpectStillShown(*cache.Get("pinned|40", u"春天 chūn", s), was);
  // Once the cache lets the label go (unused for long), the next layout may drop them.
  cache.Trim(120000, 1);
  EXPECT_EQ(cache.Size(), 0u);
  TextLayout::Run(u"绿", s, r);
  EXPECT_LT(lib.CacheBytes(), pinned);
  cache.Clear();
}

}  // namespace
