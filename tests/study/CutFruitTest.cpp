// The fruit-cutting pinyin review in the review scene: the equation, items and prop-fruit pace
// per character, a repeated character played once, the empty list's end, the label's hold (no
// ordinary fruits, flying ones hanging, prop cuts refused), the dial's hand and its end (the
// quiet bursts, every item left shown in turn), the juices by picture, the blade's cut, the
// arrow carrying the dial off, and the mended faults (a character without pinyin skipped, a
// reveal with nothing left refused before it holds the fruits).
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/PositionConstraint.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "study/04CutFruit/CutFruitRegistration.h"
#include "study/04CutFruit/FlowLineCutFruit.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using FruitGame = FlowLineCutFruitMono;
using FruitPiece = FlowLineCutFruitOnEveryFruit;

namespace {

class CutFruitTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    // Registered by name only when the name is still unknown, as this runs before each test and an
    // earlier one in the same process may have done it already.
    if (!engine::ComponentType::Find("PositionConstraint"))
      engine::ComponentType::Register<engine::PositionConstraint>("PositionConstraint");
    if (!engine::ComponentType::Find("TrailRenderer"))
      engine::ComponentType::Register<engine::TrailRenderer>("TrailRenderer");
    RegisterCutFruit();
  }
  void TearDown() override {
    // Ends the link before the base fixture is torn down, since a game left installed would be
    // found as the live one by the next test.
    FlowLineCutFruit::Uninstall();
    StudyTest::TearDown();
  }

  // The review scene with the game on `words` (its first character begun).
  FruitGame* Start(std::u16string_view words) {
    // The lesson plan plays the pinyin link, so the driver makes the game.
    SetPref(u"环节配置",
            u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，"
            u"拼音=True，组词=True，文化百科=True，飞花令=True，小猫游戏=True，小复习=True");
    // The words and the starting link are set before the scene loads, because the game reads them
    // while it opens. The two steps after the load let it begin its first character.
    Dashboard().SetReviewWords(words);
    Facade().SetStartingLinkForStudyScene(EnumGeneral::Mainline_GameCutFruitInReview);
    EXPECT_TRUE(Load(u"03小猫场景"));
    Step(2);
    FruitGame* game = FlowLineCutFruit::LiveGame();
    if (game) gameRef.Reset(game);
    return game;
  }
  engine::Ref<FruitGame> gameRef;

  // The live fruits (ordinary or prop ones) in the air.
  static std::vector<FruitPiece*> Fruits(FruitGame* g, bool props) {
    std::vector<FruitPiece*> out;
    // Fruits are created beside the spawner, so its parent's children are searched. A destroyed
    // fruit stays among them until the frame ends and is left out here. The pointers are good only
    // until the next step; keep a Ref to hold one longer.
    engine::GameObject* layer = g->spawn->gameObject()->Parent();
    for (size_t i = 0; i < layer->ChildCount(); ++i) {
      engine::GameObject* c = layer->Child(i);
      auto* f = c->GetComponent<FruitPiece>();
      if (f && !c->IsDestroyPending() && f->IsProp() == props) out.push_back(f);
    }
    return out;
  }
  // A prop fruit in the air (made now when none flies).
  FruitPiece* Prop(FruitGame* g) {
    std::vector<FruitPiece*> props = Fruits(g, true);
    if (!props.empty()) return props.front();
    FruitPiece* p = g->spawn->CreateSpecial();
    Step();
    return p;
  }
  // The words come in the order they were asked, over the whole test. A test that starts several
  // games looks at the last one or counts on the earlier ones being there.
  std::vector<std::u16string> Asked() const { return LoggedAfter("[FlowLineCutFruitMono] 题目["); }
  std::vector<std::u16string> Revealed() const {
    return LoggedAfter("[FlowLineCutFruitMono] 揭示[");
  }
  bool Reported() const {
    for (const auto& f : Flows())
      if (f == "Mainline_GameCutFruitInReview_Finish") return true;
    return false;
  }
  // Counts messages that contain the text, one per message, since the test began. Tests that care
  // about a stretch of time take the difference of two counts.
  size_t Count(const std::string& part) const {
    size_t n = 0;
    for (const auto& m : messages) n += m.text.find(part) != std::string::npos;
    return n;
  }
};

TEST_F(CutFruitTest, TheTemplateFindsEverythingItUsesAndItsSoundsLoad) {
  FruitGame* g = Start(u"天");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->gameObject()->Name(), u"切水果复习");
  ASSERT_TRUE(g->content && g->bottomBox && g->scorePrefab && g->spawn && g->arrow && g->watch);
  EXPECT_TRUE(g->scorePrefab->GetComponentInChildren<engine::Text>(true));
  // Three juices go with the ordinary pictures and the fourth, index 3, with prop fruits;
  // JuiceIndex returns positions in this list.
  ASSERT_EQ(g->juices.size(), 4u);
  for (auto& j : g->juices) EXPECT_TRUE(j);
  FlowLineCutFruitOnFruitSpawn* s = g->spawn.Get();
  ASSERT_EQ(s->fruitPrefab.size(), 4u);
  std::vector<std::u16string> sprites;
  for (auto& f : s->fruitPrefab) {
    ASSERT_TRUE(f && f->GetComponent<FruitPiece>() && f->GetComponent<engine::Rigidbody2D>());
    EXPECT_TRUE(f->GetComponent<FruitPiece>()->slicing);
    // The fruits must be triggers: the blade cuts by trigger contact, and solid fruits would push
    // each other about.
    EXPECT_TRUE(f->GetComponent<engine::Collider2D>()->isTrigger);
    auto* picture = f->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
    sprites.push_back(engine::ToUtf16(picture->sprite->SpriteName()));
  }
  for (size_t i = 0; i < sprites.size(); ++i)
    sprites[i] = sprites[i].substr(sprites[i].find_last_of(u'/') + 1);
  // The order counts as well as the names: the juice test takes fruitPrefab[2] as the fruit with
  // picture 12.
  EXPECT_EQ(sprites, (std::vector<std::u16string>{u"3", u"7", u"12", u"4"}));
  ASSERT_TRUE(s->specialOne && s->specialOne->GetComponent<FruitPiece>());
  std::vector<std::u16string> points;
  for (auto& p : s->spawnPoints) points.push_back(p ? p->Name() : u"?");
  EXPECT_EQ(points, (std::vector<std::u16string>{u"-3", u"-2", u"-1", u"0", u"1", u"2", u"3"}));
  engine::GameObject* dial = g->watch->Parent();
  EXPECT_TRUE(dial->CompareTag(u"切水果-表盘"));
  EXPECT_TRUE(dial->GetComponent<engine::Collider2D>());
  ASSERT_TRUE(dial->GetComponent<engine::PositionConstraint>());
  // The constraint is present but off, so the dial stays in place until the arrow carries it away
  // at the end.
  EXPECT_FALSE(dial->GetComponent<engine::PositionConstraint>()->constraintActive);
  EXPECT_TRUE(g->arrow->GetComponent<FlowLineCutFruitOnArrow>());
  EXPECT_EQ(g->arrow->GetComponent<engine::Canvas>()->sortingLayerName, "场景动画");
  engine::GameObject* blade = g->gameObject()->Find(u"刀光");
  ASSERT_TRUE(blade);
  EXPECT_TRUE(blade->CompareTag(u"切水果-刀光"));
  auto* b = blade->GetComponent<FlowLineCutFruitOnBlade>();
  ASSERT_TRUE(b && b->trailPrefab && b->trailPrefab->GetComponent<engine::TrailRenderer>());
  EXPECT_FALSE(blade->GetComponent<engine::CircleCollider2D>()->Enabled()) << "off till a press";
  // Group and index pairs of sounds in the shared audio table; a pair that no longer resolves is
  // named in the failure.
  for (auto [group, index] : {std::pair{1, 0}, {1, 1}, {1, 4}, {1, 5}, {11, 12}})
    EXPECT_TRUE(Facade().GetAudioBySO(group, index)) << group << "/" << index;
}

TEST_F(CutFruitTest, EachCharacterSetsItsEquationItemsAndPropPace) {
  struct Case {
    const char16_t* word;
    std::u16string equation;
    std::vector<std::u16string> items;
    float spawnTime;
  } cases[] = {
      {u"一", u" yī = yī ", {u"yī"}, 2.0f},
      {u"人", u" r + én = rén ", {u"r", u"én", u"rén"}, 1.0f},
      {u"花", u" h + u + ā = huā ", {u"h", u"u", u"ā", u"huā"}, 1.0f},
      {u"天", u" t + i + ān = tiān ", {u"t", u"i", u"ān", u"tiān"}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::ToUtf8(c.word));
    FruitGame* g = Start(c.word);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->bottomBox->text, c.equation);
    EXPECT_EQ(g->bottomBox->gameObject()->Name(), c.word);
    EXPECT_EQ(g->_pinyinList, c.items);
    EXPECT_FLOAT_EQ(g->spawnTime, c.spawnTime);
    // Earlier rounds' questions are still in the log, so the last one is compared.
    EXPECT_EQ(Asked().back(), c.word);
    FlowLineCutFruit::Uninstall();
    Step();
  }
  struct Pace {
    size_t items;
    float expected;
  } paces[] = {{1, 2.0f}, {2, 1.5f}, {3, 1.0f}, {4, 1.0f}, {5, 0.7f}};
  // Fewer items mean a longer gap between prop fruits: 2 s for one, 1.5 s for two, 1 s for three
  // or four. At five the function returns its second argument, here 0.7.
  for (const Pace& p : paces) EXPECT_FLOAT_EQ(FruitGame::SpawnTimeFor(p.items, 0.7f), p.expected);
}

TEST_F(CutFruitTest, AOnePartCharactersPropFruitComesEveryTwoSecondsAndRevealsTheCharacter) {
  FruitGame* g = Start(u"一");
  ASSERT_TRUE(g);
  // The count is taken first so that only prop fruits made in the next 4.1 s are measured. At a
  // gap of 2 s that is two.
  const size_t before = Count("道具水果[");
  StepSeconds(4.1);
  EXPECT_EQ(Count("道具水果[") - before, 2u) << "at 2 s and 4 s";
  FruitPiece* p = Prop(g);
  ASSERT_TRUE(p);
  // 一 has a single item, so this one cut is also the last: the label carries the pinyin and the
  // character together, the equation is coloured and the item list is empty.
  p->OnCut();
  std::vector<engine::GameObject*> labels = g->Labels();
  ASSERT_EQ(labels.size(), 1u);
  const std::u16string shown = labels[0]->GetComponent<engine::Text>()->text;
  EXPECT_NE(shown.find(u"yī"), std::u16string::npos);
  EXPECT_NE(shown.find(u"一"), std::u16string::npos) << "the last item shows the character";
  EXPECT_NE(g->bottomBox->text.find(u"<color="), std::u16string::npos);
  EXPECT_TRUE(g->_pinyinList.empty());
}

TEST_F(CutFruitTest, ARepeatedCharacterIsPlayedOnceAndTheDialEndsEachTurn) {
  FruitGame* g = Start(u"人天人");
  ASSERT_TRUE(g);
  engine::Ref<FruitGame> held(g);
  // Nothing is cut here, so each turn runs until the dial's end shows the items by itself. The
  // loop stops at the report, with 3600 steps as its limit.
  for (int i = 0; i < 60 * 60 && !Reported(); ++i) Step();
  EXPECT_EQ(Asked(), (std::vector<std::u16string>{u"人", u"天"}));
  EXPECT_TRUE(Reported());
  // The Ref no longer finds the game, which shows that reporting also removed it.
  EXPECT_FALSE(held) << "uninstalled";
}

TEST_F(CutFruitTest, AnEmptyListEndsAtOnceAndReportsTwoAndAHalfSecondsLater) {
  // The dashboard never hands out an empty list (it falls back to its default characters): the
  // list is emptied as the opening reads it.
  FruitGame* g = Start(u"天");
  ASSERT_TRUE(g);
  g->_remainingWords.clear();
  g->OnBeginNewWord();
  // The end is set within the same call, and the spawner stops with it. What follows is only the
  // wait before the report.
  EXPECT_TRUE(g->isEnd);
  EXPECT_FALSE(g->spawn->Spawning());
  StepSeconds(2.3);
  EXPECT_FALSE(Reported());
  StepSeconds(0.3);
  EXPECT_TRUE(Reported());
  EXPECT_FALSE(FlowLineCutFruit::HasInstance());
}

TEST_F(CutFruitTest, WhileALabelIsUpOrdinaryFruitsStopFlyingOnesHangAndPropCutsAreRefused) {
  FruitGame* g = Start(u"天");
  ASSERT_TRUE(g);
  // Time for ordinary fruits to be in the air, as the checks on hanging need some that already fly
  // when the label appears.
  StepSeconds(1.2);
  ASSERT_FALSE(Fruits(g, false).empty());
  FruitPiece* p = Prop(g);
  p->OnCut();
  ASSERT_TRUE(g->needStop);
  // One cut takes one item from the front of the list: t is revealed, and i, ān and tiān are left,
  // the three counted further down.
  EXPECT_EQ(Revealed(), (std::vector<std::u16string>{u"t"}));
  const std::vector<FruitPiece*> flying = Fruits(g, false);
  const size_t ordinary = flying.size();
  // The spawner still makes a prop fruit when asked directly, so the refusal has to come from the
  // cut itself. The refused fruit is not used up, and the item list keeps its length.
  FruitPiece* second = g->spawn->CreateSpecial();
  Step(3);
  ASSERT_TRUE(second);
  engine::Ref<FruitPiece> secondRef(second);
  second->OnCut();
  EXPECT_EQ(Count("正在切中其它道具水果，暂时不处理"), 1u);
  EXPECT_TRUE(secondRef && !secondRef->gameObject()->IsDestroyPending()) << "it stays";
  EXPECT_EQ(g->_pinyinList.size(), 3u);
  StepSeconds(0.3);
  // At most as many as before, not exactly as many, since a fruit already flying may still leave
  // the scene.
  EXPECT_LE(Fruits(g, false).size(), ordinary) << "no ordinary fruit while the label is up";
  for (FruitPiece* f : Fruits(g, false))
    EXPECT_FLOAT_EQ(f->GetComponent<engine::Rigidbody2D>()->Drag(), FruitPiece::kHangDrag);
  EXPECT_EQ(g->Labels().size(), 1u);
  StepSeconds(1.5);
  EXPECT_FALSE(g->needStop) << "the label goes after its sound and 0.6 s";
  EXPECT_TRUE(g->Labels().empty());
}

TEST_F(CutFruitTest, TheHandStepsATenthOfATurnPerStartedSecond) {
  struct Case {
    // The angle is -36 degrees for each second that has begun out of ten. With 9.99 s left the
    // first has begun, so -36; at exactly 9 it is still -36; at 8.5 the second has begun, so -72.
    // Zero left gives the full turn, -360.
    float left, angle;
  } cases[] = {{10, 0}, {9.99f, -36}, {9, -36}, {8.5f, -72}, {0.5f, -360}, {0, -360}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(FruitGame::HandAngle(c.left), c.angle) << c.left;
  FruitGame* g = Start(u"天");
  ASSERT_TRUE(g);
  // 1.5 s gone leaves 8.5 s, the -72 of the table. The Z angle is read back as it was set, not
  // folded into 0 to 360.
  StepSeconds(1.5);
  EXPECT_FLOAT_EQ(g->watch->LocalEulerAngles().z, -72);
}

TEST_F(CutFruitTest, AtTheDialsEndTheFruitsBurstQuietlyAndEveryItemLeftShowsInTurn) {
  FruitGame* g = Start(u"天人");
  ASSERT_TRUE(g);
  engine::Ref<FruitGame> held(g);
  // Stops just short of the dial's 10 s, while ordinary fruits still fly; the 0.2 s below crosses
  // it.
  StepSeconds(9.9);
  ASSERT_FALSE(Fruits(g, false).empty());
  engine::GameObject* layer = g->spawn->gameObject()->Parent();
  StepSeconds(0.2);
  EXPECT_TRUE(g->isEnd && g->forceEnd);
  EXPECT_TRUE(Fruits(g, false).empty()) << "every flying fruit burst";
  bool quiet = false;
  // The bursting fruits are already gone, so their sound is looked for on the objects left in the
  // layer and told by its volume.
  for (size_t i = 0; i < layer->ChildCount(); ++i)
    if (auto* a = layer->Child(i)->GetComponent<engine::AudioSource>())
      quiet = quiet || std::abs(a->Volume() - FruitPiece::kQuietBurst) < 1e-4f;
  EXPECT_TRUE(quiet) << "the burst sound at 0.07";
  // One prop fruit for each item of 天 still unshown: t, i, ān and tiān.
  EXPECT_EQ(Count("产生新的：4个道具水果"), 1u);
  // Each item shows when the label before it has gone; never two at once.
  size_t most = 0;
  // The highest number of labels in any frame is kept, so two overlapping labels are caught even
  // if they share a single frame. The loop ends as soon as 人 is asked.
  for (int i = 0; i < 60 * 12 && held && Asked().size() < 2; ++i) {
    Step();
    most = std::max(most, held->Labels().size());
  }
  EXPECT_EQ(most, 1u);
  EXPECT_EQ(Revealed(), (std::vector<std::u16string>{u"t", u"i", u"ān", u"tiān"}));
  EXPECT_EQ(Asked(), (std::vector<std::u16string>{u"天", u"人"}));
}

TEST_F(CutFruitTest, CuttingEveryItemBeginsTheNextCharacterAfterTheLastLabel) {
  FruitGame* g = Start(u"人天");
  ASSERT_TRUE(g);
  engine::Ref<FruitGame> held(g);
  for (int item = 0; item < 3; ++item) {
    Prop(held.Get())->OnCut();
    // A cut made while a label is up is refused, so each one waits for needStop to clear. 300
    // frames is the limit, in case it never does.
    for (int i = 0; i < 300 && held->needStop; ++i) Step();
  }
  EXPECT_EQ(Revealed(), (std::vector<std::u16string>{u"r", u"én", u"rén"}));
  EXPECT_EQ(Asked(), (std::vector<std::u16string>{u"人", u"天"}));
  // The next character began because the items ran out, not because of the dial, and the end flag
  // is not left standing for it.
  EXPECT_FALSE(held->isEnd);
}

TEST_F(CutFruitTest, JuiceFollowsTheFruitsPicture) {
  struct Case {
    const char16_t* sprite;
    bool prop;
    // A prop fruit gives 3 whatever its picture, as the second row with 12 shows. Among ordinary
    // ones 4 goes with 3, 9 with 7 and 10 with 12, and a name that is no number falls back to 0.
    int juice;
  } cases[] = {{u"3", false, 0}, {u"7", false, 1}, {u"12", false, 2}, {u"x", false, 0},
               {u"12", true, 3}, {u"4", false, 0}, {u"9", false, 1}, {u"10", false, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(FruitPiece::JuiceIndex(c.sprite, c.prop), c.juice) << engine::ToUtf8(c.sprite);
  FruitGame* g = Start(u"天");
  ASSERT_TRUE(g);
  engine::GameObject* melon = g->spawn->CreateOne(g->spawn->fruitPrefab[2].Get());
  ASSERT_TRUE(melon);
  Step();
  auto* f = melon->GetComponent<FruitPiece>();
  // The cut does three things at once: it picks the juice, marks the whole fruit for destruction
  // and puts the cut fruit in its place.
  f->OnCut();
  EXPECT_EQ(f->_parIdx, 2);
  EXPECT_TRUE(melon->IsDestroyPending());
  EXPECT_TRUE(g->gameObject()->Find(u"切开-12(Clone)") || g->gameObject()->Find(u"切开-12"));
}

TEST_F(CutFruitTest, ThePointerDrivesTheBladeWhoseTriggerCutsAFruit) {
  FruitGame* g = Start(u"天");
  ASSERT_TRUE(g);
  engine::GameObject* blade = g->gameObject()->Find(u"刀光");
  ASSERT_TRUE(blade);
  auto* b = blade->GetComponent<FlowLineCutFruitOnBlade>();
  FruitPiece* p = Prop(g);
  StepSeconds(0.5);
  engine::Ref<FruitPiece> prop(p);
  // Input is given in pixels, so the fruit's world position is turned into screen coordinates
  // first.
  const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(p->gameObject()->Position());
  // The press lands 300 pixels to the left of the fruit, so the blade is switched on without
  // touching it, and the cut must come from the movement.
  engine::Input::Inject(engine::InputEvent::Down({at.x - 300, at.y}));
  Step();
  EXPECT_TRUE(b->isCutting);
  EXPECT_TRUE(b->_collider->Enabled());
  ASSERT_TRUE(b->_trail);
  for (int k = 1; k <= 6 && !g->needStop; ++k) {
    const engine::Vec3 now =
        prop ? engine::Camera::Main()->WorldToScreenPoint(prop->gameObject()->Position()) : at;
    // The fruit keeps moving, so the target is read again each time. The offset runs -200, -100, 0
    // and on to +300, which sweeps the blade across the fruit; the loop ends early once it is cut.
    engine::Input::Inject(engine::InputEvent::Move({now.x - 300 + 100 * k, now.y}));
    Step();
  }
  EXPECT_TRUE(g->needStop) << "the blade met the prop fruit";
  EXPECT_EQ(Revealed(), (std::vector<std::u16string>{u"t"}));
  // Taken before the release, because the blade lets go of the trail then. The trail is hidden at
  // once, and is destroyed about 2 s later.
  engine::Ref<engine::GameObject> trail(b->_trail.Get());
  engine::Input::Inject(engine::InputEvent::Up({at.x, at.y}));
  Step();
  EXPECT_FALSE(b->isCutting);
  EXPECT_FALSE(b->_collider->Enabled());
  ASSERT_TRUE(trail);
  EXPECT_FALSE(trail->ActiveSelf());
  EXPECT_NE(trail->Parent(), blade) << "detached";
  StepSeconds(2.1);
  EXPECT_FALSE(trail);
}

TEST_F(CutFruitTest, AfterTheLastCharacterTheArrowCarriesTheDialOffAndTheLinkReports) {
  FruitGame* g = Start(u"一");
  ASSERT_TRUE(g);
  engine::Ref<FruitGame> held(g);
  Prop(g)->OnCut();
  // The only item of the only character has been cut; once its label is gone there is nothing left
  // to ask and the end begins.
  for (int i = 0; i < 300 && held && !held->isEnd; ++i) Step();
  ASSERT_TRUE(held && held->isEnd);
  engine::GameObject* dial = held->watch->Parent();
  engine::Ref<engine::GameObject> dialRef(dial);
  // The report comes 2.5 s after the end, as with an empty list. At 2.4 s the dial can still be
  // looked at: it now follows the arrow through its constraint, and its collider is off.
  StepSeconds(2.4);
  ASSERT_TRUE(dialRef);
  EXPECT_TRUE(dial->GetComponent<engine::PositionConstraint>()->constraintActive);
  EXPECT_FALSE(dial->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_FALSE(Reported());
  StepSeconds(0.2);
  EXPECT_TRUE(Reported());
  EXPECT_FALSE(held);
}

// Mended: a character without pinyin had no items and no gap between prop fruits (one every
// frame); it is skipped with a line, and the gap starts at 2 s.
TEST_F(CutFruitTest, ACharacterWithoutPinyinIsSkipped) {
  ASSERT_TRUE(Facade().GetPinYinByWord(u"龙").empty()) << "outside the pack";
  // 龙 is passed over and 天 becomes the first question, so a missing reading costs one log line and
  // no turn.
  FruitGame* g = Start(u"龙天");
  ASSERT_TRUE(g);
  EXPECT_EQ(Count("没有拼音，跳过[龙]"), 1u);
  EXPECT_EQ(Asked(), (std::vector<std::u16string>{u"天"}));
  FlowLineCutFruit::Uninstall();
  Step();
  // The log still holds the prop fruits of the game before, so the count is kept as a starting
  // point.
  const size_t props = Count("道具水果[");
  g = Start(u"龙");
  ASSERT_TRUE(g);
  EXPECT_FLOAT_EQ(g->spawnTime, FruitGame::kDefaultSpawnTime);
  StepSeconds(1);
  EXPECT_EQ(Count("道具水果["), props) << "no prop fruits";
  // With its one character skipped the list is as good as empty: the game goes to its end at once
  // and reports after the usual wait.
  EXPECT_TRUE(g->isEnd);
  StepSeconds(2.6);
  EXPECT_TRUE(Reported());
}

// Mended: a reveal refused for no items used to set needStop first, holding every fruit till
// the dial; the list is checked before anything changes.
TEST_F(CutFruitTest, ARevealWithNothingLeftIsRefusedWithoutHoldingTheFruits) {
  FruitGame* g = Start(u"天");
  ASSERT_TRUE(g);
  // Empties the items behind the game's back while ordinary fruits and the dial go on, so the cut
  // below finds nothing to reveal.
  g->_pinyinList.clear();
  FruitPiece* p = Prop(g);
  p->OnCut();
  EXPECT_EQ(Count("_pinyinList is null"), 1u);
  EXPECT_FALSE(g->needStop);
  // Long enough for new ordinary fruits to come. Their drag of 0 shows that they fly freely and
  // were not set hanging by the refused cut.
  StepSeconds(1.2);
  EXPECT_FALSE(Fruits(g, false).empty()) << "ordinary fruits still come";
  for (FruitPiece* f : Fruits(g, false))
    EXPECT_FLOAT_EQ(f->GetComponent<engine::Rigidbody2D>()->Drag(), 0);
}

}  // namespace
