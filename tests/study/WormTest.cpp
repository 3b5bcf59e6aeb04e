// The caterpillar "04毛毛虫" made by the road's loader on its carrier scene: the set-up and the
// first ring (你: 单人旁, 你他们休 in two colours fanning out to 270; 天: one card, no fan-out),
// the fan-out targets, the nearest-card hint, eating (name, size, scale, the countdown ring
// filling at the first, the notice after the last), the distractor's press, the unfed release, the
// countdown and a pick in it, the fire trail's one turn, and the mends: the cocoon keeps its
// picture after the first ring show; no second countdown after the end, and a pick and release in
// one frame leave one; no radical clip waits 0 s, logged. Uninstall: unregistered, twice,
// mid-countdown. A family of 20: the first 12 on the ring, 6 and 6, fanning out to 330.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "services/CardTurnOver.h"
#include "study/05Worm/FlowLineGameWorm.h"
#include "study/05Worm/FlowLineGameWormMono.h"
#include "study/05Worm/GameWormParts.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

class WormTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    // The field's cards stand on random fix points: the same ones every run.
    engine::Random::Seed(1);
  }
  void TearDown() override {
    FlowLineGameWorm::Uninstall();
    StudyTest::TearDown();
  }
  // A radical table of the test's own, read in place of the pack's.
  void Table(const std::string& text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->SetBytes(text);
    engine.Assets().Adopt<engine::TextAsset>("Table/偏旁：汉字集合", asset, {});
  }
  // The game for `word`, made as the brick makes it, after its first frames.
  FlowLineGameWormMono* Open(const std::u16string& word) {
    SetPref(u"当前字", word);
    // The carrier scene: the road without a lesson, whose links would sweep the game away.
    if (!Load(u"测试场景-毛毛虫")) return nullptr;
    Driver().LoadGameWorm({3, 1, 0});
    Step(2);
    return FlowLineGameWorm::Instance().myMono.Get();
  }
  static engine::GameObject* Card(FlowLineGameWormMono& g, std::u16string_view name) {
    engine::GameObject* body = g.headBodyFollowingParent.Get();
    return body ? body->Find(name) : nullptr;
  }
  static float Fill(FlowLineGameWormMono& g) { return g.head->fillImg->fillAmount; }
  void Drop(FlowLineGameWormMono& g) { g.head->OnDropMe(); }
  void Pick(FlowLineGameWormMono& g) { g.head->OnPickMe(); }
};

TEST_F(WormTest, FanOutTargetsAndTitle) {
  const std::pair<int, int> rows[] = {{0, 0}, {1, 0}, {2, 180}, {4, 270}, {12, 330}};
  for (auto [n, target] : rows) EXPECT_EQ(FlowLineGameWormMono::FanTarget(n), target) << n;
  EXPECT_EQ(FlowLineGameWormMono::TitleOf(u"之二：作茧自缚"), u"“毛毛虫的一生”之二：作茧自缚");
  EXPECT_EQ(FlowLineGameWormOnCard::CharacterOf(u"很混淆"), u"很");
}

struct WormRingRow {
  std::u16string word, radical, ring;
  int fan;
  // A family of 20 (the first 12 on the ring, 6 and 6 in the two colours), else the pack's.
  bool twenty = false;
};

// 你 and 19 characters from 一 on.
std::u16string WormTwenty() {
  std::u16string family = u"你";
  for (char16_t c = 0x4E00; family.size() < 20; ++c) family.push_back(c);
  return family;
}

// One row a test: each opens the game on a fresh engine.
class WormRingTest : public WormTest, public ::testing::WithParamInterface<WormRingRow> {};

INSTANTIATE_TEST_SUITE_P(Rows, WormRingTest,
                         ::testing::Values(WormRingRow{u"你", u"单人旁", u"你他们休", 270},
                                           WormRingRow{u"天", u"", u"天", 0},
                                           WormRingRow{u"你", u"单人旁", u"", 330, true}));

TEST_P(WormRingTest, SetUpAndTheFirstRing) {
  {
    WormRingRow row = GetParam();
    if (row.twenty) {
      Table("1-1：单人旁：" + engine::ToUtf8(WormTwenty()) + "\n1-2：双人旁：很往\n");
      row.ring = WormTwenty().substr(0, 12);
    }
    FlowLineGameWormMono* g = Open(row.word);
    ASSERT_TRUE(g);
    StepSeconds(2);
    EXPECT_EQ(g->cocoon->Name(), row.radical);
    EXPECT_EQ(g->_allPianpang.substr(0, 12), row.ring);
    engine::GameObject* ring = g->LastRing();
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->Name(), u"第1圈");
    ASSERT_EQ(ring->ChildCount(), row.ring.size());
    auto* layout = ring->GetComponent<RadialLayout>();
    EXPECT_EQ(layout->MinAngle, static_cast<float>(row.fan));
    const size_t half = (row.ring.size() + 1) / 2;
    for (size_t i = 0; i < ring->ChildCount(); ++i) {
      engine::GameObject* c = ring->Child(i);
      EXPECT_EQ(c->Name(), row.ring.substr(i, 1));
      EXPECT_FALSE(std::isnan(c->LocalPosition().x));
      auto* image = c->GetComponent<engine::Image>();
      EXPECT_EQ(image->color, g->rainbows[i < half ? 0 : 1]);
      EXPECT_EQ(c->GetComponent<engine::RectTransform>()->SizeDelta(), engine::Vec2(80, 80));
    }
    // The field: the family bar the current character, six at most.
    EXPECT_EQ(g->_allCards.size(), std::min<size_t>(g->_allPianpang.size() - 1, 6));
    // Mended: the first ring show takes a copy, the cocoon keeps its picture.
    ASSERT_GT(g->cocoon->ChildCount(), 0u);
    EXPECT_TRUE(g->cocoon->Child(0)->GetComponent<engine::Image>());
  }
}

TEST_F(WormTest, TheNearestCardWithinFiveUnitsTurnsTheHeadsCard) {
  FlowLineGameWormMono* g = Open(u"你");
  ASSERT_TRUE(g);
  StepSeconds(1);
  CardTurnOver* face = g->head->WordCard();
  engine::Ref<engine::GameObject> card(Card(*g, u"他"));
  ASSERT_TRUE(face && card);
  auto text = [](engine::Image* side) {
    engine::Text* t =
        side ? side->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text : u"(none)";
  };
  // Far from every card: the face shown wonders, nothing is remembered.
  g->head->gameObject()->SetPosition(card->Position() + engine::Vec3(40, 0, 0));
  Step(1);
  EXPECT_EQ(text(face->GetActiveCard()), u"◕.◕");
  EXPECT_FALSE(g->_lastNearestCard);
  // Within 5 units of 他 (clear of its collider): its name goes on the hidden face, which turns in.
  engine::Image* hidden = face->GetInactiveCard();
  g->head->gameObject()->SetPosition(card->Position() + engine::Vec3(0, 2.5, 0));
  Step(1);
  EXPECT_EQ(g->_lastNearestCard.Get(), card.Get());
  EXPECT_EQ(text(hidden), u"他");
  StepSeconds(0.5);
  EXPECT_EQ(face->GetActiveCard(), hidden) << "turned once, and stays while 他 stays nearest";
  EXPECT_FALSE(Logged("吃掉[他]")) << "near is not eaten";
}

TEST_F(WormTest, EatingTheDistractorAndTheUnfedRelease) {
  FlowLineGameWormMono* g = Open(u"你");
  ASSERT_TRUE(g);
  StepSeconds(1);
  Pick(*g);
  Drop(*g);
  EXPECT_TRUE(Logged("松手，还没吃到字卡"));
  EXPECT_TRUE(g->head->circleTip->ActiveSelf());
  EXPECT_FALSE(g->Counting());
  // A distractor is not a target: the head passes it by; its press shakes the head.
  std::vector<engine::GameObject*> distractors;
  for (size_t i = 0; i < g->headBodyFollowingParent->ChildCount(); ++i)
    if (g->headBodyFollowingParent->Child(i)->Name().ends_with(u"混淆"))
      distractors.push_back(g->headBodyFollowingParent->Child(i));
  ASSERT_EQ(distractors.size(), 2u);
  distractors[0]->GetComponent<FlowLineGameWormOnCard>()->OnMouseDown();
  EXPECT_TRUE(Logged("点击[" + engine::ToUtf8(distractors[0]->Name()) + "]"));
  const std::u16string targets = u"他们休";
  for (size_t i = 0; i < targets.size(); ++i) {
    engine::GameObject* card = Card(*g, targets.substr(i, 1));
    ASSERT_TRUE(card);
    g->EatCard(card);
    EXPECT_EQ(g->head->gameObject()->Name(), u"你" + targets.substr(0, i + 1));
    EXPECT_EQ(card->GetComponent<engine::RectTransform>()->SizeDelta(), engine::Vec2(150, 200));
    EXPECT_EQ(card->GetComponentInChildren<engine::Text>()->gameObject()->LocalScale().x, 0.77f);
    EXPECT_EQ(card->SiblingIndex(), 0);
    if (i == 0) {
      StepSeconds(0.6);
      EXPECT_NEAR(Fill(*g), 1, 1e-4);
    }
  }
  EXPECT_EQ(g->head->bodyParts.size(), 3u);
  EXPECT_EQ(g->endTip->text, u"字卡吃完啦~");
  EXPECT_EQ(g->head->HistoryKept(), 21u);
  StepSeconds(1);
  EXPECT_LE(g->head->_positionsHistory.size(), 21u);
}

TEST_F(WormTest, CountdownPickAndTheMends) {
  FlowLineGameWormMono* g = Open(u"你");
  ASSERT_TRUE(g);
  StepSeconds(1);
  g->EatCard(Card(*g, u"他"));
  const float d = g->fireTrailParticle->circleTime;
  Drop(*g);
  Step(2);
  EXPECT_TRUE(g->Counting());
  EXPECT_TRUE(g->fireTrailParticle->isMoving);
  StepSeconds(d / 2);
  EXPECT_LT(Fill(*g), 0.6f);
  Pick(*g);
  Step();
  EXPECT_TRUE(Logged("重新倒计时"));
  EXPECT_NEAR(Fill(*g), 1, 1e-4);
  EXPECT_FALSE(g->fireTrailParticle->isMoving);
  // A pick and a release in one frame leave one countdown.
  Drop(*g);
  Pick(*g);
  Drop(*g);
  Step(2);
  EXPECT_EQ(CountLogged("松手了，进入倒计时"), 2);
  StepSeconds(d + 0.2);
  EXPECT_EQ(CountLogged("3f倒计时结束"), 1);
  EXPECT_NEAR(g->fireTrailParticle->_radius, 1.27f, 1e-6);
  // After the end a release starts nothing.
  g->StartCountdown();
  EXPECT_TRUE(Logged("倒计时已结束，不再开始"));
  StepSeconds(3);
  EXPECT_TRUE(g->cocoon->ActiveSelf());
  EXPECT_EQ(g->cocoon->Name(), u"单人旁");
  // Uninstalled mid-game, then again: nothing left, nothing thrown.
  FlowLineGameWorm::Uninstall();
  FlowLineGameWorm::Uninstall();
  Step();
  EXPECT_FALSE(FlowLineGameWorm::HasInstance());
}

TEST_F(WormTest, NoRadicalVoiceWaitsNothingLogged) {
  Table("1-1：无声旁：你他\n");
  FlowLineGameWormMono* g = Open(u"你");
  ASSERT_TRUE(g);
  g->EatCard(Card(*g, u"他"));
  Drop(*g);
  StepSeconds(g->fireTrailParticle->circleTime + 0.2);
  EXPECT_TRUE(Logged("没有偏旁配音[无声旁]，不等"));
  // No clip: the half second and the head is gone.
  StepSeconds(0.6);
  EXPECT_FALSE(g->head->gameObject()->ActiveSelf());
}

TEST_F(WormTest, UninstallMidCountdownStopsIt) {
  FlowLineGameWormMono* g = Open(u"你");
  ASSERT_TRUE(g);
  engine::Ref<engine::GameObject> root(g->gameObject());
  g->EatCard(Card(*g, u"他"));
  Drop(*g);
  Step(3);
  Driver().UninstallAllGame();
  StepSeconds(4);
  EXPECT_FALSE(root);
  EXPECT_FALSE(Logged("3f倒计时结束"));
}

}  // namespace
