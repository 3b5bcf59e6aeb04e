#include "engine/render/SortingGroup.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// Colours that name what drew a command.
Color Named(int i) {
  return Color::FromBytes(uint8_t(10 * i), 0, 0);
}

class SortingGroupTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    SortingLayers::Set({"Background", "Default", "古变今", "Popup"});
    auto* cam = GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
  }
  SpriteRenderer* Sprite(int id, GameObject* parent, const char* layer, int order) {
    auto* g = GameObject::Create(u"sprite", parent);
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::Create(Bitmap::Create(4, 4));
    s->color = Named(id);
    s->sortingLayerName = layer;
    s->sortingOrder = order;
    return s;
  }
  std::vector<int> DrawnOrder() {
    DrawList list;
    FrameRenderer r;
    r.Build(list);
    std::vector<int> out;
    for (auto& c : list.Commands()) out.push_back(c.tint.r / 10);
    return out;
  }
};

TEST_F(SortingGroupTest, TheWholeCharacterMovesPastTheMiddleSprite) {
  // A character of three parts whose own orders straddle a sprite of the scenery.
  GameObject* character = GameObject::Create(u"角色");
  Sprite(1, character, "Default", 0);
  GameObject* arm = GameObject::Create(u"arm", character);
  Sprite(2, arm, "Default", 5);
  Sprite(3, character, "Default", 10);
  Sprite(9, nullptr, "Default", 3);
  EXPECT_EQ(DrawnOrder(), (std::vector<int>{1, 9, 2, 3})) << "no group: interleaved";

  auto* group = character->AddComponent<SortingGroup>();
  struct Row {
    const char* layer;
    int order;
    std::vector<int> drawn;
  };
  const Row rows[] = {
      {"Default", 0, {1, 2, 3, 9}},  // below the order-3 sprite, all parts together
      {"古变今", 0, {9, 1, 2, 3}},   // a later layer: all parts above it
      {"Default", 3, {1, 2, 3, 9}},  // a tie: the group's first part was enabled first
      {"Background", 100, {1, 2, 3, 9}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.layer) + " " + std::to_string(row.order));
    group->SetSortingLayerName(row.layer);
    group->SetSortingOrder(row.order);
    EXPECT_EQ(DrawnOrder(), row.drawn);
  }
  group->SetEnabled(false);
  EXPECT_EQ(DrawnOrder(), (std::vector<int>{1, 9, 2, 3})) << "a disabled group counts for nothing";
}

TEST_F(SortingGroupTest, GroupsNestAndMembersKeepTheirOwnOrder) {
  GameObject* outer = GameObject::Create(u"outer");
  outer->AddComponent<SortingGroup>()->sortingOrder = 1;
  Sprite(1, outer, "Popup", 0);  // a member on a later layer still stays inside its group
  GameObject* inner = GameObject::Create(u"inner", outer);
  inner->AddComponent<SortingGroup>()->sortingOrder = -5;
  Sprite(2, inner, "Default", 50);
  Sprite(3, inner, "Default", 40);
  Sprite(4, nullptr, "Default", 2);
  Sprite(5, nullptr, "Default", 0);
  EXPECT_EQ(DrawnOrder(), (std::vector<int>{5, 3, 2, 1, 4}));
}

}  // namespace
