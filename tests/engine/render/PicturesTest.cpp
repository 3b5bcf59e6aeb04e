// The pictures pack as the app ships it: every name of its table gives a picture that shows
// something and differs from every other picture; names resolve the same through the key form
// that content uses; a missing name gives the neutral frame with one log line; a group's sheet is
// read only when one of its pictures is asked for.
#include "engine/render/Pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/SpriteSheet.h"

namespace engine {
namespace {

struct ContentAssets {
  ContentAssets() { assets.SetRoot(ZUVO_CONTENT_DIR); }
  Assets assets;
};

// Share of the sprite's pixels that are not transparent, and a hash of its pixels.
std::pair<double, uint64_t> Coverage(const Sprite& s) {
  const Bitmap* b = s.Texture();
  Rect r = s.TextureRect();
  uint64_t hash = 1469598103934665603ull;
  int covered = 0, total = 0;
  for (int y = int(r.y); y < int(r.y + r.height); ++y)
    for (int x = int(r.x); x < int(r.x + r.width); ++x) {
      uint32_t p = b->Pixel(x, y);
      covered += (p >> 24) > 16;
      ++total;
      hash = (hash ^ p) * 1099511628211ull;
    }
  return {total ? double(covered) / total : 0, hash};
}

TEST(PicturesTest, EveryNameGivesAVisiblePictureOfItsOwn) {
  ContentAssets c;
  auto table = c.assets.Load<PictureTable>(Pictures::kTable);
  ASSERT_TRUE(table);
  EXPECT_GT(table->Names().size(), 150u);
  for (const char* name : {"猫", "cat", "鹅", "goose", "苹果", "apple", "男孩", "女孩", "狗"})
    EXPECT_TRUE(Pictures::Has(c.assets, name)) << name;
  for (int size : table->Sizes()) {
    std::map<uint64_t, std::string> byHash;  // picture -> its sprite key
    for (const auto& name : table->Names()) {
      SCOPED_TRACE(name + " at " + std::to_string(size));
      std::string key = Pictures::SpriteKey(c.assets, name, size);
      auto sprite = Pictures::Find(c.assets, name, size);
      ASSERT_TRUE(sprite);
      EXPECT_EQ(sprite->PixelSize().x, float(size));
      auto [covered, hash] = Coverage(*sprite);
      EXPECT_GT(covered, 0.12) << "next to blank";
      // Names of one picture share it; two sprites never show the same pixels.
      auto [it, fresh] = byHash.emplace(hash, key);
      EXPECT_TRUE(fresh || it->second == key) << "same pixels as " << it->second;
    }
  }
}

TEST(PicturesTest, KeysMissingNamesAndLazySheets) {
  ContentAssets c;
  // Content's key form and the code's lookup give the same sprite, at the largest size.
  auto byKey = Sprite::Find(c.assets, "图片/鹅");
  ASSERT_TRUE(byKey);
  EXPECT_EQ(byKey, Pictures::Find(c.assets, "goose"));
  EXPECT_EQ(byKey->PixelSize().x, 256.f);
  EXPECT_EQ(Pictures::Find(c.assets, "鹅", 100)->PixelSize().x, 128.f);
  EXPECT_EQ(Pictures::Find(c.assets, "鹅", 129)->PixelSize().x, 256.f);
  EXPECT_EQ(Sprite::Find(c.assets, "图片/鹅@128")->PixelSize().x, 128.f);
  EXPECT_EQ(Sprite::Find(c.assets, "图片/鹅@64"), Pictures::Find(c.assets, "鹅", 128));
  // Not a size: the whole is the name (so the neutral frame).
  EXPECT_EQ(Sprite::Find(c.assets, "图片/鹅@x"), Pictures::Find(c.assets, "框"));
  EXPECT_FALSE(Pictures::IsPictureKey(std::string_view("图片/256/动物#goose")));
  EXPECT_TRUE(Pictures::IsPictureKey(std::u16string_view(u"图片/鹅")));
  EXPECT_FALSE(Pictures::IsPictureKey(std::u16string_view(u"图片/")));

  int warnings = 0;
  int id = Log::AddListener([&](const LogMessage& m) {
    if (m.type == LogType::Warning && m.text.find("没有的东西") != std::string::npos) ++warnings;
  });
  auto missing = Pictures::Find(c.assets, "没有的东西");
  auto again = Sprite::Find(c.assets, "图片/没有的东西");
  Log::RemoveListener(id);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing, again);
  EXPECT_EQ(missing, Pictures::Find(c.assets, "框"));  // the neutral frame
  EXPECT_EQ(warnings, 1);

  // One picture reads the table and its own group's sheet, nothing else of the pack.
  ContentAssets fresh;
  ASSERT_TRUE(Pictures::Find(fresh.assets, "cat"));
  EXPECT_EQ(fresh.assets.CachedCount(), 2u);
  ASSERT_TRUE(Pictures::Find(fresh.assets, "duck"));  // the same group
  EXPECT_EQ(fresh.assets.CachedCount(), 2u);
  ASSERT_TRUE(Pictures::Find(fresh.assets, "dog"));  // its own small group
  EXPECT_EQ(fresh.assets.CachedCount(), 3u);
}

TEST(PicturesTest, WithoutThePackNothingIsFound) {
  Assets empty;
  empty.SetRoot(std::string(ZUVO_CONTENT_DIR) + "/no-such-folder");
  EXPECT_FALSE(Pictures::Find(empty, "cat"));
  EXPECT_FALSE(Sprite::Find(empty, "图片/cat"));
  EXPECT_FALSE(Pictures::Has(empty, "cat"));
}

}  // namespace
}  // namespace engine
