// The text components: vertical text, the marquees and the character train.
#include "engine/render/text/TextLayout.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/RectTransform.h"
#include "services/GameZuCiOnEverySentenceChild.h"
#include "services/GameZuCiOnEverySentenceParent.h"
#include "services/MarqueeEffect.h"
#include "services/MarqueeEffectOneTime.h"
#include "services/TextVertical.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;
using zuvo::MarqueeEffectOneTime;

namespace {

// Gives each test a fresh device; InStrip builds the canvas, strip and text that the two marquee
// tests share.
class TextComponentsTest : public zuvotest::DeviceTest {
 protected:
  // A strip of `width` under a canvas, holding a text.
  template <class T>
  T* InStrip(float width, GameObject** text = nullptr) {
    GameObject* canvas = GameObject::Create(u"Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    GameObject* strip = GameObject::Create(u"条", canvas);
    strip->AddComponent<RectTransform>()->SetSizeDelta({width, 100});
    GameObject* t = GameObject::Create(u"字", strip);
    t->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
    auto* label = t->AddComponent<Text>();
    label->fontSize = 60;
    label->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    if (text) *text = t;
    // The component under test goes on last, when the label and both rects it may look for are
    // already there.
    return t->AddComponent<T>();
  }
};

// In these cases each side gets half of the difference, rounded up. 3 against 6 characters gives 2
// spaces a side, so the padded text ends up one longer than the other; 4 against 6 gives 1 a side
// and an equal length.
TEST_F(TextComponentsTest, FillFullPadsTheShorterWithIdeographicSpaces) {
  auto [a, b] = MarqueeEffectOneTime::FillFull(u"床前明", u"月光照地上霜");
  EXPECT_EQ(a, u"\u3000\u3000床前明\u3000\u3000");
  EXPECT_EQ(b, u"月光照地上霜");
  auto [c, d] = MarqueeEffectOneTime::FillFull(u"一二三四五六", u"举头望月");
  EXPECT_EQ(c, u"一二三四五六");
  EXPECT_EQ(d, u"\u3000举头望月\u3000");
}

TEST_F(TextComponentsTest, ALoopingMarqueeStartsAtItsWordAndReEnters) {
  GameObject* t = nullptr;
  auto* m = InStrip<zuvo::MarqueeEffect>(800, &t);
  m->SetContent(u"床前明月光", u"明月");
  EXPECT_FLOAT_EQ(t->LocalPosition().x, -185);
  m->speed = {300, 0, 0};
  // The exact place after the wait is left open. The text has to be no further right than 400,
  // half the strip's width of 800, and must not have reached its end point.
  StepSeconds(0.2);
  EXPECT_LE(t->LocalPosition().x, 400) << "re-entered from the right edge";
  EXPECT_GT(t->LocalPosition().x, m->_moveEndPoint);
}

TEST_F(TextComponentsTest, AOnePassSlideStopsAtItsEndAndShrinksNoFurtherThanTen) {
  GameObject* t = nullptr;
  auto* m = InStrip<MarqueeEffectOneTime>(600, &t);
  m->CalculateWidth(u"小鸟", true);
  // The limit of 200 frames turns a slide that never stops into a failed check instead of a
  // hanging test.
  for (int i = 0; i < 200 && m->_isRunning; ++i) Step();
  EXPECT_FALSE(m->_isRunning);
  EXPECT_FLOAT_EQ(t->GetComponent<RectTransform>()->AnchoredPosition().x, 0);
  // Points t at the text of a second strip. At 5 units it is narrower than a single character at
  // size 10, so shrinking stops at the minimum and the misfit is logged.
  auto* wide = InStrip<MarqueeEffectOneTime>(5, &t);
  wide->CalculateWidth(u"一句怎么也放不进去的很长很长的话", true);
  EXPECT_GE(t->GetComponent<Text>()->fontSize, MarqueeEffectOneTime::kMinFontSize);
  EXPECT_TRUE(Logged("[MarqueeEffectOneTime] the sentence does not fit"));
}

TEST_F(TextComponentsTest, TheTrainFollowsAndGoesWithItsHead) {
  GameObject* train = GameObject::Create(u"句子");
  // Kept inactive while the children and the parent component are added, so the whole sentence is
  // in place when it wakes. The checks right after activation run without a frame in between, so
  // the followers must be set up during activation.
  train->SetActive(false);
  GameObject* head = GameObject::Create(u"头", train);
  GameObject* second = GameObject::Create(u"二", train);
  GameObject::Create(u"三", train);
  train->AddComponent<zuvo::GameZuCiOnEverySentenceParent>();
  train->SetActive(true);
  EXPECT_EQ(head->GetComponent<zuvo::GameZuCiOnEverySentenceChild>(), nullptr);
  ASSERT_NE(second->GetComponent<zuvo::GameZuCiOnEverySentenceChild>(), nullptr);
  // Ten seconds let the follower settle at its fixed distance of 0.625 to the right of the head.
  StepSeconds(10);
  EXPECT_NEAR(second->Position().x - head->Position().x, 0.625f, 1e-3);
  Destroy(head);
  // Losing the head switches the train off but does not destroy it, so it can still be asked for
  // its state.
  Step(2);
  EXPECT_FALSE(train->ActiveSelf());
}

TEST_F(TextComponentsTest, VerticalTextReadsInColumnsFromTheRight) {
  GameObject* g = GameObject::Create(u"竖排");
  auto* rect = g->AddComponent<RectTransform>();
  rect->SetSizeDelta({400, 400});
  auto* text = g->AddComponent<zuvo::TextVertical>();
  text->fontSize = 50;
  text->SetText(u"床前\n明月");
  TextLayoutResult r = text->LayoutInRect();
  // Measures the middle of the drawn glyph where there is a bitmap, otherwise half the advance and
  // half the font size of 50. A missing character gives -1, -1, which matches none of the expected
  // places. The layout is captured by reference, so the call after the second layout reads the new
  // positions.
  auto centre = [&](char32_t ch) {
    for (const auto& gl : r.glyphs)
      if (gl.ch == ch) {
        float cx = gl.glyph && gl.glyph->width ? gl.x + gl.glyph->left + gl.glyph->width * 0.5f
                                               : gl.x + gl.advance * 0.5f;
        float cy = gl.glyph && gl.glyph->width
                       ? gl.baseline - gl.glyph->top + gl.glyph->height * 0.5f
                       : gl.baseline - 25;
        return Vec2{cx, cy};
      }
    return Vec2{-1, -1};
  };
  // Columns 50 apart from x 375, characters 50 apart from y 25 (top left, y down).
  EXPECT_NEAR(centre(U'床').x, 375, 0.5);
  EXPECT_NEAR(centre(U'床').y, 25, 0.5);
  EXPECT_NEAR(centre(U'前').x, 375, 0.5);
  EXPECT_NEAR(centre(U'前').y, 75, 0.5);
  EXPECT_NEAR(centre(U'明').x, 325, 0.5);
  EXPECT_NEAR(centre(U'明').y, 25, 0.5);
  EXPECT_NEAR(centre(U'月').y, 75, 0.5);
  text->isVertical = false;
  r = text->LayoutInRect();
  EXPECT_LT(centre(U'床').x, centre(U'前').x) << "horizontal again";
}

}  // namespace
