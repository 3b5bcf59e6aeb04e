#include "engine/render/text/LabelCache.h"

#include "engine/render/Bitmap.h"
#include "engine/render/text/FontLibrary.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class LabelCacheTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    FontLibrary::Shared().Configure(ZUVO_CONTENT_DIR);
    LabelCache::Shared().Clear();
    LabelCache::Shared().ResetStats();
  }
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

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

// Labels of different keys share a picture exactly when their glyphs land alike; a shared
// picture is the one rasterising that label afresh makes.
TEST_F(LabelCacheTest, LabelsThatShowTheSameShareOnePicture) {
  struct Row {
    const char* name;
    std::u16string textA, textB;
    TextSettings a, b;
    bool shared;
  };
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
    auto a = cache.Get(std::string(row.name) + "a", row.textA, row.a);
    auto b = cache.Get(std::string(row.name) + "b", row.textB, row.b);
    ASSERT_TRUE(a && a->bitmap && b && b->bitmap);
    EXPECT_EQ(a->bitmap == b->bitmap, row.shared);
    for (const auto& [label, text, settings] :
         {std::tuple{a, row.textA, row.a}, std::tuple{b, row.textB, row.b}}) {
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
  EXPECT_EQ(cache.GetStats().sharedPictures, 1u) << "rasterised anew";
}

}  // namespace
