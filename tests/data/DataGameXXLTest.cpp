// The writing match game's fruit groups.
#include "data/DataGameXXL.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/core/ContentFixture.h"

using namespace zuvo;

namespace {

// Writes its own small content, in which a sprite's name tells its colour group and index: 红1 is
// the second sprite of the red group.
class DataGameXXLTest : public zuvotest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // Each group holds two sprites named after it.
    for (const char* g : {"橙", "紫", "红", "绿", "蓝", "黄"})
      for (int i = 0; i < 2; ++i) Picture(std::string("果/") + g + std::to_string(i));
    // The sprites come first and the data object is loaded last, as its lists refer to them by
    // path.
    Write("SO/Data/消消乐游戏.json", R"({"type": "DataGameXXL",
      "orangeFruitSprite": ["果/橙0", "果/橙1"], "purpleFruitSprite": ["果/紫0", "果/紫1"],
      "redFruitSprite": ["果/红0", "果/红1"], "greenFruitSprite": ["果/绿0", "果/绿1"],
      "blueFruitSprite": ["果/蓝0", "果/蓝1"], "yellowFruitSprite": ["果/黄0", "果/黄1"]})");
    xxl = engine.Assets().Load<DataGameXXL>("SO/Data/消消乐游戏");
    ASSERT_TRUE(xxl);
  }
  // Turns a null sprite into a text, so that a row can expect no sprite without a dereference.
  static std::string NameOf(const std::shared_ptr<engine::Sprite>& s) {
    return s ? s->SpriteName() : "(none)";
  }
  std::shared_ptr<DataGameXXL> xxl;
};

TEST_F(DataGameXXLTest, GroupsByNumberAndByColourWord) {
  struct Row {
    const char* name;
    std::u16string_view groupName;
    int numSprite;
    const char* want;
  };
  // A name with two colour words expects red, and a name with none falls to yellow. A sprite index
  // outside 0 and 1 gives no sprite, and no other group steps in.
  const Row byName[] = {
      {"red wins over purple", u"红紫果", 1, "红1"},
      {"purple", u"紫色", 0, "紫0"},
      {"orange", u"橙子", 0, "橙0"},
      {"green", u"绿", 1, "绿1"},
      {"blue", u"蓝莓", 0, "蓝0"},
      {"yellow by name", u"黄香蕉", 0, "黄0"},
      {"no colour word is yellow", u"苹果", 1, "黄1"},
      {"no name is yellow", u"", 0, "黄0"},
      {"a sprite outside the group is none", u"红", 2, "(none)"},
      {"a negative sprite is none", u"红", -1, "(none)"},
  };
  for (const Row& row : byName) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NameOf(xxl->GetSpriteByFruitName(row.groupName, row.numSprite)), row.want);
  }
  // Left by the row that asks red, group 2, for index 2, one past its last sprite.
  EXPECT_TRUE(Logged("fruit group 2 has no sprite 2"));
  EXPECT_EQ(NameOf(xxl->GetSpriteFromFruitColorGroup(0, 1)), "橙1");
  EXPECT_EQ(NameOf(xxl->GetSpriteFromFruitColorGroup(5, 0)), "黄0");
  // Groups run from 0 to 5, so 6 and -1 are the nearest numbers outside on either side.
  EXPECT_EQ(NameOf(xxl->GetSpriteFromFruitColorGroup(6, 0)), "(none)");
  EXPECT_EQ(NameOf(xxl->GetSpriteFromFruitColorGroup(-1, 0)), "(none)");
  EXPECT_EQ(NameOf(xxl->GetSpriteFromFruitColorGroup(4, 9)), "(none)")
      << "read out of range before";
  EXPECT_EQ(xxl->GetListByIndex(3).size(), 2u);
  // An unknown group yields an empty list, so a caller can loop over the result without a check.
  auto none = xxl->GetListByIndex(6);
  EXPECT_TRUE(none.empty()) << "a new list of no group";
}

TEST_F(DataGameXXLTest, SetFruitSpritePutsTheSpriteOnTheRenderer) {
  engine::GameObject* fruit = engine::GameObject::Create(u"水果");
  auto* renderer = fruit->AddComponent<engine::SpriteRenderer>();
  // Takes the same group and sprite numbers as the lookup by number: group 2, index 1 is 红1.
  xxl->SetFruitSprite(fruit, 2, 1);
  EXPECT_EQ(NameOf(renderer->sprite), "红1");
  xxl->SetFruitSprite(nullptr, 2, 1);  // nothing to set
}

}  // namespace
