// The cat review "小猫复习" on the review scene: cards of the review characters in turn, the
// catch (poem slots, pinyin spelled aloud, the line read, the card into the bar), the last catch
// and the exit flight, the spawner's clocks, walls, obstacles, the jump, hover and knock, and
// the mended faults (a poem line without its voice, a second card met while one is shown).
#include <cmath>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "data/DataConfig.h"
#include "data/Level.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "study/GameCat/FlowLineGameCat.h"
#include "study/GameCat/FlowLineGameCatMono.h"
#include "study/GameCat/FlowLineGameCatObstacleGenerator.h"
#include "study/GameCat/FlowLineGameCatOnCat.h"
#include "study/GameCat/FlowLineGamoCatOnObstacleAndCard.h"
#include "study/ReviewGround.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;
using CatGame = FlowLineGameCatMono;

namespace {

class GameCatTest : public zuvotest::StudyTest {
 protected:
  // The cat screen with the cat review of `words` on it (from `entry`: 29, or 66 the click).
  CatGame* Start(std::u16string_view words, E entry = E::GameCat) {
    SetPref(u"本节课已学字", words);
    Dashboard().SetReviewWords(words);
    Facade().SetStartingLinkForStudyScene(entry);
    EXPECT_TRUE(Load(u"03小猫场景"));
    Step();
    return LiveCat();
  }
  FlowLineGameCatOnCat* Cat(CatGame* g) { return g->cat.Get(); }
  FlowLineGameCatObstacleGenerator* Spawner(CatGame* g) { return g->generator.Get(); }
  // The live children of the spawner tagged `tag` (or named with `part`), in sibling order.
  static std::vector<engine::GameObject*> Spawned(CatGame* g, std::u16string_view tag,
                                                  std::u16string_view part = {}) {
    std::vector<engine::GameObject*> out;
    engine::GameObject* s = g->generator->gameObject();
    for (size_t i = 0; i < s->ChildCount(); ++i) {
      engine::GameObject* c = s->Child(i);
      if (c->IsDestroyPending() || !c->ActiveSelf()) continue;
      if (!tag.empty() && c->CompareTag(tag)) out.push_back(c);
      if (!part.empty() && c->Name().find(part) != std::u16string::npos) out.push_back(c);
    }
    return out;
  }
  // The characters of the cards made so far, in order (the spawner's lines).
  std::u16string CardsMade() const {
    std::u16string out;
    const std::string tag = "[FlowLineGameCatObstacleGenerator] 卡片 ";
    for (const auto& m : messages)
      if (size_t at = m.text.find(tag); at != std::string::npos)
        out += engine::ToUtf16(m.text.substr(at + tag.size()));
    return out;
  }
  // Puts `card` on the cat: the next physics step enters its trigger.
  void Meet(CatGame* g, engine::GameObject* card) {
    card->SetPosition(Cat(g)->gameObject()->Position());
    Step(2);
  }
  // Steps until no card is shown and the caught one has dropped into the bar (or the game is
  // gone).
  void WaitShown(int maxSeconds = 40) {
    for (int i = 0; i < maxSeconds * 60; ++i) {
      CatGame* g = LiveCat();
      if (!g) return;
      if (!g->_isPlaying && !g->IsCatching()) {
        StepSeconds(0.4);
        return;
      }
      Step();
    }
    ADD_FAILURE() << "the card is still shown";
  }
  static std::u16string Label(engine::Text* t) { return t ? t->text : u"<none>"; }
  // A record's pinyin replaced (the loaded table).
  void SetPinyin(std::u16string_view word, std::u16string pinyin) {
    Facade().myTableDict();
    auto table =
        Facade().MyLoad<DataConfig>(u"跨场景的资源/Table文件多合一", UserType::CurrentGame);
    ASSERT_TRUE(table);
    MyWord* there = const_cast<MyWord*>(table->allWordsDict.Find(word));
    ASSERT_NE(there, nullptr);
    there->pinYin = std::move(pinyin);
  }
  int Said(std::u16string_view what) const {
    return CountLogged("[FlowLineGameCatMono] 读 " + engine::ToUtf8(what));
  }
  int SaidAny() const { return CountLogged("[FlowLineGameCatMono] 读 "); }
};

TEST_F(GameCatTest, TheGameStartsWithACardAWallAndAnObstacle) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(Logged("进入一轮的复习"));
  EXPECT_EQ(Label(g->totalLength.Get()), u"3");
  EXPECT_EQ(Label(g->score.Get()), u"0");
  ASSERT_NE(g->ground.Get(), nullptr) << "the review scene's ground";
  auto cards = Spawned(g, u"Card");
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->Name(), u"天");
  EXPECT_NEAR(cards[0]->LocalPosition().x, 1000, 10.5) << "one frame of travel";
  EXPECT_NEAR(cards[0]->Position().y, g->ground->gameObject()->Position().y + 1.5f, 1e-3);
  EXPECT_EQ(g->reviewWords, u"地人天");
  EXPECT_EQ(Spawned(g, u"wall").size(), 1u);
  EXPECT_TRUE(Spawned(g, {}, u"障碍物").empty()) << "the first obstacle comes 0.1 s later";
  StepSeconds(0.15);
  auto obstacles = Spawned(g, {}, u"障碍物");
  ASSERT_EQ(obstacles.size(), 1u);
  EXPECT_EQ(g->generator->gameObject()->Child(0), obstacles[0]);
}

TEST_F(GameCatTest, WithoutReviewCharactersNoCardIsMade) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  StepSeconds(7);
  g->reviewWords = u" \u3000";
  EXPECT_EQ(Spawner(g)->CreateCard(false), nullptr);
  const std::u16string before = CardsMade();
  const int walls = CountLogged("[FlowLineGameCatObstacleGenerator] 墙");
  StepSeconds(9);
  EXPECT_EQ(CardsMade(), before);
  EXPECT_EQ(CountLogged("[FlowLineGameCatObstacleGenerator] 墙"), walls) << "no card, no wall";
  EXPECT_GE(CountLogged("[FlowLineGameCatObstacleGenerator] 障碍物"), 5)
      << "obstacles keep coming";
}

TEST_F(GameCatTest, CardsCycleThroughTheCharactersNotCaughtYet) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  // The first 天 is kept on screen, out of the cat's way.
  engine::Ref<engine::GameObject> early(Spawned(g, u"Card").front());
  early->GetComponent<FlowLineGamoCatOnObstacleAndCard>()->_speed = 0;
  const engine::Vec3 cat = Cat(g)->gameObject()->Position();
  early->SetPosition({cat.x + 6, early->Position().y, 0});
  StepSeconds(12.5);  // three more cards, one each 4 s
  EXPECT_EQ(CardsMade(), u"天地人天");
  // Catching 天 removes it: later cards show 地, 人, 地 …
  Meet(g, Spawned(g, u"Card").back());
  WaitShown();
  EXPECT_EQ(g->reviewWords.find(u'天'), std::u16string::npos);
  EXPECT_EQ(Label(g->score.Get()), u"1");
  // A card already on screen still shows its character and counts again when caught.
  ASSERT_TRUE(early);
  EXPECT_EQ(early->Name(), u"天");
  Meet(g, early.Get());
  WaitShown();
  EXPECT_EQ(Label(g->score.Get()), u"2");
  StepSeconds(8.5);
  EXPECT_EQ(CardsMade().substr(4), u"地人");
}

TEST_F(GameCatTest, TheGameEndsOnTheLastCatchWithoutCountingIt) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  engine::Ref<CatGame> game(g);
  for (std::u16string c : {u"天", u"地", u"人"}) {
    SCOPED_TRACE(engine::ToUtf8(c));
    ASSERT_TRUE(game);
    engine::GameObject* card = game->generator->CreateCard(false);
    ASSERT_NE(card, nullptr);
    card->SetName(c);
    Meet(game.Get(), card);
    ASSERT_TRUE(game->_isPlaying);
    if (c != u"人") WaitShown();
  }
  // The last catch: the cat flies off; score and bar stay at 2 of 3.
  for (int i = 0; i < 60 * 40 && game && !game->reviewWords.empty(); ++i) Step();
  ASSERT_TRUE(game);
  EXPECT_EQ(Label(game->score.Get()), u"2");
  EXPECT_NEAR(game->slider->Value(), 2.f / 3, 1e-3);
  EXPECT_FALSE(Logged("Flow: GameCat_Finish"));
  StepSeconds(3);
  EXPECT_FALSE(game);
  EXPECT_EQ(CountLogged("Flow: GameCat_Finish"), 1);
  EXPECT_TRUE(Logged("Flow: Mainline_DrivingTrain"));
}

TEST_F(GameCatTest, ACatchShowsThePoemLineAndDropsTheCardIntoTheBar) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  engine::Ref<engine::GameObject> card(Spawned(g, u"Card").front());
  Meet(g, card.Get());
  EXPECT_TRUE(g->_isPlaying);
  EXPECT_EQ(engine::GameObject::FindWithTag(u"大语文体系"), nullptr) << "the tip goes";
  EXPECT_FALSE(g->ground->CanMove());
  EXPECT_EQ(Cat(g)->_rb->GravityScale(), 0);
  EXPECT_FALSE(Cat(g)->_ani->Enabled());
  for (auto& m : g->pipes)
    if (m) EXPECT_EQ(m->_speed, 0);
  // The line's slots: 天 stays blank until it flies in.
  engine::GameObject* row = g->poetryLine.Get();
  ASSERT_GT(row->ChildCount(), 0u);
  int blanks = 0;
  for (size_t i = 0; i < row->ChildCount(); ++i) {
    engine::GameObject* slot = row->Child(i);
    engine::Text* label = slot->GetComponentInChildren<engine::Text>(true);
    if (slot->Name() == u"天") {
      ++blanks;
      EXPECT_EQ(label->text, u"");
    } else {
      EXPECT_EQ(label->text, slot->Name());
    }
  }
  EXPECT_GE(blanks, 1);
  // The content flies to the middle; the ghost trail runs on the way.
  StepSeconds(0.6);
  EXPECT_TRUE(g->centerPoint->ActiveSelf());
  StepSeconds(1);
  engine::GameObject* pinyin = g->centerPoint->Find(u"内容/拼音");
  ASSERT_NE(pinyin, nullptr);
  EXPECT_EQ(pinyin->GetComponent<engine::Text>()->text, u"t + i + ān = tiān");
  EXPECT_EQ(pinyin->GetComponent<engine::Text>()->font, g->pinYinFont);
  WaitShown();
  EXPECT_EQ(Said(u"t"), 1);
  EXPECT_EQ(Said(u"i"), 1);
  EXPECT_EQ(Said(u"ān"), 1);
  EXPECT_EQ(Said(u"天"), 1);
  EXPECT_TRUE(g->ground->CanMove());
  EXPECT_EQ(Cat(g)->_rb->GravityScale(), 1);
  for (auto& m : g->pipes)
    if (m) EXPECT_EQ(m->_speed, 6);
  StepSeconds(1);
  EXPECT_EQ(Label(g->score.Get()), u"1");
  EXPECT_NEAR(g->slider->Value(), 1.f / 3, 1e-3);
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->ActiveSelf());
  EXPECT_EQ(card->Parent(), g->slider->gameObject()->Parent()->Child(0));
  EXPECT_EQ(row->ChildCount(), 0u) << "the slots go";
}

TEST_F(GameCatTest, PinyinAndSoundsByTheCharacter) {
  struct Row {
    const char16_t* word;
    const char16_t* pinyin;  // nullptr: the pack's record
    const char16_t* shown;   // the pinyin copy's text; nullptr: none made
    std::vector<std::u16string> said;
  } rows[] = {
      {u"一", nullptr, u"yī = yī", {u"一"}},   // one part: one sound
      {u"地", u"", u"", {}},                    // no pinyin: the copy keeps the model's text
      {u"大", nullptr, nullptr, {}},            // not a course character: no pinyin, no sound
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.word));
    messages.clear();
    if (row.pinyin) SetPinyin(row.word, row.pinyin);
    CatGame* g = Start(row.word);
    ASSERT_NE(g, nullptr);
    engine::GameObject* card = Spawned(g, u"Card").front();
    Meet(g, card);
    StepSeconds(1.6);
    engine::GameObject* pinyin = g->centerPoint->Find(u"内容/拼音");
    if (!row.shown) {
      EXPECT_EQ(pinyin, nullptr);
    } else {
      ASSERT_NE(pinyin, nullptr);
      EXPECT_EQ(pinyin->GetComponent<engine::Text>()->text, row.shown);
    }
    for (int i = 0; i < 60 * 20 && LiveCat() && LiveCat()->_isPlaying &&
                    !LiveCat()->reviewWords.empty();
         ++i)
      Step();
    EXPECT_EQ(SaidAny(), static_cast<int>(row.said.size()));
    for (const auto& w : row.said) EXPECT_EQ(Said(w), 1);
    FlowLineGameCat::Uninstall();
    Step();
  }
}

TEST_F(GameCatTest, ACharacterInNoPoemLineSkipsTheSlots) {
  // 兔 (a course character) is in none of the pack's poems.
  const auto [line, key] = Facade().GetPoetryLineByWord(u"兔", 1);
  if (!line.empty()) GTEST_SKIP() << "兔 has a line in this pack";
  CatGame* g = Start(u"兔");
  ASSERT_NE(g, nullptr);
  Meet(g, Spawned(g, u"Card").front());
  StepSeconds(0.5);
  EXPECT_EQ(g->poetryLine->ChildCount(), 0u);
  for (int i = 0; i < 60 * 20 && LiveCat(); ++i) Step();
  EXPECT_TRUE(Logged("Flow: GameCat_Finish"));
  EXPECT_FALSE(Logged("诗句没有音频"));
}

TEST_F(GameCatTest, TheClickEntryShowsWhenTheCharacterWasLearned) {
  SetPref(u"本机已学字", u"2026.12.20=天地人｜");
  CatGame* g = Start(u"天", E::Click_GameCat);
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(Logged("进入一轮的复习"));
  engine::GameObject* card = Spawned(g, u"Card").front();
  engine::Ref<engine::GameObject> date(card->Find(u"内容/日期"));
  Meet(g, card);
  StepSeconds(1.6);
  ASSERT_TRUE(date);
  EXPECT_EQ(date->GetComponent<engine::Text>()->text, u"何时习得: 12月20号");
}

// ---- the spawner --------------------------------------------------------------------------

TEST_F(GameCatTest, SpawnsComeStrictlyAfterTheirTimesAndNotWhileACardIsShown) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  StepSeconds(0.2);
  FlowLineGameCatObstacleGenerator* s = Spawner(g);
  struct Row {
    const char* what;
    float* timer;
    float at;
    std::u16string_view tag, part;
  } rows[] = {{"obstacle", &s->_timer1, 3, {}, u"障碍物"},
              {"card", &s->_timer2, 4, u"Card", {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    s->_timer1 = s->_timer2 = 0;
    const size_t before = Spawned(g, row.tag, row.part).size();
    *row.timer = row.at;  // equal is not more
    Step();
    EXPECT_EQ(Spawned(g, row.tag, row.part).size(), before);
    Step();
    EXPECT_EQ(Spawned(g, row.tag, row.part).size(), before + 1);
    EXPECT_LT(*row.timer, 0.02f) << "the clock starts again";
  }
  // While a card is shown nothing spawns and the clocks stand.
  g->_isPlaying = true;
  s->_timer1 = s->_timer2 = 10;
  const size_t cards = Spawned(g, u"Card").size(), obstacles = Spawned(g, {}, u"障碍物").size();
  Step(10);
  EXPECT_EQ(Spawned(g, u"Card").size(), cards);
  EXPECT_EQ(Spawned(g, {}, u"障碍物").size(), obstacles);
  EXPECT_EQ(s->_timer1, 10);
  g->_isPlaying = false;
}

TEST_F(GameCatTest, AWallHangsFromTheTopOfTheScreenByItsPicture) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  engine::GameObject* wall = Spawned(g, u"wall").front();
  ASSERT_GT(wall->ChildCount(), 0u);
  struct Row {
    int w, h;
    float raises;  // picture heights above the top edge
  } rows[] = {{1400, 1000, 0}, {1700, 1000, 1}, {2000, 1000, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.w);
    engine::Screen::SetSize(row.w, row.h);
    const float top =
        engine::Camera::Main()->ScreenToWorldPoint({0, float(row.h), 0}).y;
    EXPECT_NEAR(FlowLineGameCatObstacleGenerator::WallHeight(wall), top + row.raises * 1.4f, 1e-3);
  }
  engine::Screen::Reset();
  // A wall from the pool comes back as it was, its trigger on again.
  wall->SetPosition({wall->Position().x, 3, 0});
  wall->GetComponent<engine::Collider2D>()->SetEnabled(false);
  Spawner(g)->AddPool(wall);
  EXPECT_FALSE(wall->ActiveSelf());
  engine::GameObject* again = Spawner(g)->CreateWall();
  EXPECT_EQ(again, wall);
  EXPECT_TRUE(wall->ActiveSelf());
  EXPECT_TRUE(wall->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_NEAR(wall->Position().y, 3, 1e-4);
}

TEST_F(GameCatTest, AnObstacleLandsUprightAndStaysThere) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  StepSeconds(0.15);
  engine::GameObject* o = Spawned(g, {}, u"障碍物").front();
  o->SetLocalEulerAngles({0, 0, 30});
  auto* body = o->GetComponent<engine::Rigidbody2D>();
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Dynamic);
  StepSeconds(2);
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Static);
  EXPECT_TRUE(o->GetComponent<engine::Collider2D>()->isTrigger);
  EXPECT_EQ(o->LocalEulerAngles().z, 0);
  // Pooled when it leaves the view: a dynamic body and a solid collider again.
  o->SetPosition({-40, o->Position().y, 0});
  Step(2);
  EXPECT_FALSE(o->ActiveSelf());
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_FALSE(o->GetComponent<engine::Collider2D>()->isTrigger);
  ASSERT_FALSE(Spawner(g)->pool.empty());
  EXPECT_EQ(Spawner(g)->pool.back().Get(), o);
}

// ---- the cat --------------------------------------------------------------------------------

TEST_F(GameCatTest, AJumpLiftsTheCatAndAHeldButtonKeepsItUp) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  StepSeconds(1.5);  // landed
  FlowLineGameCatOnCat* cat = Cat(g);
  engine::GameObject* c = cat->gameObject();
  const float ground = c->LocalPosition().y;
  cat->OnButtonDown(g->btnJump.Get());
  EXPECT_TRUE(cat->_ani->GetBool("Jump"));
  EXPECT_EQ(cat->_img->sprite, cat->imgs[1]);
  StepSeconds(0.4);
  EXPECT_NEAR(c->LocalPosition().y, ground + 200, 3);
  // Held past 0.5 s: the cat hangs where it is until the button is let go.
  StepSeconds(0.15);
  const float held = c->LocalPosition().y;
  EXPECT_GT(held, ground + 185);
  StepSeconds(0.5);
  EXPECT_NEAR(c->LocalPosition().y, held, 0.5);
  EXPECT_FALSE(cat->_ani->GetBool("Jump"));
  EXPECT_EQ(cat->_img->sprite, cat->imgs[1]);
  cat->OnButtonRelease();
  StepSeconds(0.3);
  EXPECT_LT(c->LocalPosition().y, ground + 180) << "let go, it falls";
  StepSeconds(1.5);
  EXPECT_NEAR(c->LocalPosition().y, ground, 3);
  EXPECT_EQ(cat->_img->sprite, cat->imgs[0]);
}

TEST_F(GameCatTest, AStandingCatPassesUnderACardAndAJumpCatchesIt) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  StepSeconds(1.5);
  engine::GameObject* card = Spawned(g, u"Card").front();
  auto* trigger = card->GetComponent<engine::Collider2D>();
  const engine::Bounds2D cat = Cat(g)->Collider()->Bounds();
  const engine::Bounds2D box = trigger->Bounds();
  EXPECT_LT(cat.Max().y, box.Min().y) << "standing, the cat is below the card";
  EXPECT_GT(cat.Max().y + 2, box.Min().y) << "a jump reaches it";
  EXPECT_LT(cat.Min().y + 1.9f, box.Max().y) << "a cat hanging after a jump meets it";
}

TEST_F(GameCatTest, ACatThrownAboveTheViewComesBackAtHeightZero) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  engine::GameObject* c = Cat(g)->gameObject();
  c->SetPosition({c->Position().x, 30, 0});
  Step();
  EXPECT_NEAR(c->GetComponent<engine::RectTransform>()->AnchoredPosition().y, 0, 1);
}

TEST_F(GameCatTest, SteppingOnAnObstacleBouncesOnce) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  StepSeconds(1.5);
  engine::GameObject* c = Cat(g)->gameObject();
  StepSeconds(0.1);
  engine::GameObject* o = Spawned(g, {}, u"障碍物").front();
  o->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
  o->GetComponent<engine::Collider2D>()->isTrigger = true;
  o->GetComponent<FlowLineGamoCatOnObstacleAndCard>()->_speed = 0;
  EXPECT_EQ(1 << o->Layer(), Cat(g)->_layer);
  // Just under the cat's feet (not touching it: a touch from the side disables it unseen).
  const float half = o->GetComponent<engine::Collider2D>()->Bounds().Extents().y;
  for (int i = 0; i < 2; ++i) {
    o->SetPosition({c->Position().x, Cat(g)->Collider()->Bounds().Min().y - 0.05f - half, 0});
    Step(2);
    StepSeconds(1.5);
  }
  EXPECT_EQ(CountLogged("踩到障碍物"), 1);
  EXPECT_FALSE(o->GetComponent<engine::Collider2D>()->Enabled());
}

TEST_F(GameCatTest, AWallKnocksTheCatUpAndCostsNothing) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  StepSeconds(1.5);
  FlowLineGameCatOnCat* cat = Cat(g);
  engine::GameObject* c = cat->gameObject();
  const float y = c->LocalPosition().y;
  engine::GameObject* wall = Spawned(g, u"wall").front();
  engine::Collider2D* trigger = wall->GetComponent<engine::Collider2D>();
  // The vine's trigger put on the cat.
  const engine::Bounds2D b = trigger->Bounds();
  const engine::Vec3 at = wall->Position();
  wall->SetPosition({c->Position().x, at.y - (b.Min().y - c->Position().y) - 0.1f, at.z});
  wall->GetComponent<FlowLineGamoCatOnObstacleAndCard>()->_speed = 0;
  Step(2);
  EXPECT_TRUE(Logged("[FlowLineGameCatOnCat] 撞墙"));
  EXPECT_TRUE(cat->_isDefeated);
  EXPECT_TRUE(cat->_ani->GetBool("Defeat"));
  EXPECT_FALSE(trigger->Enabled());
  EXPECT_EQ(g->_smokes.size(), 0u);
  StepSeconds(0.78);
  EXPECT_NEAR(c->LocalPosition().y, y + 300, 15) << "knocked 300 up in 0.8 s";
  StepSeconds(0.1);
  EXPECT_FALSE(cat->_isDefeated);
  EXPECT_FALSE(cat->_ani->GetBool("Defeat"));
  StepSeconds(0.3);
  EXPECT_EQ(g->_smokes.size(), 1u) << "the puff is idle again after 1 s";
  EXPECT_EQ(Label(g->score.Get()), u"0");
  EXPECT_EQ(Label(g->totalLength.Get()), u"3");
  EXPECT_EQ(g->reviewWords, u"地人天");
}

TEST_F(GameCatTest, TheExitFlightTakesTwoPointThreeSecondsAndFourTurns) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  g->SleepNow();
  engine::GameObject* c = Cat(g)->gameObject();
  const engine::Vec3 scale = c->LocalScale();
  engine::TaskHandle exit = g->StartCoroutine(g->CatExitAnimation());
  StepSeconds(1);
  EXPECT_NEAR(c->LocalScale().x, scale.x * 1.3f, 1e-2);
  StepSeconds(1.05);
  EXPECT_NEAR(c->LocalEulerAngles().z, 1440, 1e-2);
  EXPECT_NEAR(c->LocalScale().x, scale.x * 1.3f * 0.8f, 1e-2);
  engine::Camera* camera = engine::Camera::Main();
  const engine::Vec3 target = camera->ScreenToWorldPoint(
      {float(engine::Screen::Width() + 300), float(engine::Screen::Height() + 300), 0});
  EXPECT_NEAR(c->Position().x, target.x, 1e-2);
  EXPECT_NEAR(c->Position().y, target.y, 1e-2);
  EXPECT_TRUE(exit.IsRunning());
  StepSeconds(0.2);
  EXPECT_TRUE(exit.IsRunning()) << "0.3 s more";
  StepSeconds(0.1);
  EXPECT_FALSE(exit.IsRunning());
}

TEST_F(GameCatTest, UninstallMidCardStopsTheGroundAndReportsNothing) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  engine::Ref<GroundLoopOnParent> ground(g->ground.Get());
  engine::Ref<CatGame> game(g);
  Meet(g, Spawned(g, u"Card").front());
  StepSeconds(0.5);
  ASSERT_TRUE(game && game->_isPlaying);
  FlowLineGameCat::Uninstall();
  Step();
  EXPECT_FALSE(game);
  ASSERT_TRUE(ground);
  EXPECT_FALSE(ground->CanMove());
  StepSeconds(20);
  EXPECT_FALSE(Logged("Flow: GameCat_Finish"));
  EXPECT_FALSE(Logged("stale report"));
}

// ---- mended faults --------------------------------------------------------------------------

TEST_F(GameCatTest, APoemLineWithoutItsVoicePulsesEachSlotAThirdOfASecond) {
  // The first poem holding 天 loses its voices: its title names no clips any more.
  const auto [line, key] = Facade().GetPoetryLineByWord(u"天", 1);
  ASSERT_FALSE(key.empty());
  const std::u16string title = key.substr(0, key.find(u'='));
  for (const auto& [k, level] : Facade().AllLevels())
    if (level.title == title) const_cast<Level&>(level).title = u"无声的诗";
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  Meet(g, Spawned(g, u"Card").front());
  for (int i = 0; i < 60 * 30 && !Logged("诗句没有音频"); ++i) Step();
  ASSERT_TRUE(Logged("诗句没有音频 无声的诗"));
  const size_t slots = g->poetryLine->ChildCount();
  ASSERT_GT(slots, 0u);
  // Each slot pulses 0.3 s, then 0.7 s and the slots go.
  StepSeconds(0.3 * slots + 0.6);
  EXPECT_GT(g->poetryLine->ChildCount(), 0u);
  StepSeconds(0.2);
  EXPECT_EQ(g->poetryLine->ChildCount(), 0u);
  WaitShown();
  EXPECT_EQ(Label(g->score.Get()), u"1");
}

TEST_F(GameCatTest, ASecondCardMetWhileOneIsShownWaitsAndIsCaughtAfter) {
  CatGame* g = Start(u"天地人");
  ASSERT_NE(g, nullptr);
  Meet(g, Spawned(g, u"Card").front());
  ASSERT_TRUE(g->_isPlaying);
  // The jump button is not locked: the cat reaches a stopped card meanwhile.
  engine::GameObject* other = g->generator->CreateCard(false);
  ASSERT_NE(other, nullptr);
  const std::u16string second = other->Name();
  engine::Ref<engine::GameObject> card(other);
  Meet(g, other);
  EXPECT_TRUE(other->GetComponent<engine::Collider2D>()->Enabled()) << "still catchable";
  EXPECT_EQ(CountLogged("接到卡片"), 1);
  // Once the first is done the cat, still on the card, catches it.
  for (int i = 0; i < 60 * 40 && CountLogged("接到卡片") < 2; ++i) {
    if (card) card->SetPosition(Cat(g)->gameObject()->Position());
    Step();
  }
  EXPECT_EQ(CountLogged("接到卡片"), 2);
  EXPECT_TRUE(Logged("接到卡片 " + engine::ToUtf8(second)));
  WaitShown();
  EXPECT_EQ(Label(g->score.Get()), u"2");
}

}  // namespace
