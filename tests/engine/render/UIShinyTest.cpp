/*
 * Checks the moving band of light on a grey picture by reading texels from the bitmap that is
 * drawn. Set directly, the factor places the band; with Play, frames move it, and loop and
 * loopDelay decide what follows a pass. Where the band is off the picture, the sprite's own
 * texture must be drawn rather than a copy.
 */
#include "engine/render/ui/UIShiny.h"

#include "engine/render/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class UIShinyTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    Display::Install(engine, o);
    auto picture = Bitmap::Create(100, 100);
    picture->Fill(0xFF404040);
    // Alpha is zero but the grey stays in the colour bits, so the exact comparison at row 5 also
    // catches a band that brightens clear texels.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 100; ++x) picture->SetPixel(x, y, 0x00404040);  // a clear top strip
    GameObject* canvas = MakeCanvas();
    image = MakeRect(u"glasses", canvas, {0, 0}, {300, 300})->gameObject()->AddComponent<Image>();
    image->sprite = Sprite::Create(picture);
    shiny = image->gameObject()->AddComponent<UIShiny>();
    shiny->rotation = 0;  // the band stands upright and moves left to right
    shiny->width = 0.25f;
    shiny->softness = 0;
  }
  const Bitmap* Drawn() {
    Display::Current()->RenderNow();
    return Display::Current()->LastFrame().Commands().back().bitmap;
  }
  Image* image = nullptr;
  UIShiny* shiny = nullptr;
};

TEST_F(UIShinyTest, TheBandBrightensWhereItIsAndNothingElse) {
  EXPECT_EQ(Drawn(), image->sprite->Texture()) << "before the sweep";
  // Columns 10 and 90 lie well outside a band a quarter wide, and column 50 is in its middle.
  shiny->SetEffectFactor(0.5f);  // the band's middle on the picture's middle
  const Bitmap* b = Drawn();
  ASSERT_NE(b, image->sprite->Texture());
  EXPECT_EQ(b->Pixel(10, 50), 0xFF404040u) << "left of the band";
  EXPECT_EQ(b->Pixel(90, 50), 0xFF404040u) << "right of it";
  uint32_t lit = b->Pixel(50, 50);
  EXPECT_EQ(lit >> 24, 0xFFu);
  EXPECT_GT((lit >> 16) & 0xFF, 0x90u) << "brighter in the band";
  EXPECT_EQ(b->Pixel(50, 5), 0x00404040u) << "clear texels stay clear";
  shiny->SetEffectFactor(1);
  EXPECT_EQ(Drawn(), image->sprite->Texture()) << "the band has passed";
}

TEST_F(UIShinyTest, PlaySweepsOnceOrLoops) {
  shiny->duration = 0.5f;
  shiny->Play();
  engine.StepFrames(15);
  EXPECT_NEAR(shiny->Progress(), 0.5f, 0.04f);
  // 35 frames are 0.58 s, past the 0.5 s duration, so without loop the sweep has ended.
  engine.StepFrames(20);
  EXPECT_FALSE(shiny->IsPlaying());
  EXPECT_EQ(Drawn(), image->sprite->Texture());
  shiny->loop = true;
  shiny->loopDelay = 0.5f;
  shiny->Play();
  // 31 frames are 0.52 s: the pass is over and the delay runs until 1 s, yet the effect still
  // counts as playing.
  engine.StepFrames(31);
  EXPECT_TRUE(shiny->IsPlaying());
  EXPECT_FLOAT_EQ(shiny->Progress(), 0) << "waiting out the delay before the next pass";
  // 76 frames are 1.27 s, which is 0.27 s into the second pass, or roughly half of it. The wide
  // bounds leave room for frame rounding.
  engine.StepFrames(45);
  EXPECT_GT(shiny->Progress(), 0.1f);
  EXPECT_LT(shiny->Progress(), 0.9f) << "the next pass";
}

}  // namespace
