// The wiki side games on the scene 百科小游戏 (its template 预制体-百科小游戏): the box's first
// game by the current character and its cycle, one finger slid over the world map's regions
// (rising notes, one region coloured, the label's width), the region colours by number, the hit
// game on the China map (three hits, each with its fill, cloud, sound, region dropped and the
// jump 3 s later), its end in a study scene, and the mends: nothing whitened before anything
// was coloured; a closed game leaves the box's cycle (none left: the box hides); the last hit
// hides the target, which counts no further; a target out of regions hides.
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/core/Utf.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "study/06WiKi/HanZiWikiOtherGameControl.h"
#include "study/06WiKi/JerryHit.h"
#include "study/06WiKi/MapWiKi.h"
#include "study/06WiKi/WikiSideRegistration.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

constexpr const char16_t* kWikiSideRoot = u"预制体-百科小游戏";

// Lets the pointer picking of HitShape2D find physics colliders too, by handing it the objects
// whose collider covers the point. The results are added to `out`, so what other providers put
// there stays.
void WikiSidePickColliders(engine::Vec2 world, std::vector<engine::GameObject*>& out) {
  for (engine::Collider2D* c : engine::Physics2D::Current().OverlapPointAll(world))
    out.push_back(c->gameObject());
}

// Injected input is in screen points while the tests know world objects. This needs a main camera,
// so the scene must be open first; the depth is dropped.
engine::Vec2 WikiSideScreenOf(const engine::GameObject* g) {
  const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(g->Position());
  return {s.x, s.y};
}

// A descendant whose name holds `part` (the last one found), or null.
engine::GameObject* WikiSideFindPart(engine::GameObject* g, std::u16string_view part) {
  engine::GameObject* found = nullptr;
  for (const auto& c : g->Children()) {
    // Objects waiting to be destroyed are passed over, so a cloud already disposed of in an
    // earlier round is not taken for the new one.
    if (!c || c->IsDestroyPending()) continue;
    if (c->Name().find(part) != std::u16string::npos) found = c.get();
    // Searched after the child itself, so a match deeper down replaces the child's own match, and
    // a later sibling's replaces both.
    if (engine::GameObject* d = WikiSideFindPart(c.get(), part)) found = d;
  }
  return found;
}

bool WikiSideWhite(const engine::GameObject* region) {
  auto* r = region->GetComponent<engine::SpriteRenderer>();
  // White is the uncoloured state of a region. An object without a sprite renderer counts as not
  // white.
  return r && r->color == engine::Color::White();
}

}  // namespace

// Fixture that plays the real scene through injected pointer input. Open chooses the character and
// loads the scene; Container, Map, Region and Target then look objects up afresh by name at each
// call, so they give null once a game is closed. TapBox, SwitchTo and Hit act on the screen
// positions of those objects, and each runs frames itself because input takes effect during a
// step.
class WikiSideGamesTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterWikiSideGames();
    // A fixed seed makes the choice of target regions the same on each run.
    engine::Random::Seed(1);
    pick = engine::HitShape2D::AddProvider(&WikiSidePickColliders);
  }
  void TearDown() override {
    // The provider is removed before the base fixture goes, so that picking in a later test does
    // not call it.
    engine::HitShape2D::RemoveProvider(pick);
    StudyTest::TearDown();
  }

  // The scene opened with `word` as the current character, its first switch over.
  engine::Ref<HanZiWikiOtherGameControl> Open(std::u16string_view word = u"天") {
    // Set before the scene loads, because the box takes its first game from the current character.
    SetPref(u"当前字", std::u16string(word));
    HPrefs::Me().EmptyCurrentWordAvailable();
    EXPECT_TRUE(engine.Scenes().LoadNow(u"百科小游戏"));
    Step();
    StepSeconds(0.3);
    engine::GameObject* root = engine::GameObject::FindInScenes(kWikiSideRoot);
    // A missing root gives an empty reference. The check below reports it without stopping the
    // test, so the tests that use the box assert on it themselves.
    engine::Ref<HanZiWikiOtherGameControl> box(root ? root->GetComponent<HanZiWikiOtherGameControl>()
                                                    : nullptr);
    EXPECT_TRUE(box && box->SetUp());
    return box;
  }
  engine::GameObject* Container(std::u16string_view game) {
    engine::GameObject* root = engine::GameObject::FindInScenes(kWikiSideRoot);
    engine::GameObject* c = root ? root->Find(u"小百科-" + std::u16string(game)) : nullptr;
    // A container that is about to be destroyed is reported as gone, so a game counts as closed
    // from the moment its close was asked for.
    return c && !c->IsDestroyPending() ? c : nullptr;
  }
  MapWiKiParent* Map(std::u16string_view game) {
    engine::GameObject* c = Container(game);
    // Passing true finds the map in an inactive container as well, which is needed because one
    // game is shown at a time.
    return c ? c->GetComponentInChildren<MapWiKiParent>(true) : nullptr;
  }
  engine::GameObject* Region(std::u16string_view game, std::u16string_view name) {
    MapWiKiParent* map = Map(game);
    return map ? map->gameObject()->Find(name) : nullptr;
  }
  JerryHit* Target() {
    MapWiKiParent* map = Map(u"中国地理");
    return map ? map->gameObject()->GetComponentInChildren<JerryHit>(true) : nullptr;
  }
  void TapBox(HanZiWikiOtherGameControl* box) {
    // Goes through the same picking as a real touch, so a tap has no effect while the box's
    // collider is switched off.
    engine::Input::InjectTap(WikiSideScreenOf(box->TBox.Get()));
    Step();
  }
  // Taps the box until `game` shows (at most three taps).
  void SwitchTo(engine::Ref<HanZiWikiOtherGameControl> box, std::u16string_view game) {
    // There are three games, so three taps go once round the cycle; a game not reached by then is
    // not in it.
    for (int i = 0; i < 3 && box && box->CurrentGame() != game; ++i) {
      TapBox(box.Get());
      StepSeconds(0.3);
    }
    ASSERT_EQ(box->CurrentGame(), game);
  }
  // Press on the target and release it a frame later.
  void Hit(JerryHit* target) {
    ASSERT_TRUE(target);
    // The position is taken once, before the press, so press and release land on the same point
    // even if the target moves in between.
    const engine::Vec2 at = WikiSideScreenOf(target->gameObject());
    engine::Input::Inject(engine::InputEvent::Down(at));
    Step();
    engine::Input::Inject(engine::InputEvent::Up(at));
    Step();
  }
  // Clips (group, index) started since the last call (their players are taken away).
  int Played(int group, int index) {
    auto clip = HZuvo::Me().GetAudioBySO(group, index);
    int n = 0;
    for (engine::GameObject* g :
         engine::GameObject::FindGameObjectsWithTag(AllConst::Tag_AudioPlayer)) {
      auto* a = g->GetComponent<engine::AudioSource>();
      if (a && a->Clip() == clip && !g->IsDestroyPending()) {
        ++n;
        engine::Destroy(g);
      }
    }
    // A second pass for players that sit at the scene's root and carry the name without being
    // found by tag. Those counted in the first pass are already pending destruction, so they are
    // not counted again.
    for (const auto& root : engine.World().ActiveScene().Roots())
      if (root && root->Name() == AllConst::Tag_AudioPlayer && !root->IsDestroyPending())
        if (auto* a = root->GetComponent<engine::AudioSource>(); a && a->Clip() == clip) {
          ++n;
          engine::Destroy(root.get());
        }
    return n;
  }

  // Handle of the collider provider, kept from SetUp so that TearDown can remove it.
  int pick = 0;
};

// 永 opens the world map and 咏 the China map, while the two other characters tried both fall to the
// first game. The scene is loaded anew for each case, so no case depends on the cycle position of
// the one before.
TEST_F(WikiSideGamesTest, TheCurrentCharacterPicksTheFirstGame) {
  struct Case {
    const char16_t* word;
    int index;
    const char16_t* game;
  };
  for (const Case& c : {Case{u"爱", 0, u"中国历史"}, Case{u"永", 1, u"世界地理"},
                        Case{u"咏", 2, u"中国地理"}, Case{u"天", 0, u"中国历史"}}) {
    SCOPED_TRACE(engine::ToUtf8(c.word));
    EXPECT_EQ(HanZiWikiOtherGameControl::GameIndexFor(c.word), c.index);
    engine::Ref<HanZiWikiOtherGameControl> box = Open(c.word);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->_gameIndex, c.index);
    EXPECT_EQ(box->_showWikiGame.size(), 3u);
    for (const char16_t* g : {u"中国历史", u"世界地理", u"中国地理"})
      EXPECT_EQ(Container(g)->ActiveSelf(), std::u16string(g) == c.game) << engine::ToUtf8(g);
    // Region colliders are on just for the map that is showing; otherwise a touch could pick a
    // region of a hidden map lying at the same place.
    for (const char16_t* g : {u"世界地理", u"中国地理"})
      for (engine::GameObject* r : Map(g)->Provinces())
        EXPECT_EQ(r->GetComponent<engine::PolygonCollider2D>()->Enabled(),
                  std::u16string(g) == c.game);
    auto* label = box->TBox->Find(u"百科知识标签")->GetComponent<engine::TextMesh>();
    EXPECT_EQ(label->text, c.game);
    // The box stands at (14/15, 0.9) of the screen.
    const engine::Vec2 s = WikiSideScreenOf(box->TBox.Get());
    EXPECT_NEAR(s.x, engine::Screen::Width() * 14.f / 15.f, 1);
    EXPECT_NEAR(s.y, engine::Screen::Height() * 0.9f, 1);
  }
}

TEST_F(WikiSideGamesTest, ThreeTapsCycleBackToTheFirstGame) {
  engine::Ref<HanZiWikiOtherGameControl> box = Open();
  ASSERT_TRUE(box);
  auto* picture = box->TBox->GetComponent<engine::SpriteRenderer>();
  auto* collider = box->TBox->GetComponent<engine::Collider2D>();
  ASSERT_EQ(box->TBoxSprites.size(), 2u);
  // Picture 0 is the box at rest and picture 1 the box while it switches.
  EXPECT_EQ(picture->sprite, box->TBoxSprites[0]);
  for (const char16_t* game : {u"世界地理", u"中国地理", u"中国历史"}) {
    TapBox(box.Get());
    EXPECT_EQ(picture->sprite, box->TBoxSprites[1]) << "just tapped";
    EXPECT_FALSE(collider->Enabled()) << "no second tap while it switches";
    // This tap falls into the switch and must be ignored. If it counted, the cycle would move two
    // games on and the next check would see the wrong one.
    TapBox(box.Get());
    StepSeconds(0.25);
    EXPECT_EQ(box->CurrentGame(), game);
    EXPECT_TRUE(Container(game)->ActiveSelf());
    EXPECT_EQ(picture->sprite, box->TBoxSprites[0]);
    EXPECT_TRUE(collider->Enabled());
  }
  // Four entries for three taps: the first is the switch made when the scene opened.
  EXPECT_EQ(LoggedAfter("[HanZiWikiOtherGameControl] 切换到["),
            (std::vector<std::u16string>{u"中国历史", u"世界地理", u"中国地理", u"中国历史"}));
}

TEST_F(WikiSideGamesTest, OneFingerSlidOverFiveRegionsPlaysFiveRisingNotes) {
  engine::Ref<HanZiWikiOtherGameControl> box = Open(u"永");
  MapWiKiParent* map = Map(u"世界地理");
  ASSERT_TRUE(map);
  EXPECT_FALSE(map->LastColoredProvince) << "nothing coloured yet";
  for (engine::GameObject* r : map->Provinces()) EXPECT_TRUE(WikiSideWhite(r));
  const std::vector<std::u16string> names = {u"1-亚洲", u"2-欧洲", u"3-非洲", u"4-北美洲",
                                             u"5-南美洲"};
  // The finger goes down once and is not lifted until the end. The later regions are reached by
  // moves alone, which is what separates sliding from five taps.
  engine::Input::Inject(engine::InputEvent::Down(WikiSideScreenOf(Region(u"世界地理", names[0]))));
  Step();
  for (size_t i = 1; i < names.size(); ++i) {
    engine::Input::Inject(engine::InputEvent::Move(WikiSideScreenOf(Region(u"世界地理", names[i]))));
    // One step per region, so each position is handled by itself instead of being passed over by
    // the next move.
    Step();
  }
  engine::Input::Inject(engine::InputEvent::Up(WikiSideScreenOf(Region(u"世界地理", names.back()))));
  Step();
  EXPECT_EQ(LoggedAfter("[MapWiKiChild] 触摸["),
            (std::vector<std::u16string>{u"1-亚洲", u"2-欧洲", u"3-非洲", u"4-北美洲", u"5-南美洲"}));
  // The note number rises with each region entered and picks the clip within the note group, so
  // each of the five clips must have been played exactly once.
  EXPECT_EQ(LoggedAfter("] 音["), (std::vector<std::u16string>{u"0", u"1", u"2", u"3", u"4"}));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Played(MapWiKiParent::kNoteGroup, k), 1) << k;
  // Coloured is expected of the last region and white of the others: entering a region whitens the
  // one before it.
  for (engine::GameObject* r : map->Provinces())
    EXPECT_EQ(WikiSideWhite(r), r->Name() != names.back()) << engine::ToUtf8(r->Name());
  EXPECT_EQ(map->LastColoredProvince.Get(), Region(u"世界地理", names.back()));
  EXPECT_EQ(Region(u"世界地理", names.back())->GetComponent<engine::SpriteRenderer>()->color,
            AllConst::ALL_MAP_WIKI_COLORS[5]);
  engine::GameObject* label = map->PrintName();
  ASSERT_TRUE(label && label->ActiveSelf());
  auto* text = label->GetComponent<engine::TextMesh>();
  // The label shows the name without its number, 南美洲 from 5-南美洲. Three characters make the backing
  // 0.7 * 3 = 2.1 wide.
  EXPECT_EQ(text->text, u"南美洲");
  EXPECT_EQ(text->sortingLayerName, "古变今");
  EXPECT_EQ(text->sortingOrder, 2);
  auto* back = label->GetComponentInChildren<engine::SpriteRenderer>(true);
  EXPECT_NEAR(back->size.x, 0.7f * 3, 1e-5);
  EXPECT_EQ(back->drawMode, engine::SpriteRenderer::DrawMode::Sliced);
  // Hiding the map whitens its last region and hides the label.
  SwitchTo(box, u"中国地理");
  // The map pointer is still good here: switching games hides the map and does not destroy it.
  for (engine::GameObject* r : map->Provinces()) EXPECT_TRUE(WikiSideWhite(r));
  EXPECT_FALSE(label->ActiveSelf());
}

TEST_F(WikiSideGamesTest, RegionNumbersPickColoursNamesPickLabelWidths) {
  struct Colour {
    const char16_t* name;
    int entry;
  };
  // The number before the dash counts round in twelves, so 13 gives 1 and 12 gives 0. A decimal is
  // cut, 7.9 to 7, and a name without a leading number or with a negative one gives 0.
  for (const Colour& c : {Colour{u"13-x", 1}, Colour{u"x-y", 0}, Colour{u"1-东北", 1},
                          Colour{u"12-a", 0}, Colour{u"-5-b", 0}, Colour{u"7.9-c", 7}})
    EXPECT_EQ(MapWiKiParent::ColorIndexOf(c.name), c.entry) << engine::ToUtf8(c.name);
  struct Width {
    const char16_t* name;
    float width;
  };
  // Names of one to three characters take 0.7 each. Four characters are set tighter, at 0.56 each,
  // which gives 2.24 and not 2.8.
  for (const Width& w : {Width{u"亚洲", 1.4f}, Width{u"北美洲", 2.1f}, Width{u"南海诸岛", 2.24f},
                         Width{u"东", 0.7f}})
    EXPECT_NEAR(MapWiKiChild::LabelWidthFor(w.name), w.width, 1e-5) << engine::ToUtf8(w.name);
  // The number and dash are dropped, and so are the spaces around the name.
  EXPECT_EQ(MapWiKiParent::PrintedNameOf(u"3- 非洲 "), u"非洲");
  // The notes climb and wrap after fourteen.
  Open();
  MapWiKiParent* map = Map(u"世界地理");
  // Each call returns the current count and moves it on. Calls 0 to 13 give 0 to 13, and the
  // fifteenth is 0 again; the scene was just opened, so the count starts at zero.
  for (int k = 0; k < 15; ++k) EXPECT_EQ(map->GetClickTimes(), k % 14);
}

TEST_F(WikiSideGamesTest, ThreeHitsCountTheTargetDownOutsideTheStudySceneTheMapStays) {
  engine::Ref<HanZiWikiOtherGameControl> box = Open(u"咏");
  MapWiKiParent* map = Map(u"中国地理");
  engine::Ref<JerryHit> target(Target());
  ASSERT_TRUE(map && target);
  EXPECT_EQ(target->timesToHitJerry, 3);
  EXPECT_EQ(target->Count()->text, u"3");
  EXPECT_EQ(target->defTime, 5);
  // Remembered before the first hit, as the list shrinks by one with each.
  const size_t regions = map->Provinces().size();
  for (int left = 2; left >= 0; --left) {
    SCOPED_TRACE(left);
    // Held from before the hit. Once the target has jumped, RandomProvince names the next region,
    // while the checks below are about the one that was hit.
    engine::GameObject* region = map->RandomProvince.Get();
    ASSERT_TRUE(region);
    EXPECT_NEAR(target->gameObject()->Position().x, region->Position().x, 1e-4) << "on its region";
    Hit(target.Get());
    StepSeconds(0.1);
    EXPECT_EQ(target->timesToHitJerry, left);
    EXPECT_NEAR(target->Fill()->fillAmount, 0, 1e-4);
    EXPECT_FALSE(target->Collider()->Enabled());
    EXPECT_EQ(Played(0, 5), 1) << "the wrong sound";
    const engine::Color colour =
        AllConst::ALL_MAP_WIKI_COLORS[static_cast<size_t>(MapWiKiParent::ColorIndexOf(region->Name()))];
    // Searched by part of the name under the canvas, at whatever depth it was put.
    engine::GameObject* cloud = WikiSideFindPart(HZuvo::Me().GetCanvas(), JerryHit::kCloud);
    ASSERT_TRUE(cloud) << "the cloud on the canvas";
    EXPECT_EQ(cloud->LocalScale().x, JerryHit::kCloudScale);
    EXPECT_EQ(cloud->GetComponentInChildren<engine::ParticleSystem>(true)->main.startColor.min, colour);
    // Removed so that the next round's search can only find that round's own cloud.
    engine::Destroy(cloud);
    // With 2 left one region has gone, with 0 left three have. The region object itself remains,
    // coloured, and just leaves the list of choices.
    EXPECT_EQ(map->Provinces().size(), regions - (3 - left)) << "the hit region dropped";
    EXPECT_EQ(region->GetComponent<engine::SpriteRenderer>()->color, colour) << "coloured on release";
    // The last hit has no jump after it, so the checks on the next round do not apply.
    if (left == 0) break;
    EXPECT_FALSE(target->Count()->gameObject()->ActiveSelf()) << "count hidden until it jumps";
    // With the two frames of the hit and the 0.1 s above this comes to about 2.93 s, just short of
    // the jump at 3 s. The 0.3 s further down carries it past.
    StepSeconds(2.8);
    EXPECT_EQ(map->RandomProvince.Get(), region);
    EXPECT_TRUE(map->PrintName()->ActiveSelf()) << "the hit region named";
    StepSeconds(0.3);
    EXPECT_NE(map->RandomProvince.Get(), region) << "jumped 3 s after the hit";
    EXPECT_FALSE(map->PrintName()->ActiveSelf()) << "the name left with the round";
    EXPECT_TRUE(target->Count()->gameObject()->ActiveSelf());
    EXPECT_EQ(target->Count()->text, engine::ToUtf16(std::to_string(left)));
    EXPECT_TRUE(target->Collider()->Enabled());
    EXPECT_NEAR(target->Fill()->fillAmount, 1, 1e-4);
  }
  // Outside the study scene the map stays; the target hides and counts no further.
  StepSeconds(12);
  EXPECT_TRUE(Container(u"中国地理"));
  // The reference to the target outlives its hiding, so the count can still be read and seen to
  // stay at 0.
  EXPECT_FALSE(target->gameObject()->ActiveSelf());
  EXPECT_EQ(target->timesToHitJerry, 0);
  EXPECT_EQ(CountLogged("[JerryHit] 打中["), 3);
  EXPECT_EQ(CountLogged("[MapWiKiParent] 游戏结束"), 1);
}

TEST_F(WikiSideGamesTest, InTheStudySceneTheLastHitClosesTheMapAfterOneAndAHalfSeconds) {
  engine::Ref<HanZiWikiOtherGameControl> box = Open(u"咏");
  // Creates the study scene, whose presence is what makes the finished game close its map. The
  // previous test runs without it and the map stays.
  Host();
  ASSERT_TRUE(Driver().studySceneMono);
  engine::Ref<JerryHit> target(Target());
  ASSERT_TRUE(target);
  // One hit left, so a single hit is the last one and the three rounds need not be played.
  target->timesToHitJerry = 1;
  // Held as a reference instead of being looked up again, because Container already gives null for
  // an object that is merely pending, and the check at 1.4 s must tell the two apart.
  engine::Ref<engine::GameObject> container(Container(u"中国地理"));
  Hit(target.Get());
  StepSeconds(1.4);
  EXPECT_TRUE(container && !container->IsDestroyPending());
  // The two steps of the hit and the two waits add up to about 1.63 s, against 1.43 s at the check
  // before, so the close must fall between them.
  StepSeconds(0.2);
  EXPECT_FALSE(container) << "gone at 1.5 s";
  // The gone game leaves the cycle.
  Step();
  EXPECT_EQ(box->_wikiGames, (std::vector<std::u16string>{u"中国历史", u"世界地理"}));
  // The closed game was the last in the list, so the next tap goes round to the first.
  TapBox(box.Get());
  StepSeconds(0.3);
  EXPECT_EQ(box->CurrentGame(), u"中国历史");
}

TEST_F(WikiSideGamesTest, ClosedGamesLeaveTheCycleAndWithNoneLeftTheBoxHides) {
  engine::Ref<HanZiWikiOtherGameControl> box = Open(u"永");
  // The world map's close button.
  engine::GameObject* close = Map(u"世界地理")->gameObject()->Find(u"关闭画布/btn关闭");
  ASSERT_TRUE(close);
  // Pressed through the button itself, which leaves picking and screen positions out of this test.
  close->GetComponent<engine::Button>()->Press();
  Step(2);
  EXPECT_FALSE(Container(u"世界地理"));
  // The remaining games keep their order, so the cycle goes on with the one that followed the
  // closed game.
  EXPECT_EQ(box->_wikiGames, (std::vector<std::u16string>{u"中国历史", u"中国地理"}));
  TapBox(box.Get());
  StepSeconds(0.3);
  EXPECT_EQ(box->CurrentGame(), u"中国地理") << "the game after the closed one";
  TapBox(box.Get());
  StepSeconds(0.3);
  EXPECT_EQ(box->CurrentGame(), u"中国历史");
  // The history view's own close and the China map's.
  engine::Destroy(Container(u"中国历史"));
  // The China map is closed by its own method while the history container was destroyed directly.
  // The box has to notice both ways of losing a game.
  Map(u"中国地理")->CloseMap();
  Step(2);
  EXPECT_TRUE(box->_wikiGames.empty());
  EXPECT_FALSE(box->TBox->ActiveSelf()) << "no game left: the box hides";
  EXPECT_EQ(CountLogged("[HanZiWikiOtherGameControl] 没有游戏了"), 1);
  // The scene runs on for half a second with an empty cycle, to show that the frames still pass
  // without games.
  StepSeconds(0.5);
}

TEST_F(WikiSideGamesTest, ATargetOutOfRegionsHides) {
  Open(u"咏");
  MapWiKiParent* map = Map(u"中国地理");
  engine::Ref<JerryHit> target(Target());
  ASSERT_TRUE(map && target);
  const size_t regions = map->Provinces().size();
  // More hits than there are regions, so the target can only end by running out of regions and not
  // by its count.
  target->timesToHitJerry = 100;
  for (size_t i = 0; i < regions && target->gameObject()->ActiveSelf(); ++i) {
    Hit(target.Get());
    // Longer than the 3 s between a hit and the jump, so the target is on a new region and can be
    // hit again.
    StepSeconds(3.2);
  }
  EXPECT_TRUE(map->Provinces().empty());
  EXPECT_FALSE(target->gameObject()->ActiveSelf());
  EXPECT_EQ(CountLogged("[JerryHit] 没有地区了"), 1);
  // One count per region: the number of hits taken off equals the number of regions there were at
  // the start.
  EXPECT_EQ(target->timesToHitJerry, 100 - static_cast<int>(regions));
}
