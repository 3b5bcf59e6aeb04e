// The poem boss level on its scene 大关卡: linking by one stroke through the plate's cookies
// (any cookie of a repeated character, wrong order, an early release), the plate's places, the
// rows' spacing, the line clips counted by segments, closing with and without the scroll, the
// scroll's typing and overflow, the line's pull-back and path points, the fly-in notes,
// OnLeavePage once, an unknown poem and a missing pointer asset.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "data/DataGameBoss.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "study/07FeiHuaLing/BossRegistration.h"
#include "study/07FeiHuaLing/GameBoss.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

class GameBossTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterGameBoss();
    // The plate's shuffle: the same order every run.
    engine::Random::Seed(1);
  }
  void TearDown() override {
    GameBoss::Uninstall();
    StudyTest::TearDown();
  }
  GameBoss* Start(std::u16string_view title) {
    HPrefs::Me().SetCurrentPoetryTitle_Click(title);
    Load(u"大关卡");
    Step(2);
    return GameBoss::Instance();
  }
  static engine::Vec2 ScreenOf(engine::GameObject* g) {
    const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(g->Position());
    return {at.x, at.y};
  }
  // The plate's cookies showing `ch`, in plate order.
  static std::vector<engine::GameObject*> Cookies(GameBoss* boss, char16_t ch) {
    std::vector<engine::GameObject*> out;
    for (auto& c : boss->cookieWord)
      if (c && c->Name() == std::u16string(1, ch)) out.push_back(c.Get());
    return out;
  }
  // One stroke: down on the first cookie, through the others (a few moves each), up unless
  // `release` is false.
  void Stroke(const std::vector<engine::GameObject*>& through, bool release = true) {
    ASSERT_FALSE(through.empty());
    engine::Vec2 at = ScreenOf(through.front());
    engine::Input::Inject(engine::InputEvent::Down(at));
    Step();
    for (size_t i = 1; i < through.size(); ++i) {
      const engine::Vec2 to = ScreenOf(through[i]);
      for (int k = 1; k <= 4; ++k) {
        engine::Input::Inject(engine::InputEvent::Move(
            {at.x + (to.x - at.x) * k / 4.f, at.y + (to.y - at.y) * k / 4.f}));
        Step();
      }
      at = to;
    }
    if (release) {
      engine::Input::Inject(engine::InputEvent::Up(at));
      Step();
    }
  }
  // The stroke through the current line in reading order (the start cookie first).
  void LinkLine(GameBoss* boss) {
    const std::u16string line = boss->CurrentLine();
    std::vector<engine::GameObject*> through;
    for (char16_t ch : line) {
      for (engine::GameObject* c : Cookies(boss, ch))
        if (std::find(through.begin(), through.end(), c) == through.end()) {
          through.push_back(c);
          break;
        }
    }
    // The start is the first cookie of the first character; any other place takes any copy.
    Stroke(through);
  }
  int Leaves() const { return CountLogged("[GameBoss] OnLeavePage"); }
};

TEST(GameBossRules, SpacingAndPlaces) {
  struct Row {
    int lines;
    bool pad, wide;
    float spacing;
  };
  const Row rows[] = {{6, false, false, 140}, {6, true, false, 140},  {7, true, false, 140},
                      {7, false, true, 120},  {7, false, false, 130}, {8, true, false, 130},
                      {8, false, true, 111},  {8, false, false, 118}, {5, false, false, 170},
                      {9, true, false, 170}};
  for (const Row& r : rows)
    EXPECT_EQ(GameBoss::Spacing(r.lines, r.pad, r.wide), r.spacing) << r.lines;
  struct Place {
    int i, n;
    float x, y;
  };
  const Place places[] = {{0, 2, 0, 280}, {1, 2, 0, -280}, {0, 4, 0, 280},
                          {1, 4, 280, 0}, {2, 4, 0, -280}, {3, 4, -280, 0}};
  for (const Place& p : places) {
    const engine::Vec3 at = GameBoss::CookiePlace(p.i, p.n);
    EXPECT_NEAR(at.x, p.x, 1e-3) << p.i << "/" << p.n;
    EXPECT_NEAR(at.y, p.y, 1e-3) << p.i << "/" << p.n;
  }
}

TEST(GameBossRules, PullBackAndPath) {
  const engine::Vec3 c{0, 0, 0};
  struct Row {
    engine::Vec3 from, to, want;
  };
  const Row rows[] = {{{0, 0, 0}, {5, 0, 0}, {3, 0, 0}},   // a point 5 out comes back to the rim
                      {{1, 1, 0}, {1, 1, 0}, {0, 0, 0}},   // a degenerate segment: the origin
                      {{-5, 3, 0}, {5, 3, 0}, {0, 3, 0}},  // touching: the one root
                      {{-5, 4, 0}, {5, 4, 0}, {0, 0, 0}},  // missing the circle: the origin
                      {{0, 0, 0}, {0, -6, 0}, {0, -3, 0}}};
  for (const Row& r : rows) {
    const engine::Vec3 p = LineControl::CalcNewPointPos(c, 3, r.from, r.to);
    EXPECT_NEAR(p.x, r.want.x, 1e-4) << r.to.x << "," << r.to.y;
    EXPECT_NEAR(p.y, r.want.y, 1e-4) << r.to.x << "," << r.to.y;
  }
  // Within 1e-7 of touching counts as touching: a line at height 3 nudged by far less.
  const engine::Vec3 t =
      LineControl::CalcNewPointPos(c, 3, {-5, 3.00000001f, 0}, {5, 3.00000001f, 0});
  EXPECT_NEAR(t.x, 0, 1e-3);
  // The path: one control point beyond each end; a closed path wraps them; the ends are hit.
  const std::vector<engine::Vec3> open = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
  const auto pts = LineControl::PathControlPointGenerator(open);
  ASSERT_EQ(pts.size(), 5u);
  EXPECT_EQ(pts[0], (engine::Vec3{-1, 0, 0}));
  EXPECT_EQ(pts[4], (engine::Vec3{3, 2, 0}));
  EXPECT_EQ(LineControl::Interp(pts, 0), open[0]);
  EXPECT_EQ(LineControl::Interp(pts, 1), open[2]);
  const auto loop = LineControl::PathControlPointGenerator({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}});
  EXPECT_EQ(loop[0], loop[2]);
  EXPECT_EQ(loop[4], loop[2]);
}

TEST_F(GameBossTest, YongE_RepeatedCharacterEveryPlaceAndNoScroll) {
  GameBoss* boss = Start(u"咏鹅");
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->_allLines.size(), 4u);
  EXPECT_EQ(boss->grid.size(), 18u);
  auto es = Cookies(boss, u'鹅');
  ASSERT_EQ(es.size(), 3u);
  // Two and three cookies round the plate: the start is the first 鹅 in plate order; the other
  // two in either order.
  Stroke({es[0], es[2], es[1]});
  EXPECT_TRUE(boss->isThisLevelOver);
  EXPECT_TRUE(Logged("一行连完[鹅鹅鹅]"));
  StepSeconds(1.5);
  EXPECT_EQ(boss->currentSentence, 1);
  EXPECT_EQ(boss->grid.size(), 15u);
  // Line 1 comes after the three segments of line 0: clip 04.
  engine::AudioSource* narration = HZuvo::Me().GetPlayerSubtitle();
  ASSERT_TRUE(narration && narration->Clip());
  EXPECT_EQ(narration->Clip(),
            engine.Assets().Load<engine::AudioClip>(std::string_view("音频/咏鹅/04")));
  for (int line = 1; line < 4; ++line) {
    LinkLine(boss);
    StepSeconds(3);
  }
  EXPECT_TRUE(Logged("有诗句位置，直接结束")) << "咏鹅 has line marks: no scroll";
  EXPECT_FALSE(boss->gameObject()->Find(u"Scroll")->ActiveSelf());
  EXPECT_EQ(Leaves(), 1);
}

TEST_F(GameBossTest, OutOfOrderNothingAndAnEarlyReleaseLeavesTheLineOpen) {
  GameBoss* boss = Start(u"忆江南");
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->CurrentLine(), u"江南好");
  auto jiang = Cookies(boss, u'江'), nan = Cookies(boss, u'南'), hao = Cookies(boss, u'好');
  ASSERT_TRUE(!jiang.empty() && !nan.empty() && !hao.empty());
  EXPECT_TRUE(jiang[0]->Child(0)->ActiveSelf()) << "the start is marked";
  EXPECT_TRUE(boss->Pointer() && boss->Pointer()->ActiveSelf());
  // 好 first, and 江 → 好: nothing links.
  Stroke({hao[0]});
  Stroke({jiang[0], hao[0]});
  EXPECT_EQ(boss->LocalLevel, 1);
  // 江 → 南 and a release: the line stays open; the next touch goes on with 好.
  Stroke({jiang[0], nan[0]});
  EXPECT_EQ(boss->LocalLevel, 2);
  EXPECT_FALSE(boss->isThisLevelOver);
  Stroke({hao[0]});
  EXPECT_EQ(boss->LocalLevel, 3);
  EXPECT_TRUE(boss->isThisLevelOver);
}

TEST_F(GameBossTest, LineFollowsTheFingerHeldAtTheRim) {
  GameBoss* boss = Start(u"忆江南");
  ASSERT_TRUE(boss);
  auto jiang = Cookies(boss, u'江');
  engine::GameObject* lineObj = boss->_LineObj();
  ASSERT_TRUE(lineObj);
  auto* control = lineObj->GetComponent<LineControl>();
  auto* renderer = lineObj->GetComponent<engine::LineRenderer>();
  EXPECT_FALSE(renderer->Enabled());
  Stroke({jiang[0]}, false);
  EXPECT_TRUE(renderer->Enabled()) << "the first touch in the plate shows the line";
  EXPECT_FALSE(boss->Pointer()->ActiveSelf());
  // Far outside the plate: the moving end is held 3 units from its centre.
  const engine::Vec3 c = boss->PlateCentre();
  const engine::Vec3 far = engine::Camera::Main()->WorldToScreenPoint({c.x, c.y - 5.5f, 0});
  engine::Input::Inject(engine::InputEvent::Move({far.x, far.y}));
  Step();
  const engine::Vec3 end = control->TargetPosList.back();
  EXPECT_NEAR(std::hypot(end.x - c.x, end.y - c.y), 3, 1e-2);
  engine::Input::Inject(engine::InputEvent::Up({far.x, far.y}));
  Step();
}

TEST_F(GameBossTest, YiJiangNan_FlyInNotesScrollTypedAndLeaveOnce) {
  GameBoss* boss = Start(u"忆江南");
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->_allLines.size(), 5u);
  for (int line = 0; line < 5; ++line) {
    LinkLine(boss);
    StepSeconds(3);
  }
  // The fly-in: the notes from the last index down (m − 1 − i).
  EXPECT_TRUE(Logged("飞入[江南好] 音[2 1 0]"));
  EXPECT_TRUE(Logged("飞入[日出江花红胜火] 音[6 5 4 3 2 1 0]"));
  EXPECT_TRUE(Logged("盘子消散"));
  StepSeconds(2.2);
  engine::GameObject* scroll = boss->gameObject()->Find(u"Scroll");
  ASSERT_TRUE(scroll && scroll->ActiveSelf());
  auto* control = scroll->GetComponent<GameBossScrollControl>();
  StepSeconds(2.5);
  engine::Text* label = control->Label();
  ASSERT_TRUE(label);
  EXPECT_FALSE(label->text.empty()) << "typing";
  const std::u16string idea = HZuvo::Me().GetPoetryThoughtText(u"忆江南");
  EXPECT_NE(idea, label->text) << "typed over the narration, not at once";
  engine::Ref<engine::Text> typed(label);
  for (int i = 0; i < 200 && !Logged("打字完成"); ++i) StepSeconds(0.1);
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->text, u"这首词写了江南春天美丽的景色，\n表达了诗人对江南的怀念。");
  EXPECT_EQ(Leaves(), 1);
  // The carrier takes the page away, then the child goes home.
  StepSeconds(3);
  EXPECT_FALSE(GameBoss::Instance());
  EXPECT_TRUE(Logged("大关卡结束，回首页"));
  EXPECT_EQ(Leaves(), 1);
}

TEST_F(GameBossTest, ScrollBreaksOverflowAndEmptyIdea) {
  GameBoss* boss = Start(u"忆江南");
  ASSERT_TRUE(boss);
  auto* control = boss->gameObject()->Find(u"Scroll")->GetComponent<GameBossScrollControl>();
  ASSERT_TRUE(control);
  EXPECT_EQ(control->Broken(u"春眠，不觉晓。"), u"春眠，\n不觉晓。");
  EXPECT_EQ(control->Broken(u"无标点"), u"无标点");
  // Fourteen parts (thirteen marks, 26 characters of text, 13 in the parts): overflow at their
  // share of the narration plus 0.5 s; thirteen parts never.
  std::u16string fourteen;
  for (int i = 0; i < 13; ++i) fourteen += u"字，";
  ASSERT_EQ(control->Parts(fourteen).size(), 14u);
  EXPECT_NEAR(control->OverflowAt(fourteen, 26), 26.f / 26 * 13 + 0.5f, 1e-4);
  EXPECT_LT(control->OverflowAt(fourteen.substr(0, 24), 26), 0);
  // No idea text: the finish runs at once.
  int finished = 0;
  boss->gameObject()->Find(u"Scroll")->SetActive(true);
  control->Init(u"没有这首", [&finished] { ++finished; });
  StepSeconds(2.1);
  EXPECT_EQ(finished, 1);
}

TEST_F(GameBossTest, BackLeavesOnceAndGoesHome) {
  GameBoss* boss = Start(u"忆江南");
  ASSERT_TRUE(boss);
  boss->btnBack->Press();
  Step(2);
  EXPECT_EQ(Leaves(), 1);
  EXPECT_FALSE(GameBoss::Instance());
  GameBoss::Uninstall();
  EXPECT_EQ(Leaves(), 1);
  EXPECT_TRUE(Logged("大关卡结束，回首页"));
}

TEST_F(GameBossTest, UnknownTitleNoPlate) {
  GameBoss* boss = Start(u"没有的诗");
  EXPECT_TRUE(Logged("大关卡没有这首诗：没有的诗"));
  EXPECT_EQ(Leaves(), 1);
  if (boss) EXPECT_TRUE(boss->cookieWord.empty());
}

TEST_F(GameBossTest, PointerFramesWithoutSpritesNoPointerLogged) {
  engine.Assets().Adopt<DataGameBoss>("SO/Data/大关卡游戏", std::make_shared<DataGameBoss>(), "");
  GameBoss* boss = Start(u"忆江南");
  ASSERT_TRUE(boss);
  EXPECT_EQ(CountLogged("大关卡游戏的指示图缺失"), 1);
  EXPECT_FALSE(boss->Pointer());
  LinkLine(boss);
  EXPECT_TRUE(boss->isThisLevelOver) << "the level goes on";
}

TEST_F(GameBossTest, DormantPartsByName) {
  GameBoss* boss = Start(u"忆江南");
  ASSERT_TRUE(boss);
  EXPECT_FALSE(boss->_ienumeratorTipToPlay.IsRunning());
  boss->FillPanelSquareContent();  // every empty cell named by a character gets a copy
  Step();
  EXPECT_GT(boss->Panel_Square->Find(u"行(Clone)")->Child(0)->ChildCount(), 0u);
}

}  // namespace
