#include "engine/render/SpriteSkin.h"

#include "tests/engine/render/WorldPixels.h"

using namespace engine;

namespace {

// A 2 x 1 unit sprite bent by two bones at its left and right ends: the left column of the mesh
// follows bone A, the right column bone B, the middle column half and half.
class SpriteSkinTest : public rendertest::WorldPixels {
 protected:
  void SetUp() override {
    WorldPixels::SetUp();
    body = MakeSprite(u"body", {0, 0}, 200, 100, 0xFFFFFFFF);
    a = GameObject::Create(u"bone A", body->gameObject());
    a->SetLocalPosition({-1, 0, 0});
    b = GameObject::Create(u"bone B", body->gameObject());
    b->SetLocalPosition({1, 0, 0});
    skin = body->gameObject()->AddComponent<SpriteSkin>();
    skin->bones = {Ref<GameObject>(a), Ref<GameObject>(b)};
    skin->vertices = {{-1, -0.5f}, {0, -0.5f}, {1, -0.5f}, {-1, 0.5f}, {0, 0.5f}, {1, 0.5f}};
    skin->triangles = {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4};
    BoneWeight left, middle, right;
    left = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    middle = {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}};
    right = {{1, 0, 0, 0}, {1, 0, 0, 0}};
    skin->weights = {left, middle, right, left, middle, right};
  }
  SpriteRenderer* body = nullptr;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  SpriteSkin* skin = nullptr;
};

TEST_F(SpriteSkinTest, AVertexWeightedHalfAndHalfFollowsTheMeanOfItsBones) {
  const auto& rest = skin->DeformedVertices();
  EXPECT_EQ(rest[4], (Vec2{0, 0.5f})) << "at rest nothing bends";
  a->Translate({0, 1, 0});             // the left end up by 1
  b->SetLocalEulerAngles({0, 0, 90});  // the right end turned a quarter about its bone
  const auto& bent = skin->DeformedVertices();
  EXPECT_EQ(bent[3], (Vec2{-1, 1.5f})) << "all on bone A";
  EXPECT_NEAR(bent[5].x, 0.5f, 1e-5f) << "all on bone B: (1, 0.5) turned about (1, 0)";
  EXPECT_NEAR(bent[5].y, 0, 1e-5f);
  // The middle top vertex: A takes it to (0, 1.5), B turns it to (0.5, -1); the mean.
  EXPECT_NEAR(bent[4].x, 0.25f, 1e-5f);
  EXPECT_NEAR(bent[4].y, 0.25f, 1e-5f);
}

TEST_F(SpriteSkinTest, MovingTheWholeCharacterBendsNothingAndThePictureFollowsTheMesh) {
  body->gameObject()->SetPosition({0.5f, 0.5f, 0});
  body->gameObject()->SetLocalScale({0.5f, 0.5f, 1});
  const auto& v = skin->DeformedVertices();
  EXPECT_NEAR(v[2].x, 1, 1e-5f);
  EXPECT_NEAR(v[2].y, -0.5f, 1e-5f);

  // Drawn as a mesh; lifting bone A lifts the left end of the picture.
  body->gameObject()->SetPosition({0, 0, 0});
  body->gameObject()->SetLocalScale({1, 1, 1});
  skin->CaptureRestPose();
  EXPECT_EQ(At({-0.9f, -0.4f}), 0xFFFFFFu);
  a->Translate({0, 0.8f, 0});
  Redraw();
  EXPECT_EQ(At({-0.9f, -0.4f}), 0u) << "the left end has gone up";
  EXPECT_EQ(At({-0.9f, 1.2f}), 0xFFFFFFu);
  EXPECT_EQ(At({0.9f, -0.4f}), 0xFFFFFFu) << "the right end stays";
  EXPECT_EQ(display->LastFrame().Commands().back().kind, DrawCommand::Kind::Mesh);
}

TEST_F(SpriteSkinTest, AMeshThatDoesNotFitIsDrawnUnbent) {
  struct Row {
    const char* name;
    void (*spoil)(SpriteSkin&);
  };
  const Row rows[] = {
      {"a vertex without weights", [](SpriteSkin& s) { s.weights.pop_back(); }},
      {"a triangle past the vertices", [](SpriteSkin& s) { s.triangles[0] = 99; }},
      {"a weight on a bone it lacks", [](SpriteSkin& s) { s.weights[0].bone[0] = 7; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto saved = std::make_tuple(skin->weights, skin->triangles);
    row.spoil(*skin);
    EXPECT_FALSE(skin->CanDeform());
    Redraw();
    a->SetLocalPosition({-1, 0.8f, 0});
    EXPECT_EQ(At({-0.9f, -0.4f}), 0xFFFFFFu) << "the plain sprite";
    EXPECT_EQ(display->LastFrame().Commands().back().kind, DrawCommand::Kind::Quad);
    std::tie(skin->weights, skin->triangles) = saved;
    a->SetLocalPosition({-1, 0, 0});
  }
  EXPECT_TRUE(skin->CanDeform());
  // A bone that is gone leaves its vertices at rest.
  skin->CaptureRestPose();
  DestroyImmediate(b);
  const auto& v = skin->DeformedVertices();
  EXPECT_EQ(v[5], (Vec2{1, 0.5f}));
}

}  // namespace
