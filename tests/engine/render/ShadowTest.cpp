// The drop shadow: a moved copy drawn before its graphic, in the shadow's colour, switched by
// enabling the component, and following the graphic's alpha only when asked to.
#include "engine/render/ui/Shadow.h"

#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// Gives each test a red image with a blue shadow on one canvas, so the two draws can be told apart
// by colour channel as well as by order.
class ShadowTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    canvas = MakeCanvas();
    image = MakeRect(u"field", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<Image>();
    image->color = Color{1, 0, 0, 0.8f};
    shadow = image->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = Color{0, 0, 1, 0.5f};
    shadow->effectDistance = {10, -10};
  }
  // Builds one frame and returns its commands as a copy. The list is a member used again by later
  // calls, so it is cleared first; otherwise the counts would include earlier frames.
  std::vector<DrawCommand> Drawn() {
    list.Clear();
    FrameRenderer r;
    r.Build(list);
    return list.Commands();
  }
  GameObject* canvas = nullptr;
  Image* image = nullptr;
  Shadow* shadow = nullptr;
  DrawList list;
};

TEST_F(ShadowTest, TheCopyIsMovedAndColouredAndDrawnFirst) {
  auto c = Drawn();
  ASSERT_EQ(c.size(), 2u);
  // The image is 100 units wide, so its drawn width over 100 is pixels per unit: a width of 200
  // gives 2, and a shadow offset of 20 pixels.
  const float scale = c[1].dw / 100;
  EXPECT_FLOAT_EQ(c[0].dx - c[1].dx, 10 * scale);
  EXPECT_FLOAT_EQ(c[0].dy - c[1].dy, 10 * scale) << "y up in local units, down on screen";
  EXPECT_EQ(c[0].dw, c[1].dw);
  EXPECT_EQ(c[0].tint.r, 0);
  EXPECT_EQ(c[0].tint.b, 255);
  EXPECT_EQ(c[0].tint.a, Color32::From(Color{0, 0, 0, 0.5f * 0.8f}).a) << "times the image's alpha";
  EXPECT_EQ(c[1].tint.r, 255) << "the image itself on top, unchanged";
  EXPECT_EQ(c[1].tint.a, Color32::From(Color{0, 0, 0, 0.8f}).a);
}

TEST_F(ShadowTest, EveryQuadTakesItsOwnColoursBytesWhileColoursTakeTurns) {
  // After the fixture's shadowed image, in drawing order: more colours than are kept converted,
  // coming back after others, near alike, shadowed or not, under a fading group.
  struct Row {
    Color color;
    bool shadowed;
  };
  // Six of the twelve rows have a shadow, which makes 18 quads, or 20 with the fixture's pair. The
  // grey comes back in the first, third and tenth rows, and one pair differs only by alpha 1
  // against 0.999.
  const Row rows[] = {
      {{0.56f, 0.56f, 0.56f, 0.42f}, true}, {{1, 1, 1, 1}, false},
      {{0.56f, 0.56f, 0.56f, 0.42f}, true}, {{1, 1, 1, 1}, false},
      {{0.3f, 0.8f, 0.4f, 1}, true},        {{0.3f, 0.8f, 0.4f, 0.999f}, false},
      {{0.1f, 0.2f, 0.3f, 0.4f}, false},    {{0.9f, 0.1f, 0.5f, 0.6f}, true},
      {{1, 0, 0, 0.8f}, true},              {{0.56f, 0.56f, 0.56f, 0.42f}, false},
      {{1, 1, 1, 1}, true},                 {{0, 0, 0, 0.35f}, false},
  };
  for (float alpha : {1.0f, 0.5f}) {
    SCOPED_TRACE(alpha);
    GameObject* group = MakeRect(u"group", canvas, {0, 0}, {500, 500})->gameObject();
    group->AddComponent<CanvasGroup>()->alpha = alpha;
    // Expected colours are listed in drawing order, each shadow ahead of its own image, starting
    // with the fixture's pair.
    std::vector<Color> want{shadow->ColorFor(image->color), image->color};
    for (const Row& row : rows) {
      auto* g = MakeRect(u"image", group, {0, 0}, {20, 20})->gameObject()->AddComponent<Image>();
      g->color = row.color;
      if (row.shadowed) {
        auto* s = g->gameObject()->AddComponent<Shadow>();
        s->effectColor = {0, 0, 0, 0.35f};
        want.push_back(s->ColorFor(row.color));
      }
      want.push_back(row.color);
    }
    // Starts at 2 because the fixture's pair lies outside the group and doesn't fade. Under 0.5,
    // an image alpha of 0.8 becomes 0.4.
    for (size_t i = 2; i < want.size(); ++i) want[i].a *= alpha;
    auto c = Drawn();
    ASSERT_EQ(c.size(), want.size());
    for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].tint, Color32::From(want[i])) << i;
    // Removed so that the second pass starts from the fixture's pair alone.
    DestroyImmediate(group);
  }
}

TEST_F(ShadowTest, SwitchingTheComponentSwitchesTheCopy) {
  shadow->SetEnabled(false);
  EXPECT_EQ(Drawn().size(), 1u);
  shadow->SetEnabled(true);
  EXPECT_EQ(Drawn().size(), 2u);
  // Deactivating the object takes away the image along with its shadow, while disabling the shadow
  // above leaves the image drawn.
  image->gameObject()->SetActive(false);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ShadowTest, AlphaRules) {
  struct Row {
    const char* name;
    bool useGraphicAlpha;
    float groupAlpha;
    float expected;  // the copy's alpha
  };
  const Row rows[] = {
      {"graphic alpha used", true, 1, 0.5f * 0.8f},
      {"own alpha only", false, 1, 0.5f},
      {"under a half group", true, 0.5f, 0.5f * 0.8f * 0.5f},
  };
  // Sits on the canvas, above the image, and is shared by the rows, so each row sets both the
  // group's alpha and the shadow's switch.
  auto* group = canvas->AddComponent<CanvasGroup>();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    shadow->useGraphicAlpha = row.useGraphicAlpha;
    group->alpha = row.groupAlpha;
    auto c = Drawn();
    ASSERT_EQ(c.size(), 2u);
    // The rows come to 0.4, 0.5 and 0.2. Expected values go through the same byte conversion as
    // the drawn tint, so rounding can't make them differ.
    EXPECT_EQ(c[0].tint.a, Color32::From(Color{0, 0, 0, row.expected}).a);
  }
}

TEST_F(ShadowTest, AShadowWithoutAGraphicDrawsNothingAndSaysSo) {
  std::vector<std::string> warnings;
  // The listener holds a reference to the local vector, so it has to be removed before the test
  // returns. Removing it right after the component is added also means the warning must come
  // during the add.
  int id = Log::AddListener([&](const LogMessage& m) { warnings.push_back(m.text); });
  auto* bare = MakeRect(u"bare", canvas, {0, 0}, {10, 10})->gameObject();
  bare->AddComponent<Shadow>();
  Log::RemoveListener(id);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("[Shadow] bare"), std::string::npos);
  // The two draws are the fixture's own; the bare object adds none.
  EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(ShadowTest, ADestroyedShadowLeavesTheGraphic) {
  DestroyImmediate(shadow);
  EXPECT_EQ(Drawn().size(), 1u);
  // The image keeps a list of its shadows, and a destroyed one must leave it as well as stop being
  // drawn.
  EXPECT_TRUE(image->Shadows().empty());
}

}  // namespace
