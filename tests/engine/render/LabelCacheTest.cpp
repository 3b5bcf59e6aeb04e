/*
 * Checks how the label cache shares, drops and draws its pictures. A label is fetched by key, text
 * and settings, and labels under different keys may point to the same bitmap. The sharing and
 * eviction tests watch bitmap pointers, byte counts and statistics, while the last test works out
 * the expected pixels from the label's own glyph layout. The cache is one shared object, so the
 * fixture empties it and restores its budget before each test.
 */
#include "engine/render/text/LabelCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/text/FontLibrary.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/render/SamePixels.h"

using namespace engine;

namespace {

class LabelCacheTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    FontLibrary::Shared().Configure(ZUVO_CONTENT_DIR);
    LabelCache::Shared().Clear();
    LabelCache::Shared().ResetStats();
    // One test lowers the budget, and that would otherwise carry over into the next.
    LabelCache::Shared().SetByteBudget(LabelCache::kDefaultByteBudget);
  }
  // A 44 x 44 box with the text centred and no wrapping; scale and colour are what the rows vary.
  static TextSettings Star(float scale, Color color = Color::White()) {
    TextSettings s;
    s.size = 30;
    s.scale = scale;
    s.width = s.height = 44;
    s.alignment = TextAnchor::MiddleCenter;
    s.wrap = false;
    s.color = color;
    return s;
  }
};

using rendertest::SamePixels;

// Labels of different keys share a picture exactly when their glyphs land alike; a shared
// picture is the one rasterising that label afresh makes.
TEST_F(LabelCacheTest, LabelsThatShowTheSameShareOnePicture) {
  struct Row {
    const char* name;
    std::u16string textA, textB;
    TextSettings a, b;
    bool shared;
  };
  // Size 30 at scale 1.01 is 30.3 and at 1.001 is 30.03, both still 30 whole pixels, so the glyphs
  // are the same. Scale 1.5 gives 45 and needs a picture of its own.
  const Row rows[] = {
      {"scale moves within one pixel size", u"★", u"★", Star(1), Star(1.01f), true},
      {"another pixel size", u"★", u"★", Star(1), Star(1.5f), false},
      {"another colour", u"★", u"★", Star(1), Star(1, Color{1, 0.5f, 0, 1}), false},
      {"another text", u"★", u"☆", Star(1), Star(1), false},
      {"two characters moved together", u"ba", u"ba", Star(1), Star(1.001f), true},
      {"text changed at the same size", u"ba", u"bā", Star(1), Star(1), false},
  };
  auto& cache = LabelCache::Shared();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    cache.Clear();
    // The two keys differ in every row, so a common bitmap can only come from sharing pictures,
    // not from finding the same label twice.
    auto a = cache.Get(std::string(row.name) + "a", row.textA, row.a);
    auto b = cache.Get(std::string(row.name) + "b", row.textB, row.b);
    ASSERT_TRUE(a && a->bitmap && b && b->bitmap);
    EXPECT_EQ(a->bitmap == b->bitmap, row.shared);
    for (const auto& [label, text, settings] :
         {std::tuple{a, row.textA, row.a}, std::tuple{b, row.textB, row.b}}) {
      // Drawn without the cache as the reference. The position is compared as well, since a shared
      // bitmap set down in the wrong place would still be wrong.
      auto fresh = LabelCache::Rasterize(text, settings);
      ASSERT_TRUE(fresh->bitmap);
      EXPECT_TRUE(SamePixels(*label->bitmap, *fresh->bitmap));
      EXPECT_EQ(label->x, fresh->x);
      EXPECT_EQ(label->y, fresh->y);
    }
  }
}

TEST_F(LabelCacheTest, APictureGoesWithTheLastLabelShowingIt) {
  auto& cache = LabelCache::Shared();
  {
    auto a = cache.Get("a", u"★", Star(1));
    auto b = cache.Get("b", u"★", Star(1.01f));
    EXPECT_EQ(cache.GetStats().sharedPictures, 1u);
  }
  cache.Trim(100000 * 120);  // neither label held: both dropped, and their picture
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.PictureCount(), 0u);
  auto again = cache.Get("c", u"★", Star(1));
  // The count stays at 1: with the old picture gone, there was nothing to share.
  EXPECT_EQ(cache.GetStats().sharedPictures, 1u) << "rasterised anew";
}

// A text that changes every frame (a scrolling log) leaves a picture per version: past the byte
// budget the oldest ones nobody holds go at once, not hundreds of frames later; a held label and
// the newest stay.
TEST_F(LabelCacheTest, PicturesNobodyHoldsGoOldestFirstPastTheByteBudget) {
  auto& cache = LabelCache::Shared();
  TextSettings page = Star(1);
  page.width = 400;
  page.height = 200;
  page.wrap = true;
  cache.Trim(1);  // the clock of this test's frames (another test's may have run ahead)
  auto held = cache.Get("held", u"★★★★★★★★", page);
  ASSERT_TRUE(held && held->bitmap);
  // The size of one page picture, measured while the held label is the only one in the cache; the
  // budget is set as four of these.
  const size_t one = cache.Bytes();
  cache.SetByteBudget(one * 4);
  // Each pass makes a new key and text, numbered 01 to 40, and lets go of the label at once, so
  // only the cache still holds it.
  for (int frame = 2; frame <= 41; ++frame) {
    const int n = frame - 1;
    const std::u16string text = u"★★★★★★" + std::u16string(1, char16_t(u'0' + n / 10)) +
                                std::u16string(1, char16_t(u'0' + n % 10));
    cache.Get("log" + std::to_string(n), text, page);
    cache.Trim(uint64_t(frame));  // never a multiple of 120: only the budget drops
    EXPECT_LE(cache.Bytes(), one * 4) << frame;
  }
  // The budget limits bytes, not labels, and these pages need not be exactly as large as the
  // measured one, so one label more than four is allowed.
  EXPECT_LE(cache.Size(), 5u);
  cache.Trim(42);
  // The same pointer must come back; an equal label made anew would not do.
  EXPECT_EQ(cache.Get("held", u"★★★★★★★★", page), held) << "a held label stays";
  // Read after the held label was fetched, so that only the two fetches below can change it.
  const uint64_t misses = cache.GetStats().misses;
  cache.Get("log40", u"★★★★★★40", page);
  EXPECT_EQ(cache.GetStats().misses, misses) << "the newest stays";
  cache.Get("log1", u"★★★★★★01", page);
  EXPECT_EQ(cache.GetStats().misses, misses + 1) << "the oldest went";
}

}  // namespace

namespace {

struct GlyphBox {
  int x, y;
  const FontFace::Glyph* glyph;
  uint32_t argb;
};

// Turns the label's layout into boxes in bitmap pixels: the rounded pen position, moved by the
// glyph's own offsets, less the label's origin. Glyphs without pixels, such as spaces, are left
// out, and the order stays that of the layout, which the overlap check relies on.
std::vector<GlyphBox> Boxes(const Label& label) {
  std::vector<GlyphBox> boxes;
  for (const auto& g : label.layout.glyphs) {
    if (!g.glyph || g.glyph->width == 0) continue;
    // Clamps to 0..1 and rounds to a byte: 0.5 becomes 127.5 and then 128.
    auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    boxes.push_back(
        {int(std::lround(g.x)) + g.glyph->left - int(label.x),
         int(std::lround(g.baseline)) - g.glyph->top - int(label.y), g.glyph,
         byte(g.color.a) << 24 | byte(g.color.r) << 16 | byte(g.color.g) << 8 | byte(g.color.b)});
  }
  return boxes;
}

// The right and bottom edges are outside, so that boxes side by side share no pixel.
bool Inside(const GlyphBox& b, int x, int y) {
  return x >= b.x && x < b.x + b.glyph->width && y >= b.y && y < b.y + b.glyph->height;
}

// Call only for a point that Inside accepts; the index is not checked. The coverage is stored row
// by row, one byte per pixel.
uint8_t Coverage(const GlyphBox& b, int x, int y) {
  return b.glyph->alpha[size_t(y - b.y) * b.glyph->width + (x - b.x)];
}

}  // namespace

// Glyphs apart land as their coverage times the colour's alpha in the text's colour, nothing
// elsewhere; where glyphs overlap, the later lies over the earlier (never below it).
TEST_F(LabelCacheTest, GlyphsLandAsTheirCoverage) {
  struct Row {
    const char* name;
    std::u16string text;
    float lineSpacing;
    bool overlapping;
  };
  const Row rows[] = {
      {"one glyph", u"★", 1, false},
      {"a word", u"bap", 1, false},
      {"translucent colour", u"<color=#FF000080>ba</color>p", 1, false},
      {"lines pressed into each other", u"gy\ngy\ngy", 0.3f, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TextSettings s = Star(1);
    s.width = 300;
    s.height = 300;
    s.richText = true;
    s.lineSpacing = row.lineSpacing;
    auto label = LabelCache::Rasterize(row.text, s);
    ASSERT_TRUE(label && label->bitmap);
    const Bitmap& b = *label->bitmap;
    const auto boxes = Boxes(*label);
    bool sawOverlap = false;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) {
        const GlyphBox* covering = nullptr;  // the last glyph with coverage here
        int coveringCount = 0;
        uint32_t strongest = 0;
        for (const auto& box : boxes)
          if (Inside(box, x, y) && Coverage(box, x, y)) {
            covering = &box;
            ++coveringCount;
            // Coverage times alpha, rounded to a byte: coverage 200 at alpha 128 gives (25600 +
            // 127) / 255 = 100.
            strongest = std::max(strongest, (Coverage(box, x, y) * (box.argb >> 24) + 127) / 255);
          }
        const uint32_t got = b.Pixel(x, y);
        if (!covering) {
          ASSERT_EQ(got, 0u) << x << "," << y;
        } else if (coveringCount == 1) {
          const uint32_t sa = (Coverage(*covering, x, y) * (covering->argb >> 24) + 127) / 255;
          // The colour is stored in full, not multiplied by alpha; only the top byte carries the
          // coverage.
          ASSERT_EQ(got, sa << 24 | (covering->argb & 0xFFFFFF)) << x << "," << y;
        } else {
          sawOverlap = true;
          // With several glyphs on a pixel only a lower bound is checked: laying one over another
          // can add alpha but never take it below the strongest one.
          ASSERT_GE(got >> 24, strongest) << x << "," << y;
        }
      }
    // Makes sure each row tests what it is meant to: the pressed lines really overlap and the
    // other texts do not.
    EXPECT_EQ(sawOverlap, row.overlapping);
  }
}
