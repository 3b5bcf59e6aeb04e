#include "engine/render/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/text/LabelCache.h"
#include "engine/render/ui/Shadow.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class TextTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    o.width = 1104;
    o.height = 621;
    Display::Install(engine, o);
    canvas = MakeCanvas();
    LabelCache::Shared().Clear();
    LabelCache::Shared().ResetStats();
  }
  Text* MakeText(std::u16string s, Vec2 size = {800, 200}) {
    auto* rt = MakeRect(u"label", canvas, {0, 0}, size);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = std::move(s);
    t->fontSize = 40;
    return t;
  }
  GameObject* canvas = nullptr;
};

TEST_F(TextTest, UnchangedTextIsRasterisedOnce) {
  Text* t = MakeText(u"你好 nǐ hǎo");
  engine.StepFrames(100);
  auto stats = LabelCache::Shared().GetStats();
  EXPECT_EQ(stats.misses, 1u);
  EXPECT_EQ(stats.hits, 99u);
  const Bitmap* first = t->CurrentLabel()->bitmap.get();
  t->color.a = 0.3f;  // a fade
  engine.StepFrames(5);
  EXPECT_EQ(LabelCache::Shared().GetStats().misses, 1u);
  EXPECT_EQ(t->CurrentLabel()->bitmap.get(), first);
  t->text = u"你好 lǜ";
  engine.Step(1.0 / 60);
  EXPECT_EQ(LabelCache::Shared().GetStats().misses, 2u);
  t->color = Color(1, 0, 0, 1);  // another colour: the same picture, tinted where it is drawn
  engine.Step(1.0 / 60);
  EXPECT_EQ(LabelCache::Shared().GetStats().misses, 2u);
}

// A label of one colour is laid out white and drawn tinted in its colour; one with colour tags
// or a drop shadow keeps its colour in the picture and lays out again when it changes.
TEST_F(TextTest, ALabelOfOneColourIsLaidOutWhiteAndTintedWhereDrawn) {
  struct Case {
    const char* what;
    std::u16string text;
    bool shadowed;
    bool tinted;
  };
  const Case cases[] = {
      {"one colour", u"苹果", false, true},
      {"a tag that is not a colour", u"<b>苹</b>果", false, false},
      {"a colour tag", u"<color=#FFFFFFFF>苹果</color>", false, false},
      {"a drop shadow", u"苹果", true, false},
  };
  const Color first(0.2f, 0.6f, 0.4f, 1), second(0.9f, 0.1f, 0.1f, 0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LabelCache::Shared().Clear();
    LabelCache::Shared().ResetStats();
    Text* t = MakeText(c.text);
    if (c.shadowed) t->gameObject()->AddComponent<Shadow>();
    for (Color colour : {first, second}) {
      t->color = colour;
      DrawList list;
      engine.Step(1.0 / 60);
      FrameRenderer().Build(list);
      ASSERT_TRUE(t->CurrentLabel() && t->CurrentLabel()->bitmap);
      const Bitmap* picture = t->CurrentLabel()->bitmap.get();
      const auto& drawn = list.Commands();
      auto it = std::find_if(drawn.begin(), drawn.end(), [&](const DrawCommand& d) {
        return d.bitmap == picture && d.tint.a == Color32::From(colour).a;
      });
      ASSERT_NE(it, drawn.end());
      uint32_t ink = 0;  // the picture's colour where its first glyph has ink
      for (int y = 0; y < picture->Height() && !ink; ++y)
        for (int x = 0; x < picture->Width() && !ink; ++x)
          if (picture->Pixel(x, y) >> 24 == 255) ink = picture->Pixel(x, y) & 0xFFFFFF;
      const Color32 want = Color32::From(colour);
      const Color32 tint = c.tinted ? want : Color32::From(Color::White());
      const uint32_t baked = c.tinted || c.text.find(u"color") != std::u16string::npos
                                 ? 0xFFFFFF
                                 : uint32_t(want.r) << 16 | uint32_t(want.g) << 8 | want.b;
      EXPECT_EQ(ink, baked);
      EXPECT_EQ(it->tint.r, tint.r);
      EXPECT_EQ(it->tint.g, tint.g);
      EXPECT_EQ(it->tint.b, tint.b);
    }
    EXPECT_EQ(LabelCache::Shared().GetStats().misses, c.tinted ? 1u : 2u);
    Destroy(t->gameObject());
    engine.Step(1.0 / 60);
  }
}

TEST_F(TextTest, AScaleInMotionReusesThePictureUntilItHoldsStill) {
  Text* t = MakeText(u"bā");
  engine.StepFrames(2);
  ASSERT_EQ(LabelCache::Shared().GetStats().misses, 1u);
  GameObject* g = t->gameObject();
  // A squash of a few per cent a frame: drawn stretched, never rasterised.
  for (float s : {1.02f, 1.05f, 1.08f, 1.04f}) {
    g->SetLocalScale({s, s, 1});
    engine.StepFrames(1);
  }
  EXPECT_EQ(LabelCache::Shared().GetStats().misses, 1u);
  EXPECT_FLOAT_EQ(t->LabelScale(), 0.5f);
  // Held still at 1.04: drawn afresh at that size, once.
  engine.StepFrames(3);
  EXPECT_EQ(LabelCache::Shared().GetStats().misses, 2u);
  EXPECT_FLOAT_EQ(t->LabelScale(), 0.52f);
  // A jump beyond 10 % is rasterised at once.
  g->SetLocalScale({1.3f, 1.3f, 1});
  engine.StepFrames(1);
  EXPECT_EQ(LabelCache::Shared().GetStats().misses, 3u);
}

// The picture a label draws after a run of frames at the given local scales (0: popped away) is
// the one laid out afresh at the scale it names: its own while scale and turn hold still, the half
// octave's at or above it (or the one it had, within 10 %) while either moves.
TEST_F(TextTest, APictureInMotionOrAtRestIsTheOneAFreshLayoutMakes) {
  const float q = Text::MotionScale(0.65f);  // 1.3 on the half-size screen
  struct Case {
    const char* what;
    std::vector<float> scales;
    float labelScale;            // the scale the picture was made at
    std::vector<float> turns{};  // degrees about z, frame by frame (none: unturned)
  };
  const Case cases[] = {
      {"first drawing, at rest", {1.3f}, 0.65f},
      {"held still", {1.3f, 1.3f}, 0.65f},
      {"a jump beyond 10 %", {1, 1.3f}, q},
      {"the jump held still", {1, 1.3f, 1.3f}, 0.65f},
      {"within 10 % keeps the picture", {1, 1.06f}, 0.5f},
      {"a pop from nothing", {0, 0.4f, 0.8f}, Text::MotionScale(0.4f)},
      {"the pop at rest", {0, 0.4f, 0.8f, 0.8f}, 0.4f},
      {"a shrink keeps the larger picture", {1.3f, 1, 0.6f}, 0.65f},
      {"a shrink past a quarter takes the half octave", {1.3f, 0.2f}, Text::MotionScale(0.1f)},
      {"the shrink at rest", {1.3f, 0.6f, 0.6f}, 0.3f},
      {"back to a size seen at rest", {1.3f, 1, 1.3f}, 0.65f},
      {"growing again below the picture kept", {1.3f, 0.6f, 1}, 0.65f},
      {"first drawing turned, at rest", {1.3f}, 0.65f, {30}},
      {"a spin at one scale keeps the picture", {1, 1.3f, 1.3f, 1.3f}, q, {0, 0, 10, 25}},
      {"the spin at rest", {1, 1.3f, 1.3f, 1.3f, 1.3f}, 0.65f, {0, 0, 10, 25, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Text* t = MakeText(u"★ lǜ");
    for (size_t i = 0; i < c.scales.size(); ++i) {
      t->gameObject()->SetLocalScale({c.scales[i], c.scales[i], 1});
      if (i < c.turns.size()) t->gameObject()->SetLocalEulerAngles({0, 0, c.turns[i]});
      engine.Step(1.0 / 60);
    }
    EXPECT_FLOAT_EQ(t->LabelScale(), c.labelScale);
    ASSERT_TRUE(t->CurrentLabel() && t->CurrentLabel()->bitmap);
    const Bitmap& got = *t->CurrentLabel()->bitmap;
    auto fresh = LabelCache::Rasterize(t->text, t->Settings({800, 200}, c.labelScale));
    ASSERT_TRUE(fresh->bitmap);
    ASSERT_EQ(got.Width(), fresh->bitmap->Width());
    ASSERT_EQ(got.Height(), fresh->bitmap->Height());
    for (int y = 0; y < got.Height(); ++y)
      ASSERT_TRUE(std::equal(got.Row(y), got.Row(y) + got.Width(), fresh->bitmap->Row(y)));
    Destroy(t->gameObject());
    engine.Step(1.0 / 60);
  }
}

TEST_F(TextTest, MotionScalesAreTheHalfOctaveAtOrAbove) {
  for (auto [scale, want] : std::initializer_list<std::pair<float, float>>{{1, 1},
                                                                           {0.5f, 0.5f},
                                                                           {4, 4},
                                                                           {1.04f, 1.41421354f},
                                                                           {0.3f, 0.353553385f},
                                                                           {0.65f, 0.707106769f},
                                                                           {0.71f, 1},
                                                                           {1.9f, 2}})
    EXPECT_FLOAT_EQ(Text::MotionScale(scale), want) << scale;
}

TEST_F(TextTest, LabelsWithTheSameTextShareOnePicture) {
  Text* a = MakeText(u"苹果");
  Text* b = MakeText(u"苹果");
  engine.Step(1.0 / 60);
  ASSERT_TRUE(a->CurrentLabel() && b->CurrentLabel());
  EXPECT_EQ(a->CurrentLabel()->bitmap.get(), b->CurrentLabel()->bitmap.get());
  EXPECT_EQ(LabelCache::Shared().GetStats().misses, 1u);
}

// Two labels of one text take one cached label when their scales agree to six digits and their
// colours show alike, and two otherwise.
TEST_F(TextTest, LabelsShareACachedLabelWhenTheyLookAlike) {
  struct Case {
    const char* what;
    float scales[2];
    Color colours[2];
    bool shared;
  };
  const Color grey(0.5f, 0.5f, 0.5f, 1);
  const Case cases[] = {
      {"one scale", {1.7f, 1.7f}, {grey, grey}, true},
      {"scales alike to six digits", {1.7f, std::nextafter(1.7f, 2.f)}, {grey, grey}, true},
      {"scales apart in the fifth digit", {1.7f, 1.7001f}, {grey, grey}, false},
      {"a tenth of the scale", {1.7f, 0.17f}, {grey, grey}, false},
      {"whole and fractional", {2, 2.00001f}, {grey, grey}, false},
      {"colours of one shade", {1.7f, 1.7f}, {grey, Color(0.501f, 0.5f, 0.5f, 1)}, true},
      {"colours a shade apart", {1.7f, 1.7f}, {grey, Color(0.51f, 0.5f, 0.5f, 1)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LabelCache::Shared().Clear();
    LabelCache::Shared().ResetStats();
    // In bold tags, so that the colour is in the picture (and its key).
    Text* t[2] = {MakeText(u"<b>苹果</b>"), MakeText(u"<b>苹果</b>")};
    for (int i = 0; i < 2; ++i) {
      t[i]->gameObject()->SetLocalScale({c.scales[i], c.scales[i], 1});
      t[i]->color = c.colours[i];
    }
    engine.Step(1.0 / 60);
    EXPECT_EQ(LabelCache::Shared().GetStats().misses, c.shared ? 1u : 2u);
    for (Text* x : t) Destroy(x->gameObject());
    engine.Step(1.0 / 60);
  }
}

TEST_F(TextTest, RasterisedAtTheSizeItIsShown) {
  Text* t = MakeText(u"你");
  engine.Step(1.0 / 60);
  // The 1104-pixel screen shows the 2208-unit canvas at half size.
  EXPECT_FLOAT_EQ(t->LabelScale(), 0.5f);
  ASSERT_TRUE(t->CurrentLabel()->bitmap);
  EXPECT_LE(t->CurrentLabel()->bitmap->Height(), 22);
  EXPECT_GE(t->CurrentLabel()->bitmap->Height(), 12);
}

TEST_F(TextTest, PreferredSizeAndBestFit) {
  Text* t = MakeText(u"月");
  float one = t->PreferredWidth();
  t->text = u"明月";
  EXPECT_NEAR(t->PreferredWidth(), 2 * one, 1);
  EXPECT_GT(t->PreferredHeight(), 30);
  Text* fit = MakeText(u"床前明月光，疑是地上霜。举头望明月，低头思故乡。", {300, 100});
  fit->resizeTextForBestFit = true;
  fit->resizeTextMaxSize = 80;
  engine.Step(1.0 / 60);
  EXPECT_LT(fit->FontSizeUsed(), 40);
  EXPECT_TRUE(fit->CurrentLabel()->layout.fits);
  EXPECT_EQ(t->CharacterAdvances().size(), 2u);
}

TEST_F(TextTest, SceneFilesDescribeTexts) {
  const auto* type = ComponentType::Find("Text");
  ASSERT_TRUE(type);
  std::vector<std::string> names;
  for (auto& f : type->Fields()) names.push_back(f.name);
  for (const char* want :
       {"text", "font", "fontSize", "alignment", "resizeTextForBestFit", "color"})
    EXPECT_NE(std::find(names.begin(), names.end(), want), names.end()) << want;
}

}  // namespace
