// The road's buttons on the character (ControllerInput), the character's animation events
// (AnimationTrigger), the tap classifier and timed removal. The character comes from its prefab
// on a hand-built floor; the HUD is an unstarted scene component with three small buttons. The
// clock is stepped by hand.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/AllConst.h"
#include "data/UserType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prototype.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Text.h"
#include "services/MyButton.h"
#include "study/AnimationTrigger.h"
#include "study/AutoDestroy.h"
#include "study/ControllerInput.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

// Drives the controller, the animation events and the timed removal directly, then looks at what
// they leave on the character, the buttons and the sound players. Road builds a fresh floor,
// character, HUD and controller, and the tests call the handlers as a button would, passing the
// button's object. Some effects are expected at once and others after stepped frames, so the place
// of each step is part of what is tested. Sounds are recognised by comparing clip pointers with
// those of the sound table. One test loads the real study scene to check that its buttons are
// wired to the same handlers.
const engine::Color kGrey = engine::Color::FromBytes(0xB4, 0xB4, 0xB4);
// Differs from both the pressed grey and the released white, so a label that was left alone can be
// told from one that was recoloured.
const engine::Color kOwn = engine::Color::FromBytes(0xFF, 0x80, 0x00);

// Keeps the character, the HUD and the controller that Road fills in; until Road has run they are
// null, and the button accessors below must not be used.
class RoadControlsTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    engine::Physics2D::For(engine);
  }

  // The floor (top y 0), the character standing on it, a HUD with three buttons and the
  // controller: `p`, `hud`, `input`.
  void Road() {
    auto* floor = engine::GameObject::Create(u"地面");
    floor->SetTag(u"Ground");
    // A box one unit high centred at -0.5 has its top at 0; the character starts 0.02 above it and
    // gets 30 frames, half a second, to come to rest.
    floor->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider2D>()->size = {200, 1};
    auto model = Facade().MyLoad<engine::Template>(u"角色-路面/角色", UserType::CurrentScene);
    ASSERT_TRUE(model && model->Root());
    engine::GameObject* g = engine::Instantiate(model->Root());
    g->SetPosition({0, 0.02f, 0});
    p = g->GetComponent<Player>();
    hud = Host();
    hud->player.Reset(p);
    hud->btnMove.Reset(Button(u"btnMove"));
    hud->btnJump.Reset(Button(u"btnJump"));
    hud->btnPlayerAttack.Reset(Button(u"btnPlayerAttack")->gameObject());
    input = engine::GameObject::Create(u"控制输入")->AddComponent<ControllerInput>();
    input->Player.Reset(p);
    Step(30);  // it stands
  }
  // A button whose first child is a text in its own colour.
  MyButton* Button(std::u16string name) {
    auto* g = engine::GameObject::Create(name);
    // Must stay the first child, as LabelColour and the button tests take the label from index 0.
    auto* label = engine::GameObject::Create(u"Label", g);
    label->AddComponent<engine::Text>()->color = kOwn;
    return g->AddComponent<MyButton>();
  }

 public:  // the tables name them
  // Public because a test is a derived class, and C++ doesn't let it form a member pointer such as
  // &RoadControlsTest::Move to a protected member of its base.
  engine::GameObject* Move() { return hud->btnMove->gameObject(); }
  engine::GameObject* Jump() { return hud->btnJump->gameObject(); }
  engine::GameObject* Attack() { return hud->btnPlayerAttack.Get(); }

 protected:
  static engine::Color LabelColour(engine::GameObject* button) {
    return button->Children()[0]->GetComponent<engine::Text>()->color;
  }
  std::string State() { return p->Animator()->CurrentStateName(); }
  // The clips of the one-shot sound players under `parent` (or everywhere).
  std::vector<std::shared_ptr<engine::AudioClip>> Played(engine::GameObject* parent = nullptr) {
    std::vector<std::shared_ptr<engine::AudioClip>> out;
    // Players are found by their tag. With a parent given, just its direct children count, which
    // tells a character's own step sounds from shared ones.
    for (auto* g : engine::GameObject::FindGameObjectsWithTag(AllConst::Tag_AudioPlayer))
      if (!parent || g->Parent() == parent)
        out.push_back(g->GetComponent<engine::AudioSource>()->Clip());
    return out;
  }
  // Hands out the table's own clip, so equality of pointers means the same sound. Two nulls would
  // also be equal, so a test has to make sure the entry exists where that matters.
  static std::shared_ptr<engine::AudioClip> Sound(int group, int item) {
    return HZuvo::Me().GetAudioBySO(group, item);
  }

  Player* p = nullptr;
  FlowLineStudySceneMono* hud = nullptr;
  ControllerInput* input = nullptr;
};

TEST_F(RoadControlsTest, OneDoublePressWindowServesTheThreeButtons) {
  // MoveUp is a release while the other two are presses, since letting go of the move button is
  // what counts towards the window. None means that no press came before.
  enum Press { None, MoveUp, JumpDown, AttackDown };
  struct Row {
    const char* name;
    Press first;
    double gap;
    Press second;
    bool isDouble;
  } rows[] = {
      {"the first jump ever", None, 0, JumpDown, false},
      {"the first move ever", None, 0, MoveUp, false},
      {"move released, jump 0.2 s later", MoveUp, 0.2, JumpDown, true},
      {"jump, jump exactly 0.25 s later", JumpDown, 0.25, JumpDown, true},
      {"jump, jump a frame after 0.25 s", JumpDown, 0.25 + kFrame, JumpDown, false},
      {"jump, move released 0.1 s later", JumpDown, 0.1, MoveUp, true},
      {"attack with the bow, jump 0.1 s later", AttackDown, 0.1, JumpDown, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new controller for each row brings the last click time back to -1, the state before a
    // first press.
    Road();
    auto press = [&](Press what) {
      if (what == MoveUp) input->MoveButtonUp(Move());
      if (what == JumpDown) input->JumpButtonDown(Jump());
      if (what == AttackDown) input->AttackButtonDown(Attack());
    };
    EXPECT_EQ(input->lastClickTime, -1);
    if (row.first != None) {
      press(row.first);
      // Runs one single frame as long as the gap, so the clock moves by exactly 0.25 s where the
      // row tests the edge. That edge still counts as double; one frame more does not.
      engine.StepFrames(1, row.gap);
    }
    press(row.second);
    if (row.second == MoveUp) {
      // Read without a step, as the release sets the speed at once: 8 for a step, and 9.6, which
      // is 1.2 times as much, for the flip.
      EXPECT_NEAR(p->velocity.x, row.isDouble ? 9.6f : 8.f, 1e-4) << "forward flip or step";
    } else {
      // The animator needs a frame to take up the jump's state, unlike the speed above.
      Step();
      EXPECT_EQ(State(), row.isDouble ? "HouKongFan_t" : "HouKongFan");
    }
    engine::DestroyImmediate(p->gameObject());
    engine::DestroyImmediate(input->gameObject());
  }
}

TEST_F(RoadControlsTest, ButtonsLookPressedAndReleased) {
  struct Row {
    const char* name;
    void (ControllerInput::*handler)(engine::GameObject*);
    engine::GameObject* (RoadControlsTest::*button)();
    float scale;
    engine::Color label;
  } rows[] = {
      {"move down", &ControllerInput::MoveButtonDown, &RoadControlsTest::Move, 0.94f, kGrey},
      {"jump down", &ControllerInput::JumpButtonDown, &RoadControlsTest::Jump, 0.94f, kGrey},
      {"attack down: scale only", &ControllerInput::AttackButtonDown, &RoadControlsTest::Attack,
       0.94f, kOwn},
      {"move up", &ControllerInput::MoveButtonUp, &RoadControlsTest::Move, 1,
       engine::Color::White()},
      {"jump up", &ControllerInput::JumpButtonUp, &RoadControlsTest::Jump, 1,
       engine::Color::White()},
      {"attack up keeps its colour", &ControllerInput::AttackButtonUp, &RoadControlsTest::Attack, 1,
       kOwn},
  };
  Road();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::GameObject* b = (this->*row.button)();
    // Pressing move from standing hides the three buttons, so a later row has to show its button
    // again.
    b->SetActive(true);
    // Starts from a scale that is neither result. A handler that multiplied would give 0.5 x 0.94
    // = 0.47, so the rows also show that the scale is set outright.
    b->SetLocalScale({0.5f, 0.5f, 1});
    b->Children()[0]->GetComponent<engine::Text>()->color = kOwn;
    // A move press does nothing while the character walks, so the walk begun by an earlier row has
    // to end first.
    p->StopMove();
    (input->*row.handler)(b);
    EXPECT_FLOAT_EQ(b->LocalScale().x, row.scale);
    EXPECT_FLOAT_EQ(b->LocalScale().y, row.scale);
    // Releasing move or jump turns the label white; it doesn't bring back the colour it had
    // before. The attack handlers leave the label alone.
    EXPECT_EQ(LabelColour(b), row.label);
    Step();
  }
}

// From standing, the press starts the walk, shrinks and greys the button and hides all three.
// While the character already walks, the same call must leave scale, colour and visibility as they
// were.
TEST_F(RoadControlsTest, MovePressedWhileMovingChangesNothing) {
  for (bool moving : {false, true}) {
    SCOPED_TRACE(moving ? "already walking" : "standing");
    Road();
    if (moving) p->AutoMove();
    input->MoveButtonDown(Move());
    EXPECT_TRUE(p->IsMoving()) << "it walks by itself";
    EXPECT_FLOAT_EQ(Move()->LocalScale().x, moving ? 1 : 0.94f);
    EXPECT_EQ(LabelColour(Move()), moving ? kOwn : kGrey);
    for (engine::GameObject* b : {Move(), Jump(), Attack()})
      EXPECT_EQ(b->ActiveSelf(), moving) << "the three buttons hide";
    // The next round makes new buttons with the same names, so the old ones go first, hidden or
    // not.
    for (engine::GameObject* b : {Move(), Jump(), Attack()}) engine::DestroyImmediate(b);
    engine::DestroyImmediate(p->gameObject());
    engine::DestroyImmediate(input->gameObject());
  }
}

TEST_F(RoadControlsTest, TheBowsReleaseSoundsOnlyWhenTheSceneShot) {
  struct Row {
    const char* name;
    FlowLineStudySceneMono::_weaponState weapon;
    bool arrows;
    int shots;
    bool sound;
  } rows[] = {
      {"bow with arrows", FlowLineStudySceneMono::_weaponState::Bow, true, 1, true},
      {"bow without arrows: the stick comes", FlowLineStudySceneMono::_weaponState::Bow, false, 0,
       false},
      {"stick in hand", FlowLineStudySceneMono::_weaponState::Stick, true, 0, false},
  };
  Road();
  int shots = 0;
  // Counts the shots asked for through the hook, so the sound can be compared with whether a shot
  // was really requested and not just with the release of the button.
  Player::hooks().Shoot = [&] { ++shots; };
  auto* speaker = p->gameObject()->GetComponent<engine::AudioSource>();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    shots = 0;
    hud->_currentWeaponState = row.weapon;
    hud->_stillHasArrow = row.arrows;
    speaker->Stop();
    // Empties the speaker, or the clip left by the bow's row would still be there when a silent
    // row is checked.
    speaker->SetClip(nullptr);
    input->AttackButtonUp(Attack());
    EXPECT_EQ(shots, row.shots);
    // Clip and playing state are joined, so a clip that is set but not started doesn't count as
    // heard.
    EXPECT_EQ(speaker->Clip() == Sound(12, 0) && speaker->IsPlaying(), row.sound);
    Step();
  }
}

// Numbers 1 to 4 each choose a clip from two groups of the sound table; 0 and 5, just outside that
// range, must make no player at all.
TEST_F(RoadControlsTest, FeetSoundsByNumber) {
  struct Row {
    int which;
    int group, item;  // -1: silent
  } rows[] = {{0, -1, -1}, {1, 0, 30}, {2, 0, 31}, {3, 12, 7}, {4, 12, 16}, {5, -1, -1}};
  auto* g = engine::GameObject::Create(u"脚");
  auto* trigger = g->AddComponent<AnimationTrigger>();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.which);
    trigger->PlayFeetSound(row.which);
    auto played = Played(g);
    if (row.group < 0) {
      EXPECT_TRUE(played.empty());
      continue;
    }
    ASSERT_EQ(played.size(), 1u);
    // Without this check a missing table entry would be null on both sides below and pass as
    // equal.
    ASSERT_TRUE(Sound(row.group, row.item)) << "the sound table holds it";
    EXPECT_EQ(played[0], Sound(row.group, row.item));
    // The foot object was made without children, so its first child is the player that was just
    // created.
    EXPECT_FLOAT_EQ(g->Children()[0]->GetComponent<engine::AudioSource>()->Volume(), 0.5f);
    // No frames run in this loop, so the players wouldn't end by themselves and would spoil the
    // next row's count of one.
    for (auto* a : engine::GameObject::FindGameObjectsWithTag(AllConst::Tag_AudioPlayer))
      engine::DestroyImmediate(a);
  }
}

// Two families of voice events: one puts the clip on the object's own speaker and must create no
// player, the other leaves the speaker alone and makes one tagged player holding the clip.
TEST_F(RoadControlsTest, VoicesGoToTheSpeakerOrToASharedPlayer) {
  struct Row {
    const char* name;
    void (AnimationTrigger::*voice)(int);
    int group, item;
    bool onSpeaker;
  } rows[] = {
      {"SetVoiceSO_12", &AnimationTrigger::SetVoiceSO_12, 12, 13, true},
      {"SetVoiceSO_0", &AnimationTrigger::SetVoiceSO_0, 0, 4, true},
      {"SetVoiceSO_1", &AnimationTrigger::SetVoiceSO_1, 1, 0, true},
      {"SetVoiceSo_NewAudioPlayer_12", &AnimationTrigger::SetVoiceSo_NewAudioPlayer_12, 12, 13,
       false},
      {"SetVoiceSo_NewAudioPlayer_1", &AnimationTrigger::SetVoiceSo_NewAudioPlayer_1, 1, 0, false},
  };
  auto* g = engine::GameObject::Create(u"角色");
  // Has to be added before the trigger, whose speaker reference is expected to be filled as soon
  // as the component is added.
  auto* speaker = g->AddComponent<engine::AudioSource>();
  auto* trigger = g->AddComponent<AnimationTrigger>();
  ASSERT_EQ(trigger->EffectAudioSpeaker.Get(), speaker) << "taken from its object";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows 3 and 5 use the same clip. Without this the speaker would still hold it from row 3 when
    // row 5 expects it to be absent.
    speaker->SetClip(nullptr);
    (trigger->*row.voice)(row.item);
    EXPECT_EQ(speaker->Clip() == Sound(row.group, row.item) && speaker->IsPlaying(), row.onSpeaker);
    auto shared = Played();
    EXPECT_EQ(std::count(shared.begin(), shared.end(), Sound(row.group, row.item)),
              row.onSpeaker ? 0 : 1);
    // This voice alone is checked for a volume dip: about half after 0.3 s and full again by 0.65
    // s. Running those frames also finishes the dip before the next row starts.
    if (row.voice == &AnimationTrigger::SetVoiceSO_1) {
      StepSeconds(0.3);
      EXPECT_NEAR(speaker->Volume(), 0.5f, 0.03f) << "the speaker dips";
      StepSeconds(0.35);
      EXPECT_NEAR(speaker->Volume(), 1.f, 1e-4) << "and comes back";
    }
    for (auto* a : engine::GameObject::FindGameObjectsWithTag(AllConst::Tag_AudioPlayer))
      engine::DestroyImmediate(a);
  }
}

TEST_F(RoadControlsTest, ARandomClickJumpsAtOnceAndTriggersSoonAfter) {
  Road();
  p->gameObject()->GetComponent<AnimationTrigger>()->RandomClickTrigger(u"Kaixin");
  EXPECT_TRUE(p->IsJumping());
  // One frame is about 0.017 s, short of the 0.05 s delay. With the 0.1 s that follows, about
  // 0.117 s have passed and the trigger must have taken effect.
  Step();
  EXPECT_NE(State(), "Kaixin") << "not before 0.05 s";
  StepSeconds(0.1);
  EXPECT_EQ(State(), "Kaixin") << "by 0.1 s";
}

TEST_F(RoadControlsTest, TheCharactersClipsStepJumpAndSound) {
  Road();
  // Walking by itself, each step of the walk is heard: left and right foot.
  p->AutoMove();
  bool left = false, right = false;  // each step's player lives briefly: look every frame
  // 36 frames are 0.6 s of walking, in which both feet must have been heard at least once.
  for (int i = 0; i < 36; ++i) {
    Step();
    for (const auto& clip : Played(p->gameObject())) {
      left = left || clip == Sound(0, 30);
      right = right || clip == Sound(0, 31);
    }
  }
  EXPECT_EQ(State(), "Walk");
  EXPECT_TRUE(left);
  EXPECT_TRUE(right);
  p->StopMove();
  // Gives the walk time to end, so the jump below starts from standing.
  StepSeconds(0.5);
  // The back-flip leaves the ground from its clip, and its whoosh plays on a shared player.
  for (auto* a : engine::GameObject::FindGameObjectsWithTag(AllConst::Tag_AudioPlayer))
    engine::DestroyImmediate(a);
  // This is the controller's first press, so it counts as single and gives the back-flip. The
  // press just starts the clip; an event inside it makes the jump, which is why IsJumping is false
  // here and true within 0.2 s.
  input->JumpButtonDown(Jump());
  EXPECT_FALSE(p->IsJumping()) << "the clip's event jumps, not the press";
  StepSeconds(0.2);
  EXPECT_TRUE(p->IsJumping());
  EXPECT_GT(p->gameObject()->Position().y, 0.1f);
  auto played = Played();
  // Searched everywhere and not under the character, because the whoosh belongs to a shared
  // player. A count of one also rules out the event firing twice.
  EXPECT_EQ(std::count(played.begin(), played.end(), Sound(12, 13)), 1);
}

TEST_F(RoadControlsTest, TheStudyScenesButtonsReachTheCharacter) {
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  Player* character = scene->player.Get();
  ASSERT_TRUE(character);
  // Makes sure the character is active whatever the scene's opening did with it; the half second
  // then lets it settle.
  character->gameObject()->SetActive(true);
  StepSeconds(0.5);
  for (MyButton* b : {scene->btnMove.Get(), scene->btnJump.Get(),
                      scene->btnPlayerAttack->GetComponent<MyButton>()}) {
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->HasLongPress()) << engine::ToUtf8(b->gameObject()->Name());
  }
  MyButton* jump = scene->btnJump.Get();
  // Invokes the button's own event in place of the handler, so the scene's wiring is tested too.
  // The scale can change just if that wiring passes the button's object.
  jump->onPointDown.Invoke();
  EXPECT_FLOAT_EQ(jump->gameObject()->LocalScale().x, 0.94f) << "its own object is passed";
  StepSeconds(0.2);
  EXPECT_TRUE(character->IsJumping()) << "the back-flip";
  jump->onPointUp.Invoke();
  EXPECT_FLOAT_EQ(jump->gameObject()->LocalScale().x, 1);
}

TEST_F(RoadControlsTest, TapsAreClassifiedAfterTheWindow) {
  struct Row {
    const char* name;
    std::vector<double> gaps;  // before each tap after the first
    int singles, doubles;
  } rows[] = {
      {"one tap", {}, 1, 0},
      {"two taps 0.1 s apart", {0.1}, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Forgets the messages of the row before, so the counts below belong to this row.
    messages.clear();
    auto* c = engine::GameObject::Create(u"控制输入")->AddComponent<ControllerInput>();
    int singles = 0, doubles = 0;
    auto tap = [&] { c->CheckFirstClick([&] { ++singles; }, [&] { ++doubles; }); };
    tap();
    for (double gap : row.gaps) {
      StepSeconds(gap);
      tap();
    }
    EXPECT_EQ(CountLogged("点击了 1 次。"), 1);
    EXPECT_EQ(CountLogged("点击了 2 次。"), int(row.gaps.size()));
    // For two taps the time is now 0.1 + 0.15 = 0.25 s after the first, still inside the window,
    // so neither callback may have run even though the second tap is known.
    StepSeconds(0.15);
    EXPECT_EQ(singles + doubles, 0) << "still within 0.3 s of the first tap";
    // Brings the time to at least 0.65 s after the first tap. Two taps must give one double and no
    // single besides.
    StepSeconds(0.5);
    EXPECT_EQ(singles, row.singles);
    EXPECT_EQ(doubles, row.doubles);
    EXPECT_EQ(CountLogged("双击了"), row.doubles);
    // Back to zero, so the next tap would open a new window.
    EXPECT_EQ(c->_tapCount, 0);
    // Goes before the counters captured by its callbacks leave their scope at the end of the
    // round.
    engine::DestroyImmediate(c->gameObject());
  }
}

TEST_F(RoadControlsTest, AutoDestroyRemovesItsObjectOnTime) {
  struct Row {
    float after;  // 0: the default
    // The two times enclose the expected removal: 2.9 and 3.1 s around the default, 0.4 and 0.6 s
    // around a set 0.5 s.
    double alive, gone;
  } rows[] = {{0, 2.9, 3.1}, {0.5f, 0.4, 0.6}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.after);
    auto* g = engine::GameObject::Create(u"效果");
    // Kept inactive so that the delay can be set before the component starts its countdown.
    g->SetActive(false);
    auto* a = g->AddComponent<AutoDestroy>();
    if (row.after > 0) a->destroyAfterTime = row.after;
    g->SetActive(true);
    // Becomes null once the object is destroyed, whereas the plain pointer would be left dangling.
    engine::Ref<engine::GameObject> ref(g);
    StepSeconds(row.alive);
    EXPECT_TRUE(ref.Get());
    // Steps just the rest, for example 3.1 - 2.9 = 0.2 s, as the clock already stands at the first
    // time.
    StepSeconds(row.gone - row.alive);
    EXPECT_FALSE(ref.Get());
  }
}

}  // namespace
