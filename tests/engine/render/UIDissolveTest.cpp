/*
 * Checks the dissolve effect by looking at the bitmap that a rendered frame really draws for a
 * card. The card is plain opaque red and the edge colour is blue, so texels can be sorted by value
 * into gone, edge and kept. The tests set the factor directly or let Play advance it with the
 * clock, then compare the drawn bitmap with the sprite's own texture or count its texels.
 */
#include "engine/render/ui/UIDissolve.h"

#include "engine/render/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class UIDissolveTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    Display::Install(engine, o);
    canvas = MakeCanvas();
    auto picture = Bitmap::Create(100, 80);
    picture->Fill(0xFFFF0000);
    image = MakeRect(u"card", canvas, {0, 0}, {400, 320})->gameObject()->AddComponent<Image>();
    image->sprite = Sprite::Create(picture);
    dissolve = image->gameObject()->AddComponent<UIDissolve>();
    dissolve->color = Color(0, 0, 1, 1);
  }
  // The picture the frame draws for the card.
  const Bitmap* Drawn() {
    // The last command belongs to whatever is drawn on top. With one card that is the card itself;
    // once a second is added later under the same canvas, it is the second.
    Display::Current()->RenderNow();
    const auto& commands = Display::Current()->LastFrame().Commands();
    return commands.empty() ? nullptr : commands.back().bitmap;
  }
  struct Counts {
    int gone = 0, edge = 0, kept = 0;
  };
  // Alpha is tested first, so a fully clear texel counts as gone whatever its colour bits. Only
  // the exact original red is kept; half-clear red falls under edge.
  Counts Count(const Bitmap* b) {
    Counts c;
    for (int y = 0; y < b->Height(); ++y)
      for (int x = 0; x < b->Width(); ++x) {
        uint32_t p = b->Pixel(x, y);
        if (p >> 24 == 0)
          ++c.gone;
        else if (p == 0xFFFF0000)
          ++c.kept;
        else
          ++c.edge;
      }
    return c;
  }
  GameObject* canvas = nullptr;
  Image* image = nullptr;
  UIDissolve* dissolve = nullptr;
};

TEST_F(UIDissolveTest, TheFactorEatsThePictureWithAColouredEdge) {
  EXPECT_EQ(Drawn(), image->sprite->Texture()) << "factor 0: the sprite itself, no copy";
  // Below any possible count, so the first factor passes even if nothing has gone yet.
  int lastGone = -1;
  for (float f : {0.2f, 0.4f, 0.6f, 0.8f}) {
    SCOPED_TRACE(f);
    dissolve->SetEffectFactor(f);
    const Bitmap* b = Drawn();
    ASSERT_NE(b, image->sprite->Texture());
    EXPECT_EQ(b->Width(), 100);
    Counts c = Count(b);
    EXPECT_GT(c.gone, lastGone) << "more goes as the factor grows";
    EXPECT_GT(c.edge, 0);
    lastGone = c.gone;
  }
  dissolve->SetEffectFactor(0.3f);
  Counts early = Count(Drawn());
  EXPECT_GT(early.kept, 100 * 80 / 2);
  uint32_t blueEdge = 0;
  const Bitmap* b = Drawn();
  // The break leaves only the inner loop; the outer one stops because blueEdge is then nonzero.
  // Edge texels with partial alpha are skipped, as their value would not equal the plain edge
  // colour.
  for (int y = 0; y < b->Height() && !blueEdge; ++y)
    for (int x = 0; x < b->Width(); ++x)
      if (b->Pixel(x, y) >> 24 == 0xFF && b->Pixel(x, y) != 0xFFFF0000) {
        blueEdge = b->Pixel(x, y);
        break;
      }
  EXPECT_EQ(blueEdge, 0xFF0000FFu) << "an opaque edge texel has the edge colour";
  dissolve->SetEffectFactor(1);
  EXPECT_EQ(Count(Drawn()).gone, 100 * 80) << "all gone";
}

TEST_F(UIDissolveTest, PlayStopResetAndTheClock) {
  dissolve->duration = 1;
  dissolve->Play();
  engine.StepFrames(30);
  EXPECT_NEAR(dissolve->Progress(), 0.5f, 0.02f);
  EXPECT_TRUE(dissolve->IsPlaying());
  dissolve->Stop();
  engine.StepFrames(10);
  EXPECT_NEAR(dissolve->Progress(), 0.5f, 0.02f) << "stopped where it was";
  dissolve->Play(false);  // on from there
  // 40 frames add 0.67 to the 0.5 already reached, so progress must stop at 1 and playing must end
  // by itself.
  engine.StepFrames(40);
  EXPECT_FLOAT_EQ(dissolve->Progress(), 1);
  EXPECT_FALSE(dissolve->IsPlaying());
  dissolve->Reset();
  EXPECT_FLOAT_EQ(dissolve->Progress(), 0);
  EXPECT_EQ(Drawn(), image->sprite->Texture());

  engine.Time().SetTimeScale(0);
  dissolve->Play();
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(dissolve->Progress(), 0) << "scaled time stands still";
  // The effect started above is still playing, so changing the clock it follows is enough: 30
  // unscaled frames give 0.5 of the 1 s duration.
  dissolve->ignoreTimeScale = true;
  engine.StepFrames(30);
  EXPECT_NEAR(dissolve->Progress(), 0.5f, 0.02f);
}

TEST_F(UIDissolveTest, TheSamePictureEveryTimeAndOnlyMadeWhenItChanges) {
  dissolve->SetEffectFactor(0.5f);
  const Bitmap* b = Drawn();
  // The same bitmap could be refilled in place, which its address would not show, so the version
  // is compared.
  uint32_t version = b->Version();
  Drawn();
  EXPECT_EQ(b->Version(), version) << "unchanged: not made again";
  // A second card of the same picture and factor dissolves alike.
  auto* other = MakeRect(u"other", canvas, {0, 0}, {400, 320})->gameObject();
  auto* img = other->AddComponent<Image>();
  img->sprite = image->sprite;
  auto* same = other->AddComponent<UIDissolve>();
  same->color = dissolve->color;
  same->SetEffectFactor(0.5f);
  // The second card is drawn last, so this is its picture. It must be a separate bitmap with equal
  // texels, which means the dissolve pattern does not vary from card to card.
  const Bitmap* c = Drawn();
  ASSERT_NE(b, c);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(b->Pixel(x, y), c->Pixel(x, y));
  // Removing the effect draws the plain sprite again; an image without a sprite dissolves too.
  DestroyImmediate(other->GetComponent<UIDissolve>());
  EXPECT_EQ(Drawn(), image->sprite->Texture());
  img->sprite = nullptr;
  other->AddComponent<UIDissolve>()->SetEffectFactor(0.5f);
  const Bitmap* plain = Drawn();
  ASSERT_NE(plain, nullptr);
  EXPECT_GT(Count(plain).gone, 0);
}

}  // namespace
