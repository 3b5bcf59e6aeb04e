// The road's HUD on the study scene component: the link and toggle handler lists, the coins'
// flight into the score bar, the master mark, the pet, the weapons, the toggles and the settings
// box behind the parents' gate.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/DialogueBox.h"
#include "core/Note.h"
#include "data/AllConst.h"
#include "engine/core/PositionConstraint.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/core/Prototype.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "services/DialogueBoxOnParentControl.h"
#include "services/MyButton.h"
#include "services/ServicesHooks.h"
#include "engine/tween/TweenAnimation.h"
#include "study/ConfigGameElementsBox.h"
#include "study/LevelScoreBar.h"
#include "study/PetAnimalController.h"
#include "study/Player.h"
#include "study/PlayerFootTextTap.h"
#include "study/PromotionAnimation.h"
#include "study/RoadEvent.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using Hud = FlowLineStudySceneMono;

namespace {

// Adds what the road's HUD needs to the study fixture. Most tests load the road, act on the scene
// component directly and compare its fields, objects and log. The hooks and preferences lie
// outside the scene, so tests with several rows set them again for each row or put them back.
class StudyRoadHudTest : public zuvotest::StudyTest {
 protected:
  // The base goes first; the component types, the tweens and the services' hooks follow, in place
  // before a test loads the scene.
  void SetUp() override {
    StudyTest::SetUp();
    engine::ComponentType::Register<engine::PositionConstraint>("PositionConstraint");
    engine::ComponentType::Register<DialogueBoxOnParentControl>("DialogueBoxOnParentControl");
    engine::TweenAnimation::Register();
    InstallServicesHooks();
  }
  // The study screen, its first frame run.
  FlowLineStudySceneMono* Road() {
    FlowLineStudySceneMono* scene = Load(u"03识字模块");
    // An ASSERT cannot be used in a function that returns a value, so a failed load is only noted
    // here and the callers assert on the pointer again.
    EXPECT_TRUE(scene);
    return scene;
  }
  // A gold coin template one unit wide, at the scene root.
  engine::GameObject* CoinTemplate(std::u16string_view name, float scale) {
    auto* g = engine::GameObject::Create(std::u16string(name));
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Find(engine.Assets(), "跨场景的资源/图片-金币");
    g->SetLocalScale({scale, scale, 1});
    // The template stays inactive, so it does not show as a coin of its own.
    g->SetActive(false);
    return g;
  }
  // The flying coins are direct children of the scene's object, named by type, a dot and an index,
  // such as gold.0. Coins already waiting to be destroyed are left out, so the list holds those
  // still in play.
  std::vector<engine::GameObject*> Coins(FlowLineStudySceneMono* scene, std::u16string_view type) {
    std::vector<engine::GameObject*> out;
    for (const auto& c : scene->gameObject()->Children())
      if (c->Name().starts_with(std::u16string(type) + u".") && !c->IsDestroyPending())
        out.push_back(c.get());
    return out;
  }
  // Counts the objects tagged as audio players. A test takes the count beforehand and reads a rise
  // as a sound having started.
  int Sounds() {
    return static_cast<int>(
        engine::GameObject::FindGameObjectsWithTag(AllConst::Tag_AudioPlayer).size());
  }
  // Engine time moves on with the steps, so the waits below are measured in simulated seconds.
  double Now() { return engine.Time().TimeSeconds(); }
};

TEST_F(StudyRoadHudTest, LinkHandlersRunInOrderAndADestroyedOwnerIsSkipped) {
  FlowLineStudySceneMono* scene = Host();
  std::vector<std::string> seen;
  auto* a = engine::GameObject::Create(u"a");
  auto* b = engine::GameObject::Create(u"b");
  // This handler belongs to a, which is destroyed before the first raise, so it must not run.
  scene->StartLink.Add(engine::Ref<engine::Object>(a), [&] { seen.push_back("a"); });
  // Without an owner a handler stays until it is removed by the id that Add returns.
  const int freeId = scene->StartLink.Add([&] { seen.push_back("free"); });
  // Declared ahead of the remover, which captures it by reference. It is filled only when b's
  // handler is connected, still before the raise.
  engine::Connection cb;
  // A handler that removes a later one during the raise: that one does not run.
  scene->StartLink.Add([&] {
    seen.push_back("remover");
    cb.Disconnect();
  });
  cb = scene->StartLink.Connect(engine::Ref<engine::Object>(b), [&] { seen.push_back("b"); });
  scene->StartLink.Add([&] { seen.push_back("late"); });
  // Destroy takes effect only as the frame runs, hence the step before the raise.
  engine::Destroy(a);
  Step();
  scene->RaiseStartLink();
  // Five handlers were added: a's owner is gone and b was cut off by the remover during this very
  // raise, so the other three run in the order they were added.
  EXPECT_EQ(seen, (std::vector<std::string>{"free", "remover", "late"}));
  seen.clear();
  scene->StartLink.Remove(freeId);
  scene->RaiseStartLink();
  EXPECT_EQ(seen, (std::vector<std::string>{"remover", "late"}));
  // Of the five, a, b and free are gone, which leaves the remover and late.
  EXPECT_EQ(scene->StartLink.Count(), 2);

  // The three toggle lists carry a bool but follow the same rule about owners, so they share one
  // check.
  struct Case {
    RoadEvent<bool>* list;
  } cases[] = {{&scene->OnClickMonsterToggle}, {&scene->OnClickJumpToggle},
               {&scene->OnClickMoveToggle}};
  for (const Case& c : cases) {
    auto* owner = engine::GameObject::Create(u"owner");
    std::vector<bool> got;
    c.list->Add(engine::Ref<engine::Object>(owner), [&](bool on) { got.push_back(on); });
    EXPECT_TRUE(c.list->HasHandlers());
    c.list->Raise(true);
    engine::Destroy(owner);
    Step();
    EXPECT_FALSE(c.list->HasHandlers()) << "a destroyed owner counts for nothing";
    c.list->Raise(false);
    // The second raise, with false, finds nobody; only the first value was received.
    EXPECT_EQ(got, std::vector<bool>{true});
  }
}

}  // namespace

TEST_F(StudyRoadHudTest, ThreeGoldCoinsLineUpThenFlyOneAfterAnotherWithTheSoundAt02) {
  FlowLineStudySceneMono* scene = Road();
  ASSERT_TRUE(scene && scene->scoreBar.Get());
  scene->centerCoin.Reset(CoinTemplate(u"金", 1));
  LevelScoreBar* bar = scene->scoreBar.Get();
  // Only the difference is checked, so the score the road starts with does not matter.
  const float before = bar->_scoreValue;
  const int soundsBefore = Sounds();
  const double t0 = Now();
  scene->CollectScoreForLevelUp(u"gold", 3, {0, 1, 0});
  // Refs and not plain pointers: the coins are destroyed when they land, and a Ref can still be
  // asked afterwards whether its object is there.
  std::vector<engine::Ref<engine::GameObject>> coins;
  for (engine::GameObject* c : Coins(scene, u"gold")) coins.emplace_back(c);
  ASSERT_EQ(coins.size(), 3u);
  // The row is centred on the given x of 0 with 1.05 between neighbours, which is the coin's width
  // of 1 and a gap of 0.05.
  const float xs[] = {-1.05f, 0, 1.05f};
  std::vector<engine::Vec3> starts;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(coins[i]->Position().x, xs[i], 1e-4) << i;
    EXPECT_NEAR(coins[i]->Position().y, 1, 1e-4);
    EXPECT_EQ(coins[i]->Name(), u"gold." + engine::ToUtf16(std::to_string(i)));
    starts.push_back(coins[i]->Position());
  }
  // The moment each coin first leaves its place, and the sound's.
  std::vector<double> left(3, -1);
  // Minus one marks a moment not seen yet, so that only the first change is recorded.
  double sound = -1;
  // One second covers the last start at 0.24 as well as the flights, so the landing can be checked
  // after the loop.
  while (Now() - t0 < 1.0) {
    Step();
    for (size_t i = 0; i < 3; ++i)
      if (left[i] < 0 && coins[i].Get() && coins[i]->Position() != starts[i]) left[i] = Now() - t0;
    if (sound < 0 && Sounds() > soundsBefore) sound = Now() - t0;
  }
  // The first coin waits 0.1 seconds and each further one 0.07 more: 0.1, 0.17, 0.24.
  const double want[] = {0.1, 0.17, 0.24};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_GE(left[i], want[i] - 1e-6) << i;
    // Positions are read once a step, so a start may be noticed late; two frames are allowed for
    // that.
    EXPECT_LE(left[i], want[i] + 2 * kFrame) << i;
    EXPECT_FALSE(coins[i].Get() && !coins[i]->IsDestroyPending()) << "landed and gone";
  }
  EXPECT_GE(sound, 0.2 - 1e-6);
  EXPECT_LE(sound, 0.2 + 2 * kFrame);
  EXPECT_NEAR(bar->_scoreValue - before, 3, 1e-4) << "a gold coin is worth 1";
}

TEST_F(StudyRoadHudTest, SilverCoinsStartOnTheirPathAndEachAddsATenth) {
  // In the second row four coins get a path of two points: coins 0 and 1 start on the path, coins
  // 2 and 3 in the row.
  struct Row {
    const char* what;
    int coins;
    size_t pathPoints;
  } rows[] = {{"a point a coin", 7, 7}, {"a short path: the rest in the row", 4, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FlowLineStudySceneMono* scene = Road();
    ASSERT_TRUE(scene && scene->scoreBar.Get());
    scene->centerCoin.Reset(CoinTemplate(u"金", 1));
    scene->silverCoin.Reset(CoinTemplate(u"银", 0.5f));
    LevelScoreBar* bar = scene->scoreBar.Get();
    const float before = bar->_scoreValue;
    // The points climb to the right from (-2, 0); the second is (-1.3, 0.5). None lies at the
    // height of the row, y = -1, so the two kinds of start cannot be confused.
    std::vector<engine::Vec3> path;
    for (size_t i = 0; i < row.pathPoints; ++i)
      path.push_back({static_cast<float>(i) * 0.7f - 2, 0.5f * static_cast<float>(i), 0});
    const double t0 = Now();
    scene->CollectScoreForLevelUp(u"silver", row.coins, {0, -1, 0}, path);
    std::vector<engine::Ref<engine::GameObject>> coins;
    for (engine::GameObject* c : Coins(scene, u"silver")) coins.emplace_back(c);
    ASSERT_EQ(coins.size(), static_cast<size_t>(row.coins));
    std::vector<engine::Vec3> starts;
    for (size_t i = 0; i < coins.size(); ++i) {
      const engine::Vec3 p = coins[i]->Position();
      if (i < path.size()) {
        EXPECT_NEAR(p.x, path[i].x, 1e-4) << i;
        EXPECT_NEAR(p.y, path[i].y, 1e-4) << i;
      } else {
        // A coin without a point keeps its own index in a row reckoned for all the coins: with
        // four coins and two points, the third takes place 2 of 4, not place 0 of 2.
        EXPECT_NEAR(p.x, Hud::CoinRowX(0, 0.5f, 0.15f, static_cast<int>(i), row.coins), 1e-4) << i;
        EXPECT_NEAR(p.y, -1, 1e-4) << i;
      }
      EXPECT_NEAR(coins[i]->LocalScale().x, 0.5f, 1e-5);
      starts.push_back(p);
    }
    std::vector<double> left(coins.size(), -1);
    // The last of seven coins leaves at 2.4 + 6 * 0.07 = 2.82 seconds, so 3.5 leaves time for it
    // to land before the score is read.
    while (Now() - t0 < 3.5) {
      Step();
      for (size_t i = 0; i < coins.size(); ++i)
        if (left[i] < 0 && coins[i].Get() && coins[i]->Position() != starts[i])
          left[i] = Now() - t0;
    }
    for (size_t i = 0; i < coins.size(); ++i) {
      // The same 0.07 between coins as with gold, but the first leaves only after 2.4 seconds.
      const double want = 2.4 + 0.07 * static_cast<double>(i);
      EXPECT_GE(left[i], want - 1e-6) << i;
      EXPECT_LE(left[i], want + 2 * kFrame) << i;
    }
    // Seven coins add 0.7 and four add 0.4, whichever place they started from.
    EXPECT_NEAR(bar->_scoreValue - before, 0.1f * static_cast<float>(row.coins), 1e-4);
  }
  // Written for the short path of the second row; the first row has a point for every coin.
  EXPECT_TRUE(Logged("the rest start in the row"));
}

TEST_F(StudyRoadHudTest, ArrowCountChangesAndTheAttackButton) {
  // Each row gives the state before the change, the change with the new total, and what must hold
  // afterwards. The last three numbers are how often each hook has to be called.
  struct Row {
    const char* what;
    bool stabReady;
    Hud::_weaponState before;
    int change, total;
    Hud::_weaponState after;
    bool needChangeToBow;
    const char16_t* shown;  // the icon shown afterwards
    const char16_t* count;  // the button's count afterwards
    int switchAnims, bows, sticks;
  } rows[] = {
      {"+1/1 during a stab: only the flag", true, Hud::_weaponState::Stick, 1, 1,
       Hud::_weaponState::Stick, true, u"棍子", u"0", 0, 0, 0},
      {"+1/1: the bow comes back", false, Hud::_weaponState::Stick, 1, 1, Hud::_weaponState::Bow,
       false, u"箭", u"1", 1, 1, 0},
      {"+1/3: the count only", false, Hud::_weaponState::Bow, 1, 3, Hud::_weaponState::Bow,
       false, u"箭", u"3", 0, 0, 0},
      {"the last arrow: the stick", false, Hud::_weaponState::Bow, -1, 0,
       Hud::_weaponState::Stick, false, u"棍子", u"0", 0, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FlowLineStudySceneMono* scene = Road();
    ASSERT_TRUE(scene && scene->btnPlayerAttack.Get());
    int anims = 0, bows = 0, sticks = 0;
    // Counts only a switch from 0 to 1; a call with other arguments adds nothing. The hooks belong
    // to the class and not to the scene, and they capture this row's counters by reference, so
    // each row has to set them anew.
    Hud::hudHooks().PlaySwitchWeaponAnim = [&](int from, int to) {
      anims += from == 0 && to == 1;
    };
    Hud::hudHooks().SwitchBow = [&] { ++bows; };
    Hud::hudHooks().SwitchAttackToStick = [&] { ++sticks; };
    const bool startStick = row.before == Hud::_weaponState::Stick;
    // The button's icon and the weapon state are set separately, and they have to agree before the
    // change is applied.
    scene->SwitchButtonStatus(startStick ? u"棍子" : u"箭");
    scene->_currentWeaponState = row.before;
    // While a stab is ready the return of the bow is put off: needChangeToBow is raised, and the
    // state, the icon and the hooks stay as they are.
    scene->isPlayingStabReady = row.stabReady;
    scene->UpdateArrowCount(row.change, row.total);
    EXPECT_EQ(scene->_currentWeaponState, row.after);
    EXPECT_EQ(scene->needChangeToBow, row.needChangeToBow);
    // This follows the total even when the weapon does not change: in the stab row it is already
    // true with the stick still in hand.
    EXPECT_EQ(scene->_stillHasArrow, row.total > 0);
    EXPECT_EQ(scene->btnPlayerAttack->Name(), row.shown);
    auto* note = scene->btnPlayerAttack->GetComponent<Note>();
    // The siblings held by the Note are the button's icons, told apart by name; just the one for
    // the current weapon may be active.
    for (const auto& icon : note->mySiblings)
      EXPECT_EQ(icon->ActiveSelf(), icon->Name() == row.shown) << engine::ToUtf8(icon->Name());
    // In the stab row the number still reads 0 although the total is 1, because the button is not
    // touched until the switch.
    EXPECT_EQ(scene->btnPlayerAttack->Find(u"数量")->GetComponent<engine::Text>()->text, row.count);
    // Compared as one list, so a failure prints the three counts together.
    EXPECT_EQ((std::vector<int>{anims, bows, sticks}),
              (std::vector<int>{row.switchAnims, row.bows, row.sticks}));
  }
}

TEST_F(StudyRoadHudTest, TheAttackButtonLetGo) {
  // The result is true only for the bow with arrows, held or not. The bow without arrows falls
  // back to the stick on this call and reports false.
  struct Row {
    const char* what;
    Hud::_weaponState state;
    bool hasArrow, isDown;
    bool result;
    Hud::_weaponState after;
    int sticks;
  } rows[] = {
      {"stick in hand", Hud::_weaponState::Stick, true, false, false, Hud::_weaponState::Stick, 0},
      {"bow with arrows", Hud::_weaponState::Bow, true, false, true, Hud::_weaponState::Bow, 0},
      {"bow with arrows, held", Hud::_weaponState::Bow, true, true, true, Hud::_weaponState::Bow, 0},
      {"bow, no arrows", Hud::_weaponState::Bow, false, false, false, Hud::_weaponState::Stick, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FlowLineStudySceneMono* scene = Road();
    ASSERT_TRUE(scene);
    int sticks = 0;
    Hud::hudHooks().SwitchAttackToStick = [&] { ++sticks; };
    // The fields are written directly, so each row starts from its exact state without going
    // through UpdateArrowCount.
    scene->_currentWeaponState = row.state;
    scene->_stillHasArrow = row.hasArrow;
    EXPECT_EQ(scene->OnButtonClick(row.isDown), row.result);
    EXPECT_EQ(scene->_currentWeaponState, row.after);
    EXPECT_EQ(scene->IsHoldingStick(), row.after == Hud::_weaponState::Stick);
    // The character's hook must give the same answer as the scene, also right after the fall back
    // to the stick.
    EXPECT_EQ(Player::hooks().IsHoldingStick(), row.after == Hud::_weaponState::Stick)
        << "the character asks the HUD";
    EXPECT_EQ(sticks, row.sticks);
  }
}

TEST_F(StudyRoadHudTest, TheButtonsFollowTheSettingsFromTheFirstFrame) {
  struct Row {
    const char* what;
    std::map<std::u16string, std::u16string> prefs;
    bool attack, jump, move;
  } rows[] = {
      {"all shown", {}, true, true, true},
      {"no jump", {{u"路面上显示跳跃按钮_bool", u"false"}}, true, false, true},
      {"no move button: automatic, all hidden", {{u"路面上显示前进按钮_bool", u"false"}}, false,
       false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Written before the road loads, because the buttons are expected to be right from its first
    // frame.
    for (const auto& [k, v] : row.prefs) SetPref(k, v);
    FlowLineStudySceneMono* scene = Road();
    ASSERT_TRUE(scene && scene->btnJump.Get() && scene->btnMove.Get());
    EXPECT_EQ(scene->btnPlayerAttack->ActiveSelf(), row.attack);
    EXPECT_EQ(scene->btnJump->gameObject()->ActiveSelf(), row.jump);
    EXPECT_EQ(scene->btnMove->gameObject()->ActiveSelf(), row.move);
    // Without the move button the character walks by itself, and IsStudying reports that.
    EXPECT_EQ(scene->IsStudying(), !row.move);
    // Put back to true, so the next row starts with the buttons shown again.
    for (const auto& [k, v] : row.prefs) SetPref(k, u"true");
  }
}

TEST_F(StudyRoadHudTest, ARenamedMasterThatWentIsSkipped) {
  FlowLineStudySceneMono* scene = Road();
  ASSERT_TRUE(scene && scene->_masterMark.Get());
  auto* a = engine::GameObject::Create(u"怪A");
  auto* b = engine::GameObject::Create(u"怪B");
  b->SetPosition({3, 1, 0});
  scene->BecomeMaster(a);
  // Becoming master appends the mark to the object's own name.
  EXPECT_EQ(a->Name(), u"怪A*主");
  EXPECT_TRUE(scene->_masterMark->gameObject()->ActiveSelf());
  scene->BecomeMaster(b);
  // Only the last character goes; the asterisk stays on a former master.
  EXPECT_EQ(a->Name(), u"怪A*") << "the previous master loses its mark";
  // The current master is destroyed while the scene still counts it as master, which is the case
  // the next call has to get through.
  engine::Destroy(b);
  Step();
  auto* c = engine::GameObject::Create(u"怪C");
  scene->BecomeMaster(c);  // the previous master is gone: nothing to rename
  EXPECT_EQ(c->Name(), u"怪C*主");
  engine::PositionConstraint* mark = scene->_masterMark.Get();
  // After three masters the constraint still has one source: the new one replaces the old and is
  // not added beside it.
  ASSERT_EQ(mark->SourceCount(), 1);
  EXPECT_EQ(mark->GetSource(0).sourceTransform.Get(), c);
}

TEST_F(StudyRoadHudTest, ANewPetWithoutATemplateKeepsThePetThereIs) {
  FlowLineStudySceneMono* scene = Road();
  ASSERT_TRUE(scene && scene->petParent.Get());
  // One more frame before the holder is looked at, so that the first pet is in it.
  Step();
  engine::GameObject* holder = scene->petParent.Get();
  ASSERT_GT(holder->ChildCount(), 0);
  // A Ref shows whether this very pet survives; counting the holder's children would not notice a
  // replacement.
  engine::Ref<engine::GameObject> pet(holder->Child(0));
  // No pet template has this name, so the call must leave the holder alone and log that the
  // present pet is kept.
  scene->CreateNewPetOnLevelUp(u"没有这种宠物");
  Step();
  EXPECT_TRUE(pet.Get() && !pet->IsDestroyPending()) << "kept";
  EXPECT_TRUE(Logged("保留现在的宠物"));
}

TEST_F(StudyRoadHudTest, TheSettingsBoxActsLiveAndSavesOnlyBehindTheGate) {
  struct Row {
    const char* what;
    bool change;      // the jump toggle switched off
    bool rightAnswer; // only with a change
    bool gate;
    bool jumpShownAfter;
    bool storedJump;
  } rows[] = {
      {"unchanged: closes without the gate", false, false, false, true, true},
      {"changed, wrong answer: the road as stored", true, false, true, true, true},
      {"changed, right answer: saved", true, true, true, false, false},
  };
  // The order of the rows matters: the last one stores the jump button as off, and the two before
  // it expect it stored as on.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FlowLineStudySceneMono* scene = Road();
    ASSERT_TRUE(scene && scene->btnJump.Get());
    DialogueBox* box = Facade().CreateBox_SettingGameElements();
    ASSERT_TRUE(box);
    auto* config = box->GetComponent<ConfigGameElementsBox>();
    ASSERT_TRUE(config);
    // Taken before the button is pressed, since the box may be destroyed by the time its closing
    // is checked.
    engine::Ref<engine::GameObject> boxObject(box->gameObject());
    Step();
    // Four settings written one after another as text, the monsters first. The other three are on
    // in each row, since nothing has been saved as off yet.
    EXPECT_EQ(config->_originValue, u"FalseTrueTrueTrue") << "monsters always read off";
    if (row.change) {
      config->toggleShowBtnJump->SetIsOn(false);
      EXPECT_FALSE(scene->btnJump->gameObject()->ActiveSelf()) << "the toggle acts at once";
    }
    config->btnConfirm->Press();
    Step();
    // The gate is looked up after the press; it stays null in the unchanged row, where the box
    // closes straight away.
    auto* quiz = Facade().GetCanvas()->GetComponentInChildren<DialogueBoxOnParentControl>();
    EXPECT_EQ(quiz != nullptr, row.gate);
    if (quiz) {
      // The right answer is read from the quiz itself, so the test does not depend on which sum
      // was set.
      const std::u16string typed = row.rightAnswer ? quiz->Answer() : u"00";
      for (char16_t d : typed) {
        // The keys are objects named after their digit, so each character of the answer finds its
        // own button.
        quiz->keyboards->Find(std::u16string(1, d))->GetComponent<engine::Button>()->Press();
        StepSeconds(0.12);
      }
      StepSeconds(0.2);
      if (!row.rightAnswer) {
        // A wrong answer brings up a refusal, which has to be dismissed before the settings box is
        // expected to be gone.
        engine::GameObject* refusal = engine::GameObject::FindInScenes(u"弹窗-小型-单按钮");
        ASSERT_TRUE(refusal);
        refusal->GetComponent<DialogueBox>()->btnRight->Press();
      }
      StepSeconds(0.3);
    }
    EXPECT_FALSE(boxObject.Get() && !boxObject->IsDestroyPending()) << "the box closed";
    // After a wrong answer the button is visible again, so the change made live has been undone
    // from the stored settings.
    EXPECT_EQ(scene->btnJump->gameObject()->ActiveSelf(), row.jumpShownAfter);
    // The stored value is checked apart from the button, because the toggle moves the button
    // before anything is saved.
    EXPECT_EQ(HPrefs::Me().ShowBtnJump(), row.storedJump);
    StepSeconds(0.5);
  }
}

TEST_F(StudyRoadHudTest, TheMoveHintPulsesOnlyWithTheMoveButton) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "move button shown" : "automatic");
    SetPref(u"路面上显示前进按钮_bool", shown ? u"true" : u"false");
    FlowLineStudySceneMono* scene = Road();
    ASSERT_TRUE(scene && scene->tipCircleBtnMove.Get());
    engine::GameObject* tip = scene->tipCircleBtnMove.Get();
    // Hidden first, so whatever is visible afterwards is the work of ShowAndPlayTip.
    tip->SetActive(false);
    scene->ShowAndPlayTip(u"loop");
    EXPECT_EQ(tip->ActiveSelf(), shown);
    if (shown) {
      // The scale is taken right after the start and compared 0.3 seconds later, while the pulse
      // is growing.
      const float s0 = tip->LocalScale().x;
      StepSeconds(0.3);
      EXPECT_GT(tip->LocalScale().x, s0) << "the authored pulse plays";
      // Pausing also hides the hint; it does not merely stop at its present size.
      scene->PauseAnimation();
      EXPECT_FALSE(tip->ActiveSelf());
    }
  }
  // The loop ends with the button off, so the preference is put back here.
  SetPref(u"路面上显示前进按钮_bool", u"true");
}

TEST_F(StudyRoadHudTest, ATapOnTheFootLabelOpensTheScoreBoxOnlyWhileTheChildSteers) {
  for (bool steers : {true, false}) {
    SCOPED_TRACE(steers ? "the child steers" : "automatic");
    SetPref(u"路面上显示前进按钮_bool", steers ? u"true" : u"false");
    FlowLineStudySceneMono* scene = Road();
    ASSERT_TRUE(scene && scene->player.Get());
    engine::GameObject* label = scene->player->showingLevel.Get();
    ASSERT_TRUE(label);
    auto* tap = label->GetComponent<PlayerFootTextTap>();
    ASSERT_TRUE(tap) << "the label answers taps";
    // The label under the character shows the same title as the score bar.
    EXPECT_EQ(scene->player->FootTipText(), scene->scoreBar->GetCurrentTitle());
    // The collider gives a tap something to hit. The test itself calls OnTap directly and does not
    // go through hit testing.
    EXPECT_TRUE(label->GetComponent<engine::BoxCollider2D>());
    tap->OnTap();
    Step();
    engine::GameObject* box = Facade().GetCanvas()->Find(u"弹窗-小型-单按钮");
    // A box left over from before may still be found by name, so it counts as open only if it is
    // active and not waiting to be destroyed.
    const bool open = box && box->ActiveSelf() && !box->IsDestroyPending();
    EXPECT_EQ(open, steers);
    if (open) {
      auto* dialog = box->GetComponent<DialogueBox>();
      ASSERT_TRUE(dialog && dialog->title.Get());
      EXPECT_EQ(dialog->title->text, u"积分升官");
    }
  }
  SetPref(u"路面上显示前进按钮_bool", u"true");
}

TEST_F(StudyRoadHudTest, HeldButtonsAreLetGoWhenALinkStartsAndTheMonsterToggle) {
  FlowLineStudySceneMono* scene = Road();
  ASSERT_TRUE(scene && scene->btnJump.Get() && scene->btnPlayerAttack.Get());
  int ups = 0;
  // Both buttons feed one counter, so two means that each was let go once.
  scene->btnJump->onPointUp.AddListener([&] { ++ups; });
  scene->btnPlayerAttack->GetComponent<MyButton>()->onPointUp.AddListener([&] { ++ups; });
  // Neither button was pressed in this test; the pointer-up still reaches their listeners.
  scene->ReleaseBtnsDown();
  EXPECT_EQ(ups, 2) << "the attack and the jump button";

  int spawns = 0;
  Hud::hudHooks().SpawnSingleEnemy = [&] { ++spawns; };
  engine::GameObject* mark = scene->_masterMark->gameObject();
  // Hidden beforehand, so that a later change can be put down to the toggle.
  mark->SetActive(false);
  scene->OnToggleShowMonster(false);
  // Nobody listens on OnClickMonsterToggle yet, which is how the scene sees that there are no
  // enemies. Switching off asks for nothing; switching on asks the spawner once and leaves the
  // mark hidden.
  scene->OnToggleShowMonster(true);
  EXPECT_EQ(spawns, 1) << "without enemies the spawner is asked for one";
  EXPECT_FALSE(mark->ActiveSelf());
  std::vector<bool> heard;
  auto* enemy = engine::GameObject::Create(u"怪");
  // One listener with a living owner is enough to count as an enemy: the next toggle is passed on
  // to it and the spawner is not asked again.
  scene->OnClickMonsterToggle.Add(engine::Ref<engine::Object>(enemy),
                                  [&](bool on) { heard.push_back(on); });
  scene->OnToggleShowMonster(true);
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_TRUE(mark->ActiveSelf()) << "the mark shows with the enemies";
  EXPECT_EQ(spawns, 1);
}

TEST_F(StudyRoadHudTest, TheRankUpShowIsMadeOnceAndItsEndPutsTheBadgesBack) {
  FlowLineStudySceneMono* scene = Road();
  ASSERT_TRUE(scene && scene->scoreBar.Get() && scene->player.Get());
  LevelScoreBar* bar = scene->scoreBar.Get();
  // The badge is the object around the text. Its own parent is what gets hidden during the show,
  // hence the second Parent() in the checks below.
  engine::GameObject* left = bar->leftText->gameObject()->Parent();
  engine::GameObject* right = bar->rightText->gameObject()->Parent();
  scene->PlayLevelUpAnim();
  engine::GameObject* show = scene->_levelUpAnim.Get();
  ASSERT_TRUE(show);
  EXPECT_TRUE(show->ActiveSelf());
  EXPECT_EQ(left->Name(), bar->leftText->text) << "the badges are named after their titles";
  EXPECT_EQ(right->Name(), bar->rightText->text);
  EXPECT_FALSE(left->Parent()->ActiveSelf());
  EXPECT_FALSE(right->Parent()->ActiveSelf());
  EXPECT_TRUE(scene->player->FootTipText().empty()) << "the rank label is cleared for the show";
  auto* anim = show->GetComponent<PromotionAnimation>();
  ASSERT_TRUE(anim);
  ASSERT_FALSE(anim->onAnimationEnd.empty());
  // A copy is run, because an end handler may change the animation's own list while the loop goes
  // through it.
  auto ends = anim->onAnimationEnd;
  for (auto& end : ends) end();
  EXPECT_TRUE(left->Parent()->ActiveSelf());
  EXPECT_TRUE(right->Parent()->ActiveSelf());
  // The label was emptied for the show and takes its text from the bar again once the show has
  // ended.
  EXPECT_EQ(scene->player->FootTipText(), bar->GetCurrentTitle());
  // A second rank-up must reuse the same object, which comparing the pointers proves.
  scene->PlayLevelUpAnim();
  EXPECT_EQ(scene->_levelUpAnim.Get(), show) << "made once";
}
