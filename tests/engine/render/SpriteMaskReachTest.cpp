// Masks only cut what they reach: a masked sprite clear of every mask's box is drawn from its own
// picture (outside interaction) or not at all (inside), and moving it makes no new copy.
#include "engine/render/SpriteMask.h"

#include "tests/engine/render/WorldPixels.h"

using namespace engine;

namespace {

class SpriteMaskReachTest : public rendertest::WorldPixels {};

TEST_F(SpriteMaskReachTest, ASpriteClearOfTheMasksIsDrawnFromItsOwnPicture) {
  auto* g = GameObject::Create(u"mask");
  g->SetPosition({-1.5f, 0, 0});
  g->AddComponent<SpriteMask>()->sprite = Solid(50, 50, 0xFFFFFFFF);
  SpriteRenderer* outside = MakeSprite(u"outside", {1, 1}, 40, 40, 0xFF00FF00);
  outside->maskInteraction = SpriteRenderer::MaskInteraction::VisibleOutsideMask;
  SpriteRenderer* inside = MakeSprite(u"inside", {1, -1}, 40, 40, 0xFFFF0000);
  inside->maskInteraction = SpriteRenderer::MaskInteraction::VisibleInsideMask;
  Redraw();
  EXPECT_EQ(At({1, 1}), 0x00FF00u);
  EXPECT_EQ(At({1, -1}), 0u) << "nothing of it is inside a mask";
  display->RenderNow();
  int own = 0;
  for (const DrawCommand& c : display->LastFrame().Commands())
    own += c.bitmap == outside->sprite->Texture();
  EXPECT_EQ(own, 1) << "drawn from its own picture, no copy";
  // Moved onto the mask it is cut again, and off it whole again.
  outside->gameObject()->SetPosition({-1.5f, 0.2f, 0});
  Redraw();
  EXPECT_EQ(At({-1.5f, 0.1f}), 0u);
  EXPECT_EQ(At({-1.5f, 0.4f}), 0x00FF00u) << "the part above the mask";
  outside->gameObject()->SetPosition({0.5f, 0.5f, 0});
  Redraw();
  EXPECT_EQ(At({0.5f, 0.5f}), 0x00FF00u);
}

}  // namespace
