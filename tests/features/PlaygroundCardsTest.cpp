// The playground scene "02游乐场" with the app's own scene, games' asset and card template over
// the pack's thumbnails and stages (天 日 月 have three each, 星 none), 天's sentence a test clip:
// entry and the back rules, the grip, whatever link led here, a missing template, calls after
// the scene went; the card game's pages, switches, taps, the wheel's steps both ways, playing to
// the end with and without sound (and without a sentence), the hint timer and back in a play.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoTimer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJMono.h"
#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJOnRudder.h"
#include "features/02PlayGround/FlowLinePlayground.h"
#include "features/02PlayGround/FlowLinePlaygroundMono.h"
#include "services/BackEventManager.h"
#include "services/BigToucher.h"
#include "services/CircleHealthBar.h"
#include "services/CommWithBigToucher.h"
#include "tests/core/DialogFixture.h"
#include "tests/features/LibraryFixture.h"

namespace zuvotest {
namespace {

namespace fs = std::filesystem;
using zuvo::EnumScenePlayg;
using zuvo::FlowLinePlayground;
using zuvo::FlowLinePlaygroundGBJMono;
using zuvo::FlowLinePlaygroundGBJOnEveryCard;
using zuvo::FlowLinePlaygroundMono;

// Each test runs the real scene over a content tree rebuilt under `root`, so a test may overwrite
// or delete files there without touching the source content. The helpers hold no state: they look
// up the scene and its card game through the FlowLinePlayground singleton on every call, which
// keeps them valid after a reload. Those that go through Game() dereference it unchecked, so call
// them only after Enter() has brought up a scene with its card template.
class PlaygroundCardsTest : public DialogTest {
 protected:
  // The base SetUp comes first because everything after it writes under `root` or uses the engine.
  // Component types are registered by name here, before any test loads a scene.
  void SetUp() override {
    DialogTest::SetUp();
    PrepareLibraryContent(root);
    engine::Physics2D::RegisterComponents();
    engine::ComponentType::Register<engine::HitShape2D>("HitShape2D");
    engine::ComponentType::Register<zuvo::BigToucher>("BigToucher");
    engine::ComponentType::Register<zuvo::CommWithBigToucher>("CommWithBigToucher");
    engine::ComponentType::Register<zuvo::CircleHealthBar>("CircleHealthBar");
    const fs::path content = ZUVO_CONTENT_DIR;
    for (const char* folder : {"游乐场", "01古变今图集", "黑板画/白字黑板", "FX"}) {
      fs::create_directories(root / folder);
      // The folder is created first because a recursive copy makes the target directory but not
      // its missing parents, as with the nested "黑板画/白字黑板". Overwriting lets these files replace
      // same-named ones already put in `root`.
      fs::copy(content / folder, root / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    for (const char* file : {"SO/预制体：各个游戏/09游乐场.json", "scenes/02游乐场.json"}) {
      fs::create_directories((root / file).parent_path());
      fs::copy_file(content / file, root / file, fs::copy_options::overwrite_existing);
    }
    Clip("00字典/t/天/天句", true);
    // The home scene has to exist as a file, since the back tests end by checking that it became
    // the active scene.
    WriteScene("01首页面");
  }

  // The link is set before the load so that it is in place when the scene enters. Entry then
  // replaces it with 古变今列表, so tests read Link() for the screen's own state and not for what was
  // passed here.
  void Enter(std::u16string_view link = u"") {
    Facade().SetPlayingLink(link);
    Facade().MyLoadScene(u"02游乐场");
    Step(2);
  }
  // Converts to false once the scene has gone, which the test of late calls uses as its proof that
  // the scene really left.
  static FlowLinePlaygroundMono* Scene() { return FlowLinePlayground::Instance().myMono.Get(); }
  static FlowLinePlaygroundGBJMono* Game() { return FlowLinePlayground::Instance().gBJ.Get(); }
  static void Call(EnumScenePlayg e) { FlowLinePlayground::Instance().OnCall(e); }
  // Matches active cards only, so a hidden place on a short page is never returned. Gives null
  // when the name is not on the current page; a caller that dereferences the result directly
  // depends on being on the right page.
  static FlowLinePlaygroundGBJOnEveryCard* Card(std::u16string_view name) {
    for (const auto& ref : Game()->_allCards)
      if (ref && ref->gameObject()->ActiveSelf() && ref->gameObject()->Name() == name)
        return ref.Get();
    return nullptr;
  }
  static int Shown() {
    int n = 0;
    // The test on the reference yields 0 or 1, so empty references and hidden places add nothing.
    for (const auto& ref : Game()->_allCards) n += ref && ref->gameObject()->ActiveSelf();
    return n;
  }
  std::u16string Link() { return Facade().GetPlayingLinkName(); }
  std::u16string Active() { return engine.Scenes().ActiveSceneName(); }
  // Returns a copy, so a value kept before an action can be compared with the one after it. No
  // image or no sprite gives an empty string.
  static std::string Frame() {
    auto& image = Game()->imgShowAnim;
    return image && image->sprite ? image->sprite->SpriteName() : std::string();
  }
  static bool ListShown() { return Game()->gameObject()->ActiveSelf(); }
  static bool PageShown() {
    engine::GameObject* panel = Game()->AnimationPanel();
    return panel && panel->ActiveSelf();
  }
  // The switches as given, through their own listeners.
  static void Switch(bool anim, bool audio) {
    // The switches are coupled, so the pair (false, true) cannot be held: turning the sound on
    // switches the animation on again and both end up on. Pass only the other three combinations.
    Game()->toggleAnim->SetIsOn(anim);
    Game()->toggleAudio->SetIsOn(audio);
  }
  // A card's press (the template binds it to the game's OnCardPress), then its flip.
  void Tap(std::u16string_view name) {
    FlowLinePlaygroundGBJOnEveryCard* card = Card(name);
    // A failed ASSERT leaves only this helper; the calling test runs on. The failure is still
    // recorded under the card's name.
    ASSERT_TRUE(card) << engine::ToUtf8(name);
    card->OnMouseDown();
    // Waits out the flip, so IsFront() read after Tap() is the settled side.
    StepSeconds(0.5);
  }
};

TEST_F(PlaygroundCardsTest, EntryShowsTheCardGameAndRegistersTheBackKey) {
  // Whatever item led here, the screen shows the card game.
  for (const char16_t* link : {u"", u"古变今", u"拼音游戏"}) {
    Enter(link);
    ASSERT_TRUE(Scene() && Game()) << engine::ToUtf8(link);
    EXPECT_EQ(Scene()->currentGame->Name(), u"游乐场-古变今卡片(Clone)");
    EXPECT_EQ(Scene()->linkCanvas->Child(0), Scene()->currentGame.Get()) << "drawn behind";
    EXPECT_EQ(Link(), u"古变今列表");
    const auto ids = zuvo::BackEventManager::Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), FlowLinePlaygroundMono::kBackId), 1);
    Facade().LoadScene_StartingPage_01();
    Step(3);
    const auto after = zuvo::BackEventManager::Ids();
    EXPECT_EQ(std::count(after.begin(), after.end(), FlowLinePlaygroundMono::kBackId), 0);
  }
}

TEST_F(PlaygroundCardsTest, BackByWhatTheScreenShows) {
  struct Row {
    const char* name;
    bool tap, anim;
    // Counts all Back calls including the one that leaves. The loop below makes one fewer: with 2,
    // one call returns to the list and the call after the loop goes home.
    int backsToHome;
  };
  const Row rows[] = {
      {"on the list", false, false, 1},
      {"during a play", true, true, 2},
      {"with the animation off", true, false, 2},
  };
  for (const Row& r : rows) {
    Enter();
    Switch(r.anim, false);
    if (r.tap) {
      Tap(u"天");
      EXPECT_EQ(Link(), u"古变今播放") << r.name;
      EXPECT_FALSE(Card(u"天")->IsFront()) << r.name;
      // With the animation off no page opens, yet the link already reads 古变今播放 and the first Back
      // still returns to the list instead of leaving.
      EXPECT_EQ(PageShown(), r.anim) << r.name;
    }
    for (int i = 1; i < r.backsToHome; ++i) {
      Call(EnumScenePlayg::OnClickBtnBack);
      StepSeconds(0.5);
      EXPECT_EQ(Active(), u"02游乐场") << r.name;
      EXPECT_EQ(Link(), u"古变今列表") << r.name;
      EXPECT_TRUE(ListShown()) << r.name;
      EXPECT_FALSE(PageShown()) << r.name;
      EXPECT_TRUE(Card(u"天")->IsFront()) << r.name << ": the tapped card face up again";
    }
    Call(EnumScenePlayg::OnClickBtnBack);
    // The link is cleared within the call itself, before the frames that bring in the home scene.
    EXPECT_EQ(Link(), u"") << r.name;
    Step(3);
    EXPECT_EQ(Active(), u"01首页面") << r.name;
  }
}

TEST_F(PlaygroundCardsTest, GrippingTheWheelChangesNothing) {
  Enter();
  Switch(true, false);
  Tap(u"天");
  const std::string frame = Frame();
  const int index = Dashboard().currentGBJIdx;
  Call(EnumScenePlayg::RudderDown);
  // The wait catches a change that would come late, such as a step or a play started by the grip.
  StepSeconds(0.5);
  EXPECT_EQ(Frame(), frame);
  EXPECT_EQ(Dashboard().currentGBJIdx, index);
  EXPECT_EQ(Link(), u"古变今播放");
  EXPECT_TRUE(PageShown());
}

TEST_F(PlaygroundCardsTest, WithoutTheTemplateTheScreenIsEmptyAndBackLeadsHome) {
  struct Row {
    const char* name;
    const char* asset;  // null: no asset file
  };
  const Row rows[] = {{"no template in the asset", R"({"type": "DataPrefabs", "prefabs": []})"},
                      {"no asset", nullptr}};
  for (const Row& r : rows) {
    const fs::path file = root / "SO/预制体：各个游戏/09游乐场.json";
    if (r.asset)
      Write("SO/预制体：各个游戏/09游乐场.json", r.asset);
    else
      fs::remove(file);
    // Both rows expect the same log line, so the first row's copy must go before the second row
    // runs.
    messages.clear();
    Enter();
    ASSERT_TRUE(Scene()) << r.name;
    EXPECT_FALSE(Scene()->currentGame) << r.name;
    EXPECT_TRUE(Logged("[Playground] 没有古变今卡片模板")) << r.name;
    Call(EnumScenePlayg::OnClickBtnBack);
    Step(3);
    EXPECT_EQ(Active(), u"01首页面") << r.name;
  }
}

TEST_F(PlaygroundCardsTest, CallsAfterTheSceneWentAreDroppedWithALogLine) {
  Enter();
  Switch(true, true);
  Tap(u"天");
  Facade().LoadScene_StartingPage_01();
  Step(3);
  ASSERT_FALSE(Scene());
  // Cleared after the scene has left, so the count below holds just the four calls made here, one
  // line each.
  messages.clear();
  for (EnumScenePlayg e : {EnumScenePlayg::TurnClockwise, EnumScenePlayg::TurnAntiClockwise,
                           EnumScenePlayg::RudderUp, EnumScenePlayg::OnClickGBJCard})
    Call(e);
  StepSeconds(1);
  EXPECT_EQ(CountLogged("[Playground] 无场景组件，忽略："), 4);
  EXPECT_TRUE(Logged("忽略：TurnClockwise"));
  EXPECT_TRUE(Logged("忽略：OnClickGBJCard"));
}

TEST_F(PlaygroundCardsTest, PagesWrapAndHideTheirEmptyPlaces) {
  Enter();
  struct Row {
    const char* name;
    // Steps are relative to where the previous row ended, because the scene is entered once. The
    // rows go 1, back to 19, on to 1, then five on to 6; reordering them changes the expected
    // counters.
    int steps;  // negative: previous
    const char16_t *counter, *title;
    int shown;
  };
  const Row rows[] = {
      {"entry", 0, u"1 / 19", u"天与地|日月星辰", 18},
      {"previous on page 1", -1, u"19 / 19", u"人和家|举止", 9},
      {"next on page 19", 1, u"1 / 19", u"天与地|日月星辰", 18},
      {"the one page of 牛及马", 5, u"6 / 19", u"牛及马|动物", 14},
  };
  for (const Row& r : rows) {
    for (int i = 0; i < r.steps; ++i) Game()->OnClickBtnNext(Game()->_pageCount);
    for (int i = 0; i > r.steps; --i) Game()->OnClickBtnPrevious(Game()->_pageCount);
    EXPECT_EQ(Game()->screenInfo->text, r.counter) << r.name;
    EXPECT_EQ(Game()->showTitle->text, r.title) << r.name;
    EXPECT_EQ(Shown(), r.shown) << r.name;
  }
  // The last page holds the last three rows of the eighth theme.
  for (int i = 0; i < 14; ++i) Game()->OnClickBtnNext(Game()->_pageCount);
  // From page 6, thirteen steps reach 19 and the fourteenth wraps to 1.
  EXPECT_EQ(Game()->screenInfo->text, u"1 / 19");
  Game()->OnClickBtnPrevious(Game()->_pageCount);
  EXPECT_TRUE(Card(u"负") && Card(u"建"));
  // The nine characters logged match the 9 cards the table expects on this page.
  EXPECT_TRUE(Logged("[Playground] 古变今页：19 / 19：负养固延畏令行须建"));
}

TEST_F(PlaygroundCardsTest, SwitchesAreCoupledShowTheirIconAndShakeTheCards) {
  struct Row {
    const char* name;
    bool anim0, audio0;
    bool animSwitch;  // which switch is changed
    bool to;
    bool anim, audio;
  };
  const Row rows[] = {
      {"sound on switches the animation on", false, false, false, true, true, true},
      {"the animation off switches sound off", true, true, true, false, false, false},
      {"the animation on alone", false, false, true, true, true, false},
      {"sound off alone", true, true, false, false, true, false},
  };
  for (const Row& r : rows) {
    Enter();
    Switch(r.anim0, r.audio0);
    // Setting the start state may itself start shakes and slides. They have to end first, or `at`
    // would not be the resting position.
    StepSeconds(1.2);
    engine::GameObject* face = Game()->_allCards[0]->cardFront.Get();
    const engine::Vec3 at = face->LocalPosition();
    engine::Toggle* changed = r.animSwitch ? Game()->toggleAnim.Get() : Game()->toggleAudio.Get();
    changed->SetIsOn(r.to);
    EXPECT_EQ(Dashboard().canPlayAnim, r.anim) << r.name;
    EXPECT_EQ(Dashboard().canPlayAudio, r.audio) << r.name;
    EXPECT_EQ(Game()->toggleAnim->isOn, r.anim) << r.name;
    EXPECT_EQ(Game()->toggleAudio->isOn, r.audio) << r.name;
    engine::GameObject* icon = changed->gameObject()->Find(u"icon");
    ASSERT_TRUE(icon) << r.name;
    EXPECT_EQ(icon->ActiveSelf(), r.to) << r.name;
    // Six frames land inside the shake; the longer wait further down then lets colour and knob
    // settle.
    Step(6);
    const engine::Vec3 shaken = face->LocalPosition();
    EXPECT_TRUE(shaken.x != at.x || shaken.y != at.y) << r.name << ": shaking";
    StepSeconds(1.2);
    const engine::Color c = changed->targetGraphic->color;
    // On gives a green of 0x8E / 255, about 0.557, and off gives 1. The switch's graphic rests at
    // y 0 when on and at y 15 when off.
    EXPECT_NEAR(c.g, r.to ? 0x8E / 255.0f : 1.0f, 0.02) << r.name;
    EXPECT_NEAR(changed->graphic->gameObject()->LocalPosition().y, r.to ? 0.0f : 15.0f, 0.5)
        << r.name;
  }
}

TEST_F(PlaygroundCardsTest, AFaceDownCardTurnsUpAndStillOpensItsPage) {
  Enter();
  Tap(u"天");
  ASSERT_FALSE(Card(u"天")->IsFront());
  EXPECT_FALSE(PageShown()) << "the animation off: only turned";
  // Back turns the card face up again, so the next tap starts from a known side and leaves it face
  // down.
  Call(EnumScenePlayg::OnClickBtnBack);
  StepSeconds(0.5);
  // Face down again, then tapped with the animation on.
  Tap(u"天");
  ASSERT_FALSE(Card(u"天")->IsFront());
  Switch(true, false);
  Tap(u"天");
  EXPECT_TRUE(Card(u"天")->IsFront());
  EXPECT_TRUE(PageShown());
  EXPECT_FALSE(ListShown());
  // One entry for each of 天's three stages, with the first on show.
  EXPECT_EQ(FlowLinePlayground::Instance()._allGBJ.size(), 3u);
  EXPECT_EQ(Frame(), "天_1");
}

TEST_F(PlaygroundCardsTest, TurningEitherWayMovesTheSameWayThroughTheFrames) {
  // The page opens on 天_1. At either end the frame stays for one extra step and the direction then
  // reverses, so seven steps cover both ends and the start of the next round.
  const std::vector<std::string> along = {"天_2", "天_3", "天_3", "天_2", "天_1", "天_1", "天_2"};
  for (EnumScenePlayg step : {EnumScenePlayg::TurnClockwise, EnumScenePlayg::TurnAntiClockwise}) {
    Enter();
    Switch(true, false);
    Tap(u"天");
    std::vector<std::string> seen;
    for (size_t i = 0; i < along.size(); ++i) {
      Call(step);
      seen.push_back(Frame());
    }
    EXPECT_EQ(seen, along) << engine::ToUtf8(zuvo::NameOf(step));
    Call(EnumScenePlayg::OnClickBtnBack);
    StepSeconds(0.5);
    // The seventh step left 天_2 on show; Back has to return the index to the start.
    EXPECT_EQ(Dashboard().currentGBJIdx, 0);
    Call(EnumScenePlayg::OnClickBtnBack);
    Step(3);
  }
}

TEST_F(PlaygroundCardsTest, AfterOneReleaseTheWheelIsGoneUntilTheNextTap) {
  Enter();
  Switch(true, false);
  Tap(u"天");
  Step(2);  // the wheel's first frame
  zuvo::FlowLinePlaygroundGBJOnRudder* wheel = Game()->rudder.Get();
  ASSERT_TRUE(wheel);
  EXPECT_EQ(wheel->countDownSeconds, 0);
  auto* collider = wheel->gameObject()->GetComponent<engine::CircleCollider2D>();
  ASSERT_TRUE(collider && collider->Enabled());
  // Picks up and drops the wheel through its own handlers, so the RudderUp line checked below
  // shows that the release reached the scene's calls.
  wheel->OnPickMe();
  wheel->OnDropMe();
  StepSeconds(2.5);
  EXPECT_FALSE(collider->Enabled());
  // The wheel's parent is what slides, measured against the wheel's stored `_localPos`. The next
  // tap must bring it back to that x and enable the collider again.
  EXPECT_GT(wheel->gameObject()->Parent()->LocalPosition().x, wheel->_localPos.x + 5) << "slid off";
  EXPECT_TRUE(Logged("[Playground] RudderUp"));
  Call(EnumScenePlayg::OnClickBtnBack);
  StepSeconds(0.5);
  Tap(u"天");
  EXPECT_TRUE(collider->Enabled());
  EXPECT_NEAR(wheel->gameObject()->Parent()->LocalPosition().x, wheel->_localPos.x, 1e-4);
}

TEST_F(PlaygroundCardsTest, PlayingToTheEndWithAndWithoutSound) {
  struct Row {
    const char* name;
    const char16_t* card;
    bool audio;
    bool sentence;
  };
  const Row rows[] = {
      {"sound off", u"天", false, false},
      {"sound on", u"天", true, true},
      // 日 has its stages but no sentence clip here: it plays on as with sound off.
      {"sound on without a sentence", u"日", true, false},
  };
  for (const Row& r : rows) {
    Enter();
    Switch(true, r.audio);
    Tap(r.card);
    // Cleared between tap and release, so the lines checked below belong to this play.
    messages.clear();
    Call(EnumScenePlayg::RudderUp);
    // Three frames 0.06 s apart.
    StepSeconds(0.2);
    EXPECT_EQ(Frame(), engine::ToUtf8(r.card) + "_3") << r.name;
    EXPECT_TRUE(Logged("[Playground] 古变今到今字：")) << r.name;
    if (!r.sentence) {
      // The missing sentence is reported only when sound is on; with sound off the line must be
      // absent.
      EXPECT_EQ(Logged("[Playground] 没有古变今句："), r.audio) << r.name;
      // The frames end at about 0.18 s and the play a second later, near 1.18 s. This check falls
      // at 0.9 s and the next at 1.3 s, one on each side; changing either wait can move it across
      // the end.
      StepSeconds(0.7);
      EXPECT_FALSE(Logged("[Playground] 古变今播放完")) << r.name;
      StepSeconds(0.4);
      EXPECT_TRUE(Logged("[Playground] 古变今播放完")) << r.name << ": a second after the frames";
      EXPECT_FALSE(FlowLinePlayground::Instance()._cloneJinZi) << r.name;
      EXPECT_FALSE(Game()->SubtitlePanel()->ActiveSelf()) << r.name;
    } else {
      engine::AudioSource* source =
          Game()->imgShowAnim->gameObject()->GetComponent<engine::AudioSource>();
      ASSERT_TRUE(source && source->IsPlaying()) << r.name;
      EXPECT_TRUE(Game()->SubtitlePanel()->ActiveSelf()) << r.name;
      EXPECT_EQ(Game()->showSubtitle->text, u"天，天空的天。") << r.name;
      // By 1.4 s after the release the copy and the original have come to rest at x 350 and -350.
      StepSeconds(1.2);
      engine::GameObject* copy = FlowLinePlayground::Instance()._cloneJinZi.Get();
      ASSERT_TRUE(copy) << r.name;
      EXPECT_NEAR(copy->LocalPosition().x, 350, 0.5) << r.name;
      EXPECT_NEAR(Game()->imgShowAnim->gameObject()->LocalPosition().x, -350, 0.5) << r.name;
      EXPECT_EQ(Frame(), "天_1") << r.name << ": the ancient form beside the modern one";
      EXPECT_NE(Game()->showSubtitle->text, u"天，天空的天。") << r.name << ": coloured";
      StepSeconds(2.5);
      EXPECT_TRUE(Logged("[Playground] 古变今播放完")) << r.name;
    }
    // The first Back returns to the list and the second goes home, so the next row enters afresh.
    Call(EnumScenePlayg::OnClickBtnBack);
    StepSeconds(0.5);
    Call(EnumScenePlayg::OnClickBtnBack);
    Step(3);
  }
}

TEST_F(PlaygroundCardsTest, ACharacterWithoutStagesOnlyTurns) {
  Enter();
  Switch(true, true);
  Tap(u"星");
  EXPECT_TRUE(Logged("[Playground] 没有古变今图：星"));
  EXPECT_FALSE(Card(u"星")->IsFront());
  EXPECT_TRUE(ListShown());
  EXPECT_FALSE(PageShown());
  // The link changes although the list stays on show, so the Back below turns the card up and does
  // not leave the scene.
  EXPECT_EQ(Link(), u"古变今播放");
  // Steps and a release with no frames change nothing.
  Call(EnumScenePlayg::TurnClockwise);
  Call(EnumScenePlayg::RudderUp);
  StepSeconds(1.5);
  EXPECT_EQ(Dashboard().currentGBJIdx, 0);
  Call(EnumScenePlayg::OnClickBtnBack);
  StepSeconds(0.5);
  EXPECT_TRUE(Card(u"星")->IsFront());
}

TEST_F(PlaygroundCardsTest, EveryCardOfEveryPageHasItsAncientFace) {
  Enter();
  for (int page = 0; page < 19; ++page) {
    for (const auto& ref : Game()->_allCards) {
      // Hidden places on short pages are skipped, as they have no character to show.
      if (!ref || !ref->gameObject()->ActiveSelf()) continue;
      auto* image = ref->cardFront->Child(0)->GetComponent<engine::Image>();
      EXPECT_TRUE(image && image->sprite) << engine::ToUtf8(ref->gameObject()->Name());
    }
    Game()->OnClickBtnNext(Game()->_pageCount);
  }
}

TEST_F(PlaygroundCardsTest, TheHintIsCancelledWhenTheFirstFlipEndsNotAtTheTap) {
  Enter();
  EXPECT_TRUE(Facade().GetAudioBySO(5, 0)) << "the hint sound";
  ASSERT_TRUE(Game()->_smartTip);
  // Pressed directly, because Tap() would wait past the end of the flip and miss the moment when
  // the timer is still alive.
  Card(u"月")->OnMouseDown();
  Step(3);
  EXPECT_TRUE(Game()->_smartTip) << "inside the first flip";
  EXPECT_TRUE(Game()->_isFirstClick);
  StepSeconds(0.5);
  EXPECT_FALSE(Game()->_smartTip);
  EXPECT_FALSE(Game()->_isFirstClick);
}

TEST_F(PlaygroundCardsTest, BackDuringAPlayStopsItAndRestoresTheList) {
  Enter();
  Switch(true, true);
  Tap(u"天");
  Call(EnumScenePlayg::RudderUp);
  StepSeconds(1.0);  // the copy on its way, the sentence playing
  // A separate reference is kept because it turns false when the object itself is destroyed; the
  // singleton's own member could merely have been cleared.
  engine::Ref<engine::GameObject> copy = FlowLinePlayground::Instance()._cloneJinZi;
  ASSERT_TRUE(copy);
  engine::AudioSource* source =
      Game()->imgShowAnim->gameObject()->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(source->IsPlaying());
  messages.clear();
  Call(EnumScenePlayg::OnClickBtnBack);
  Step(2);
  EXPECT_FALSE(copy);
  // The image was on its way to x -350 and must be back at the centre for the next play.
  EXPECT_EQ(Game()->imgShowAnim->gameObject()->LocalPosition().x, 0);
  // The sentence goes with its hidden page (a source on an inactive object is silent).
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(ListShown());
  EXPECT_FALSE(PageShown());
  EXPECT_FALSE(Game()->SubtitlePanel()->ActiveSelf());
  StepSeconds(1.2);
  EXPECT_FALSE(Logged("[Playground] 古变今播放完")) << "the play stopped";
  EXPECT_TRUE(Card(u"天")->IsFront());
  EXPECT_EQ(Active(), u"02游乐场");
}

}  // namespace
}  // namespace zuvotest
