#include "engine/render/SpriteMask.h"

#include "tests/engine/render/WorldPixels.h"

using namespace engine;

namespace {

class SpriteMaskTest : public rendertest::WorldPixels {
 protected:
  // A mask over the left half of the world's middle: a 1 x 2 unit picture, opaque but for a
  // transparent notch in its top quarter.
  SpriteMask* MakeMask() {
    auto b = Bitmap::Create(100, 200);
    b->Fill(0xFFFFFFFF);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 100; ++x) b->SetPixel(x, y, 0x10FFFFFF);  // below the cutoff
    auto* g = GameObject::Create(u"mask");
    g->SetPosition({-0.5f, 0, 0});
    auto* m = g->AddComponent<SpriteMask>();
    m->sprite = Sprite::Create(b);
    return m;
  }
};

TEST_F(SpriteMaskTest, SpritesShowInsideOrOutsideTheMasksShape) {
  SpriteRenderer* red = MakeSprite(u"inside", {0, 0.5f}, 200, 100, 0xFFFF0000);
  red->maskInteraction = SpriteRenderer::MaskInteraction::VisibleInsideMask;
  SpriteRenderer* green = MakeSprite(u"outside", {0, -0.5f}, 200, 100, 0xFF00FF00);
  green->maskInteraction = SpriteRenderer::MaskInteraction::VisibleOutsideMask;
  SpriteRenderer* blue = MakeSprite(u"plain", {1.5f, 0}, 50, 50, 0xFF0000FF);
  EXPECT_EQ(At({-0.5f, 0.5f}), 0u) << "no mask yet: nothing shows inside one";
  EXPECT_EQ(At({0.5f, -0.5f}), 0x00FF00u);

  SpriteMask* mask = MakeMask();
  Redraw();
  struct Row {
    const char* name;
    Vec2 at;
    uint32_t colour;
  };
  const Row rows[] = {
      {"red inside the mask", {-0.5f, 0.3f}, 0xFF0000},
      {"red outside it", {0.5f, 0.3f}, 0x000000},
      {"red under the notch (alpha below the cutoff)", {-0.5f, 0.85f}, 0x000000},
      {"green inside the mask", {-0.5f, -0.5f}, 0x000000},
      {"green outside it", {0.5f, -0.5f}, 0x00FF00},
      {"a sprite without interaction", {1.5f, 0}, 0x0000FF},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(At(row.at), row.colour);
  }
  // The mask's edge is where its picture ends: within a pixel or two of x = 0.
  EXPECT_EQ(At({-0.02f, 0.3f}), 0xFF0000u);
  EXPECT_EQ(At({0.02f, 0.3f}), 0u);

  // Moving the mask moves the cut; the sprite is cut again.
  mask->gameObject()->SetPosition({0.5f, 0, 0});
  Redraw();
  EXPECT_EQ(At({-0.5f, 0.3f}), 0u);
  EXPECT_EQ(At({0.5f, 0.3f}), 0xFF0000u);
  EXPECT_EQ(At({-0.5f, -0.5f}), 0x00FF00u);
  // Rotated sprites are cut where they land: red now stands 1 wide and 2 high about (0, 0.5).
  red->gameObject()->SetLocalEulerAngles({0, 0, 90});
  Redraw();
  EXPECT_EQ(At({0.3f, 0.3f}), 0xFF0000u);
  EXPECT_EQ(At({-0.3f, 0.3f}), 0u) << "left of the mask";
  EXPECT_EQ(At({0.3f, 1.2f}), 0u) << "above it";
  mask->SetEnabled(false);
  Redraw();
  EXPECT_EQ(At({0.3f, 0.3f}), 0u) << "no mask: an inside-only sprite is hidden";
  (void)blue;
}

TEST_F(SpriteMaskTest, TheCutIsRemadeOnlyWhenSomethingMoves) {
  SpriteRenderer* red = MakeSprite(u"inside", {0, 0}, 40, 40, 0xFFFF0000);
  red->maskInteraction = SpriteRenderer::MaskInteraction::VisibleInsideMask;
  MakeMask();
  display->RenderNow();
  const DrawCommand first = display->LastFrame().Commands().back();
  uint32_t version = first.bitmap->Version();
  display->RenderNow();
  EXPECT_EQ(display->LastFrame().Commands().back().bitmap->Version(), version);
  red->gameObject()->SetPosition({0.1f, 0, 0});
  display->RenderNow();
  EXPECT_NE(display->LastFrame().Commands().back().bitmap->Version(), version);
}

}  // namespace
