// The effect, sound and layout components.
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenManager.h"
#include "services/AudioVisualEffect.h"
#include "services/AudioVisualEffectOnEveryChild.h"
#include "services/AutoFit.h"
#include "services/CreateBGEffect.h"
#include "services/PlaySequenceFrame.h"
#include "services/PlaySound.h"
#include "services/StarLightupController.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;

namespace {

// Points the asset root at the shared fixtures, from which the tests load their small sprites by
// name. Components that read their settings on waking are added to an inactive object, filled in,
// and then activated.
class EffectComponentsTest : public zuvotest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/shared");
  }
};

TEST_F(EffectComponentsTest, AutoFitScalesByTheDeviceAspect) {
  struct Row {
    const char* name;
    int width, height;
    float scale;
  };
  // The factor falls as the screen gets wider. At 1.8 it is 0.9, so a y of 200 becomes 180 and a
  // height of 100 becomes 90.
  const Row rows[] = {
      {"pad 1.5", 1500, 1000, 1}, {"phone 1.8", 1800, 1000, 0.9f}, {"wide 2.1", 2100, 1000, 0.8f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Relaunch();  // the facade reads the screen's scale once
    Screen::SetSize(row.width, row.height);
    GameObject* g = GameObject::Create(u"按钮");
    // Inactive while it is built, so the component does not wake before its flags and the
    // rectangle are set.
    g->SetActive(false);
    auto* rect = g->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({100, 200});
    rect->SetSizeDelta({300, 100});
    auto* fit = g->AddComponent<zuvo::AutoFit>();
    fit->wholeScale = fit->localPosY = fit->sizeDeltaY = true;
    g->SetActive(true);
    EXPECT_NEAR(g->LocalScale().x, row.scale, 1e-5);
    EXPECT_NEAR(rect->AnchoredPosition().y, 200 * row.scale, 1e-3);
    EXPECT_NEAR(rect->SizeDelta().y, 100 * row.scale, 1e-3);
  }
  // Best fit without a text stops before the custom places.
  Relaunch();
  Screen::SetSize(1500, 1000);
  GameObject* g = GameObject::Create(u"没有字");
  g->SetActive(false);
  auto* rect = g->AddComponent<RectTransform>();
  rect->SetAnchoredPosition({100, 200});
  auto* fit = g->AddComponent<zuvo::AutoFit>();
  // Both options are on, but the object has no text to fit, so the x of 555 is not applied and 100
  // stays.
  fit->bestFitMinSize = fit->customAnchorPosX = true;
  fit->iPadx = 555;
  g->SetActive(true);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 100);
}

TEST_F(EffectComponentsTest, SequenceFramesCycleFromOneWhileOpen) {
  GameObject* g = GameObject::Create(u"闪光");
  g->SetActive(false);
  auto* renderer = g->AddComponent<SpriteRenderer>();
  renderer->sprite = engine.Assets().Load<Sprite>("帧-闪");
  ASSERT_TRUE(renderer->sprite);
  auto* seq = g->AddComponent<zuvo::PlaySequenceFrame>();
  g->SetActive(true);
  Step();
  ASSERT_EQ(seq->Frames().size(), 3u);
  // Reads the sprite now on the renderer each time, so it follows the changes.
  auto shown = [&] { return renderer->sprite->SpriteName(); };
  StepSeconds(0.35);
  EXPECT_EQ(shown(), "帧-闪") << "closed: nothing changes";
  // Frames start to move once this is set; before it, 0.35 s passed without a change.
  seq->isOpen = true;
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    // One frame is shown for each 0.1 s. Of the three frames two take turns, and the starting
    // sprite does not come back.
    StepSeconds(0.1);
    seen.push_back(shown());
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"序列帧-闪-1", "序列帧-闪-2", "序列帧-闪-1", "序列帧-闪-2"}));

  // The part after the first dash names the sequence, and anything after a second dash is dropped.
  EXPECT_EQ(zuvo::PlaySequenceFrame::FramePrefix(u"图-星-亮"), u"序列帧-星");
  GameObject* lone = GameObject::Create(u"单帧");
  auto* r2 = lone->AddComponent<SpriteRenderer>();
  r2->sprite = engine.Assets().Load<Sprite>("帧-单");
  auto* one = lone->AddComponent<zuvo::PlaySequenceFrame>();
  one->isOpen = true;
  StepSeconds(0.5);
  EXPECT_EQ(one->Frames().size(), 1u);
  EXPECT_EQ(r2->sprite->SpriteName(), "帧-单")
      << "one frame: nothing runs, nothing read past the end";
}

TEST_F(EffectComponentsTest, StarsLightWithTheSpriteOfTheirCount) {
  struct Row {
    const char16_t* name;
    const char* sprite;  // "" : nothing lit
  };
  const Row rows[] = {{u"1", "星-1"}, {u"3", "星-3"}, {u"0", ""}, {u"4", ""}, {u"星星", ""}};
  // The parent's name is the count: "1" takes the first sprite in the list and "3" the third. With
  // three sprites, 0 and 4 are out of range and a word is no number; the star is still activated
  // then, but gets no sprite and a log line is written.
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.name));
    GameObject* box = GameObject::Create(row.name);
    box->SetActive(false);
    auto* c = box->AddComponent<zuvo::StarLightupController>();
    GameObject* star = GameObject::Create(u"星", box);
    star->SetActive(false);
    auto* image = star->AddComponent<Image>();
    // The star and sprite lists are filled before the parent is activated, since the component
    // uses them when it starts.
    c->stars.emplace_back(star);
    for (const char* n : {"星-1", "星-2", "星-3"})
      c->StarSprites.push_back(engine.Assets().Load<Sprite>(n));
    box->SetActive(true);
    Step();
    EXPECT_TRUE(star->ActiveSelf());
    if (*row.sprite) {
      ASSERT_TRUE(image->sprite);
      EXPECT_EQ(image->sprite->SpriteName(), row.sprite);
    } else {
      EXPECT_FALSE(image->sprite);
      EXPECT_TRUE(Logged("[StarLightupController]"));
    }
  }
}

TEST_F(EffectComponentsTest, SoundNamesAreGroupDashItem) {
  // Starting from -1 shows that both numbers were really written by the call.
  int g = -1, i = -1;
  EXPECT_TRUE(zuvo::PlaySound::Parse(u"2-4", g, i));
  EXPECT_EQ(g, 2);
  EXPECT_EQ(i, 4);
  // In turn: no dash, a letter for the group, no item, no group, and a third part.
  for (const char16_t* bad : {u"24", u"a-4", u"2-", u"-4", u"2-4-1"})
    EXPECT_FALSE(zuvo::PlaySound::Parse(bad, g, i));
  auto* p = GameObject::Create(u"按钮")->AddComponent<zuvo::PlaySound>();
  // A name that cannot be parsed is logged, and the call returns normally.
  p->Play(u"点击");
  EXPECT_TRUE(Logged("[PlaySound] \"点击\" is not a sound group and item"));
}

TEST_F(EffectComponentsTest, BarsFollowTheLargestBandWithoutPilingUpTweens) {
  // The samples are static and shared, so values left by earlier use are cleared first.
  zuvo::AudioVisualEffect::samples.fill(0);
  zuvo::AudioVisualEffect::samples[0] = 1;  // band 0: (1 x 1) / 2 x 10 = 5
  zuvo::AudioVisualEffect::MakeFrequencyBands();
  EXPECT_FLOAT_EQ(zuvo::AudioVisualEffect::freBand[0], 5);
  EXPECT_FLOAT_EQ(zuvo::AudioVisualEffect::LargestBand(), 5);
  std::vector<RectTransform*> bars;
  for (int i = 0; i < 30; ++i) {
    GameObject* g = GameObject::Create(u"条");
    bars.push_back(g->AddComponent<RectTransform>());
    auto* bar = g->AddComponent<zuvo::AudioVisualEffectOnEveryChild>();
    bar->startScale = 10;
    bar->scaleMultiplier = 4;
  }
  // Taken once all thirty bars exist. An equal count after a second of frames shows that the bars
  // do not add a tween per frame.
  int before = TweenManager::Current().ActiveCount();
  StepSeconds(1);
  EXPECT_EQ(TweenManager::Current().ActiveCount(), before);
  // Half the largest band times the multiplier, plus the starting height: 5 x 0.5 x 4 + 10 = 20.
  for (auto* r : bars) EXPECT_NEAR(r->SizeDelta().y, 5 * 0.5f * 4 + 10, 1e-3);
}

TEST_F(EffectComponentsTest, TwinklesOnAnEmptyRangeGoToZeroAndLog) {
  GameObject* model = GameObject::Create(u"闪");
  model->SetActive(false);
  GameObject* g = GameObject::Create(u"背景");
  auto* e = g->AddComponent<zuvo::CreateBGEffect>();
  e->prefeb.Reset(model);
  // Equal ends make the x range empty, while y keeps a usable range from 0 to 3.
  e->minX = e->maxX = 4;
  e->minY = 0;
  e->maxY = 3;
  e->_createCount = {3};
  Step(3);
  ASSERT_EQ(g->ChildCount(), 3u);
  // The x falls back to 0 and not to the shared end value 4.
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(g->Child(i)->LocalPosition().x, 0);
  // Each of the three twinkles draws its own x, so there is at least one log line for each.
  EXPECT_GE(CountLogged("结束值必须大于起始值"), 3);
}

}  // namespace
