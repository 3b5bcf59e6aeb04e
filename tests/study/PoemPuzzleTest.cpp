// The poem-line puzzle on its content template, under a world canvas at the study scenes' scale
// (0.01 a canvas unit) before a camera of their size; the engine clock stepped by hand, audio
// virtual. 天's poems come from the pack's poem table; the other cases build rows from lines of
// their own.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prototype.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "study/07FeiHuaLing/FeiHuaLingRegistration.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLing.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLingMono.h"
#include "study/GameRegistry.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

// Drives the poem puzzle from outside and checks what it leaves behind. The fixture sets up a
// camera and a world canvas, the template is instantiated under that canvas, and loose cards are
// picked and dropped through events sent to the game's single instance. Results are read from the
// mono's card and frame lists, the row names and the log. The current character must be set before
// the template is made, and cards are dropped only after the gathering has run, about 1.2 s in.
// The instance is shared state, so a test that builds several games uninstalls the old one first.
constexpr std::u16string_view kTemplate = u"预制体-识字/06飞花令";

class PoemPuzzleTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterFeiHuaLing();
    engine::Physics2D::For(engine);
    auto* cam = engine::GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->SetPosition({0, 0, -10});
    // Half the view's height: 2 x 6.21 = 12.42 units, the canvas's 1242 units at 0.01. Position
    // checks below rely on the two matching.
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(6.21f);
    auto* main = engine::GameObject::Create(u"Canvas");
    main->SetTag(u"Canvas");
    main->AddComponent<engine::RectTransform>();
    main->AddComponent<engine::Canvas>();
    canvas = engine::GameObject::Create(u"studyCanvas");
    canvas->SetActive(false);  // a world canvas from its first frame
    auto* rt = canvas->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({2208, 1242});
    canvas->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
    canvas->SetLocalScale({0.01f, 0.01f, 0.01f});
    canvas->SetActive(true);
  }
  void TearDown() override {
    // The game lives behind a static instance, so it is removed before the base fixture tears down
    // and cannot carry over into the next test.
    FlowLineGameFeiHuaLing::Uninstall();
    StudyTest::TearDown();
  }

  // The template made for the current character; two frames let the cards leave their slots.
  FlowLineGameFeiHuaLingMono* Make() {
    auto t = Facade().MyLoad<engine::Template>(kTemplate, UserType::CurrentScene);
    EXPECT_TRUE(t && t->Root());
    // EXPECT_TRUE records a failure but runs on, so a missing template has to return null here;
    // callers assert on the result.
    if (!t || !t->Root()) return nullptr;
    engine::Instantiate(t->Root(), canvas.Get());
    Step(3);
    return Mono();
  }
  // The template for a character of no poem, then rows of `word` from the given lines.
  FlowLineGameFeiHuaLingMono* MakeWith(std::u16string_view word, std::u16string_view lines,
                                       std::u16string_view refs) {
    // 丁 leaves the grid empty, so the rows built below are the only ones. The preference and the
    // emptied word state go together, before the template is instantiated.
    SetPref(u"当前字", u"丁");
    HPrefs::Me().EmptyCurrentWordAvailable();
    auto t = Facade().MyLoad<engine::Template>(kTemplate, UserType::CurrentScene);
    if (!t || !t->Root()) return nullptr;
    engine::Instantiate(t->Root(), canvas.Get());
    FlowLineGameFeiHuaLingMono* mono = Mono();
    EXPECT_TRUE(mono);
    if (!mono) return nullptr;
    EXPECT_EQ(mono->grid->ChildCount(), 0u) << "丁 is in no poem";
    mono->BuildRows(word, lines, refs);
    Step(3);
    return mono;
  }
  static FlowLineGameFeiHuaLingMono* Mono() { return FlowLineGameFeiHuaLing::Instance().myMono.Get(); }

  static std::vector<std::u16string> Names(const engine::GameObject* parent) {
    std::vector<std::u16string> out;
    for (size_t i = 0; i < parent->ChildCount(); ++i) out.push_back(parent->Child(i)->Name());
    return out;
  }
  // The loose card named `name` (the first one).
  static engine::GameObject* Card(std::u16string_view name) {
    // A placed card is renamed "-", so asking again for the same name finds the next loose one.
    for (const auto& r : Mono()->allWords)
      if (r && r->gameObject()->Name() == name) return r->gameObject();
    return nullptr;
  }
  // A filled frame leaves the list, so Frame(0) is the first frame still open, and null once the
  // list is empty.
  static engine::GameObject* Frame(size_t i) {
    return i < Mono()->_allFrames.size() ? Mono()->_allFrames[i].Get() : nullptr;
  }
  // Picks `card`, lets it go at `at`, and steps the jump back (if any) to its end.
  void DropAt(engine::GameObject* card, engine::Vec3 at) {
    // The events carry no card; the pick and the drop both work on choosedCard, so it is set
    // first.
    Mono()->choosedCard.Reset(card);
    FlowLineGameFeiHuaLing::Instance().OnCall(EnumFHL::OnPickMe);
    // The move comes between the two events: the pick must see the old place, which a failed drop
    // returns to, and the drop must judge the new one.
    card->SetPosition(at);
    FlowLineGameFeiHuaLing::Instance().OnCall(EnumFHL::OnDropMe);
    StepSeconds(0.3);
  }
  // Distance in the plane only; z is ignored.
  static float Dist(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  // Fires the pick alone, with no move, drop or step, so a test sees what the pick itself causes.
  engine::Vec3 PickPlace(engine::GameObject* card) {
    Mono()->choosedCard.Reset(card);
    FlowLineGameFeiHuaLing::Instance().OnCall(EnumFHL::OnPickMe);
    return Mono()->_pos;
  }

  engine::Ref<engine::GameObject> canvas;
};

TEST_F(PoemPuzzleTest, TianGivesTwoRowsFromTwoPoemsInTableOrderEachWithOneFrame) {
  FlowLineGameFeiHuaLingMono* mono = Make();
  ASSERT_TRUE(mono);
  engine::GameObject* grid = mono->grid.Get();
  EXPECT_EQ(grid->Name(), u"天");
  ASSERT_EQ(grid->ChildCount(), 2u);
  // A row's name is the count of its open frames, the poem, and the line's index from zero:
  // "1.咏鹅.1" is the second line of 咏鹅 with one character to place.
  EXPECT_EQ(grid->Child(0)->Name(), u"1.咏鹅.1");
  EXPECT_EQ(grid->Child(1)->Name(), u"1.望庐山瀑布.3");
  // The tiles keep only their reading: the closing "。" joins no name.
  EXPECT_EQ(Names(grid->Child(0)),
            (std::vector<std::u16string>{u"曲{qū}", u"项{xiàng}", u"向{xiàng}", u"天{tiān}", u"歌{gē}"}));
  ASSERT_EQ(mono->_allFrames.size(), 2u);
  EXPECT_EQ(mono->_allFrames[0]->Name(), u"天{tiān}");
  EXPECT_EQ(mono->allWords.size(), 2u);
  // The cards left their slots for the game's object: the frames stand empty.
  for (const auto& r : mono->allWords) {
    EXPECT_EQ(r->gameObject()->Parent(), mono->gameObject());
    EXPECT_FLOAT_EQ(r->GravityScale(), 0);
  }
  EXPECT_EQ(mono->_allFrames[0]->ChildCount(), 0u);
  // The object's name carries the reading, while the visible label shows the bare character.
  auto* label = grid->Child(0)->Child(0)->GetComponentInChildren<engine::Text>(true);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text, u"曲");
}

TEST_F(PoemPuzzleTest, GatheringWaitsHalfASecondThenAFifthOfASecondACard) {
  FlowLineGameFeiHuaLingMono* mono = Make();
  ASSERT_TRUE(mono);
  // The view is 22.08 units wide around x = 0, so 80 % across is 17.664 - 11.04 = 6.624.
  engine::GameObject* area = mono->toDragArea.Get();
  // Made at 80 % of the screen's width, half its height.
  EXPECT_NEAR(area->Position().x, 0.8f * 22.08f - 11.04f, 0.02f);
  EXPECT_NEAR(area->Position().y, 0, 0.02f);
  // Two cards make the area due at 0.5 + 2 x 0.2 = 0.9 s. This stops at 0.8 s, and the next step
  // reaches 1.0 s.
  StepSeconds(0.5 + 0.2 * 2 - 0.1);
  EXPECT_FALSE(area->ActiveSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(area->ActiveSelf());
  StepSeconds(0.5);
  ASSERT_EQ(mono->allWords.size(), 2u);
  for (const auto& r : mono->allWords)
    EXPECT_LT(Dist(r->gameObject()->Position(), area->Position()), 2.5f) << "gathered";
  EXPECT_GT(Dist(mono->allWords[0]->gameObject()->Position(),
                 mono->allWords[1]->gameObject()->Position()), 1.0f)
      << "cards that landed on one another pushed apart";
}

TEST_F(PoemPuzzleTest, DropsPlaceWithinReachInclusiveAndOtherwiseStayOrGoBack) {
  struct Row {
    const char* name;
    float dx;
    bool placed;
    bool back;  // to where it was picked
  };
  // Offsets to the left of the first frame. 1.4 is the last distance that places; 0.01 more leaves
  // the card lying where it was dropped. At 40 it is far beyond the view's half width of 11.04,
  // and only then does a card near no frame go back.
  const Row rows[] = {{"at 1.4", -1.4f, true, false},
                      {"at 1.41", -1.41f, false, false},
                      {"far away", -4.0f, false, false},
                      {"off screen", -40.0f, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row plays a fresh game; the step gives the old one a frame to go before the next is
    // made.
    FlowLineGameFeiHuaLing::Uninstall();
    Step();
    SetPref(u"当前字", u"天");
    HPrefs::Me().EmptyCurrentWordAvailable();
    FlowLineGameFeiHuaLingMono* mono = Make();
    ASSERT_TRUE(mono);
    // Gathering two cards takes 0.9 s, and the rest lets them settle, so the picked place read
    // below is steady.
    StepSeconds(1.2);  // gathered
    engine::GameObject* card = Card(u"天{tiān}");
    engine::GameObject* frame = Frame(0);
    ASSERT_TRUE(card && frame);
    // Tells after the drop whether the card still exists, which the raw pointer could not.
    engine::Ref<engine::GameObject> keep(card);
    const engine::Vec3 f = frame->Position();
    const engine::Vec3 picked = card->Position();
    const engine::Vec3 at{f.x + row.dx, f.y, 0};
    DropAt(card, at);
    ASSERT_TRUE(keep);
    EXPECT_EQ(card->Name() == u"-", row.placed);
    if (row.placed) {
      EXPECT_EQ(card->Parent(), frame);
      // One of two frames is filled, and the row's own count falls from 1 to 0, which is what ends
      // the line.
      EXPECT_EQ(mono->_allFrames.size(), 1u);
      EXPECT_EQ(frame->Parent()->Name(), u"0.咏鹅.1");
      EXPECT_TRUE(Logged("一行结束"));
    } else if (row.back) {
      EXPECT_LT(Dist(card->Position(), picked), 0.01f);
    } else {
      EXPECT_LT(Dist(card->Position(), at), 0.01f) << "stays where it was let go";
      EXPECT_EQ(mono->_allFrames.size(), 2u);
    }
  }
}

TEST_F(PoemPuzzleTest, ACardOfTheOtherReadingNearAFrameIsWrongAndGoesBack) {
  // One character with two readings, one in each row. Card and frame must agree on the whole name,
  // reading included.
  FlowLineGameFeiHuaLingMono* mono =
      MakeWith(u"行", u"行{xíng}人{rén}@一{yì}行{háng}白{bái}@", u"甲=0@乙=1");
  ASSERT_TRUE(mono);
  StepSeconds(1.2);
  engine::GameObject* xing = Card(u"行{xíng}");
  ASSERT_TRUE(xing);
  ASSERT_EQ(mono->_allFrames.size(), 2u);
  engine::GameObject* hang = Frame(1);
  EXPECT_EQ(hang->Name(), u"行{háng}");
  const engine::Vec3 picked = xing->Position();
  // Dropped at distance 0, so only the reading can make it wrong. Unlike a drop near no frame, it
  // does not stay.
  DropAt(xing, hang->Position());
  EXPECT_EQ(xing->Name(), u"行{xíng}");
  EXPECT_LT(Dist(xing->Position(), picked), 0.01f);
  EXPECT_EQ(mono->_allFrames.size(), 2u);
  // The fitting frame takes it.
  DropAt(xing, Frame(0)->Position());
  EXPECT_EQ(xing->Name(), u"-");
}

TEST_F(PoemPuzzleTest, ARowWithTheCharacterTwiceCompletesAfterBothAndTheFinaleReadsSilently) {
  // Two 田 in one line give two frames and two cards of the same name, so the row's count starts at
  // 2.
  FlowLineGameFeiHuaLingMono* mono = MakeWith(u"田", u"莲{lián}叶{yè}何{hé}田{tián}田{tián}。@", u"无名诗=1");
  ASSERT_TRUE(mono);
  ASSERT_EQ(mono->grid->ChildCount(), 1u) << "one poem, one row";
  engine::GameObject* row = mono->grid->Child(0);
  EXPECT_EQ(row->Name(), u"2.无名诗.1");
  StepSeconds(1.2);
  DropAt(Card(u"田{tián}"), Frame(0)->Position());
  EXPECT_EQ(row->Name(), u"1.无名诗.1");
  EXPECT_FALSE(Logged("一行结束"));
  // The same call as before, yet it takes the other card and the other frame, since the first pair
  // is already out of reach of both lookups.
  DropAt(Card(u"田{tián}"), Frame(0)->Position());
  EXPECT_EQ(row->Name(), u"0.无名诗.1");
  EXPECT_EQ(CountLogged("一行结束"), 1);
  EXPECT_FALSE(mono->toDragArea->ActiveSelf());
  // No clip for the line: silent, 0.4 s a slot (5 slots) after 0.2 + 0.3 s, then 0.3 s.
  StepSeconds(0.2 + 0.3 + 5 * 0.4 - 0.3 - 0.3);
  // DropAt stepped 0.3 s and the line above 1.9 s, so 2.2 s have passed since the last drop. The
  // finale needs 0.2 + 0.3 + 2.0 + 0.3 = 2.8 s: the missing clip is already logged, the end is
  // not.
  EXPECT_TRUE(Logged("诗句没有音频"));
  EXPECT_FALSE(Logged("拼图结束，展示勋章"));
  StepSeconds(1.0);
  EXPECT_TRUE(Logged("拼图结束，展示勋章"));
  EXPECT_FALSE(FlowLineGameFeiHuaLing::HasInstance()) << "uninstalled after its report";
}

TEST_F(PoemPuzzleTest, TheFinaleReadsALinesOwnClipsWhileTheHighlightWalks) {
  FlowLineGameFeiHuaLingMono* mono = Make();
  ASSERT_TRUE(mono);
  StepSeconds(1.2);
  engine::Ref<engine::GameObject> highlight(mono->highlightFrame.Get());
  while (Card(u"天{tiān}") && Frame(0)) DropAt(Card(u"天{tiān}"), Frame(0)->Position());
  // The loop also stops when no card is found, so this proves that the frames were really filled.
  ASSERT_TRUE(mono->_allFrames.empty());
  // With the 0.3 s inside the last DropAt this reaches 0.9 s, past the 0.5 s at which reading
  // starts.
  StepSeconds(0.2 + 0.3 + 0.1);
  engine::AudioSource* audio = mono->_audio.Get();
  ASSERT_TRUE(audio && audio->Clip());
  EXPECT_EQ(audio->Clip()->Name(), u"04") << "咏鹅's second line: after the three of 鹅，鹅，鹅，";
  EXPECT_TRUE(highlight->ActiveSelf());
  EXPECT_FALSE(Logged("诗句没有音频"));
  // The highlight walks the five slots over the clip's length, then the row goes 0.3 s later.
  const double length = audio->Clip()->Length();
  // A finished row is set inactive, so it can still be asked through this reference.
  engine::Ref<engine::GameObject> first(mono->grid->Child(0));
  StepSeconds(length - 0.1);
  EXPECT_TRUE(first->ActiveSelf());
  StepSeconds(0.1 + 0.3 + 0.25);
  EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(PoemPuzzleTest, APickSoundsTheNamesCharacterUnlessItHoldsBothMarks) {
  struct Row {
    const char16_t* lines;
    const char16_t* card;
    bool sounds;
  };
  const Row rows[] = {{u"天{tiān}地@", u"天{tiān}", true}, {u"天<x>{tiān}地@", u"天<x>{tiān}", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.card));
    FlowLineGameFeiHuaLing::Uninstall();
    Step();
    // A clip left by the row before would otherwise count as this pick's sound.
    if (engine::AudioSource* s = Facade().GetPlayerSubtitle()) s->SetClip(nullptr);
    ASSERT_TRUE(MakeWith(u"天", row.lines, u"甲=0"));
    engine::GameObject* card = Card(row.card);
    ASSERT_TRUE(card);
    PickPlace(card);
    engine::AudioSource* s = Facade().GetPlayerSubtitle();
    const bool sounded = s && s->Clip() && s->Clip()->Name() == u"天词";
    EXPECT_EQ(sounded, row.sounds);
  }
}

TEST_F(PoemPuzzleTest, TileNamesKeepOnlyTheReadingRun) {
  struct Row {
    char16_t c;
    const char16_t* run;
    const char16_t* name;
  };
  // What follows the closing brace is cut, and a run without braces leaves the bare character, but
  // a mark before the brace stays: "<x>{tiān}" is kept whole.
  const Row rows[] = {{u'天', u"{tiān}", u"天{tiān}"}, {u'歌', u"{gē}。", u"歌{gē}"},
                      {u'鹅', u"{é}，", u"鹅{é}"},     {u'天', u"。", u"天"},
                      {u'天', u"", u"天"},             {u'天', u"<x>{tiān}", u"天<x>{tiān}"}};
  for (const Row& row : rows)
    EXPECT_EQ(FlowLineGameFeiHuaLingMono::TileName(row.c, row.run), row.name);
}

TEST_F(PoemPuzzleTest, ALineOpeningWithAReadingRunDropsItWithALogLine) {
  FlowLineGameFeiHuaLingMono* mono = MakeWith(u"天", u"{tiān}天{tiān}地{dì}@", u"甲=0");
  ASSERT_TRUE(mono);
  EXPECT_TRUE(Logged("注音前没有字，丢弃"));
  // Only the leading run is lost; the 天 after it keeps its own reading and still yields a card.
  EXPECT_EQ(Names(mono->grid->Child(0)), (std::vector<std::u16string>{u"天{tiān}", u"地{dì}"}));
  EXPECT_EQ(mono->allWords.size(), 1u);
}

TEST_F(PoemPuzzleTest, LooseCardsOutOfViewComeBackInsideAfterAPick) {
  FlowLineGameFeiHuaLingMono* mono = MakeWith(u"天", u"天{tiān}天{tiān}@", u"甲=0");
  ASSERT_TRUE(mono);
  StepSeconds(1.2);
  ASSERT_EQ(mono->allWords.size(), 2u);
  engine::GameObject* held = mono->allWords[0]->gameObject();
  engine::GameObject* other = mono->allWords[1]->gameObject();
  // Beyond the right edge (11.04) and the bottom edge (-6.21), so both axes must be corrected.
  other->SetPosition({40, -30, 0});
  PickPlace(held);
  engine::Camera* cam = engine::Camera::Main();
  // Read with no step after the pick, so the card must already be back, a tenth of the view inside
  // each edge it had crossed.
  const engine::Vec3 v = cam->WorldToViewportPoint(other->Position());
  EXPECT_NEAR(v.x, 0.9f, 1e-3f);
  EXPECT_NEAR(v.y, 0.1f, 1e-3f);
}

TEST_F(PoemPuzzleTest, WithNothingToDragTheLinkEndsInsteadOfWaiting) {
  SetPref(u"当前字", u"丁");
  HPrefs::Me().EmptyCurrentWordAvailable();
  ASSERT_TRUE(Make());
  // Just past the 0.5 s wait; with no cards there is no further time to add.
  StepSeconds(0.6);
  EXPECT_TRUE(Logged("飞花令没有可拖的字"));
  EXPECT_FALSE(FlowLineGameFeiHuaLing::HasInstance());
}

TEST_F(PoemPuzzleTest, TheFamilyPlaysItsTemplateAndReportsOnce) {
  const GameFamily* family = GameRegistry::Current().Find(u"06飞花令");
  ASSERT_TRUE(family);
  EXPECT_EQ(family->sweepSlot, "FlowLineGameFeiHuaLing");
  Host();
  FlowLineGameFeiHuaLingMono* mono = Make();
  ASSERT_TRUE(mono);
  FlowLineGameFeiHuaLing::Instance().OnCall(EnumFHL::EndGame);
  // Sent again before any step: a repeated end must not report a second time.
  FlowLineGameFeiHuaLing::Instance().OnCall(EnumFHL::EndGame);
  Step();
  int finishes = 0;
  for (const auto& f : Flows()) finishes += f == "GameFeiHuaLing_Finish";
  EXPECT_EQ(finishes, 1);
}

}  // namespace
