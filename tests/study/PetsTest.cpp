// The road pet: the stored pet made on the holder (and the "Duck" fallback, and none without it),
// Walk once per move, the tap's sounds, the holder hidden during a link; the sticker board's
// slots by rank, its taps and tip; the streaming particles.
#include <string>
#include <vector>

#include "core/DialogueBox.h"
#include "data/HPrefs.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prototype.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "study/AnimalAnimation.h"
#include "study/PartCollecter.h"
#include "study/PetAnimalBoardManager.h"
#include "study/PetAnimalController.h"
#include "study/Player.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

// Exercises the road pet, its sticker board and the particle collector in a stepped scene. The
// holder and the board share the pet's name through the preference kPrefKey: the holder reads it
// when it starts, and ReplacePet or a tap on an open slot writes it. Preferences and the score
// must therefore be set before Holder or Board, which each step one frame so that the new
// components have started. The slots that open follow from the level score, which Learned sets.
class PetsTest : public zuvotest::StudyTest {
 protected:
  // A road holder at the scene root (with the box collider its Start switches on), started.
  PetAnimalController* Holder() {
    auto* g = engine::GameObject::Create(u"宠物位置");
    // Made disabled, so finding it enabled later proves that the holder's start has run.
    g->AddComponent<engine::BoxCollider2D>()->SetEnabled(false);
    auto* c = g->AddComponent<PetAnimalController>();
    Step();
    return c;
  }
  static std::string State(PetAnimalController* holder) {
    AnimalAnimation* pet = holder->Pet();
    // A missing pet or animator gives an empty string, so a comparison fails with a readable
    // message instead of crashing.
    return pet && pet->Animator() ? pet->Animator()->CurrentStateName() : "";
  }
  // The board made from its template on a root object, started.
  PetAnimalBoardManager* Board() {
    auto t = HZuvo::Me().MyLoad<engine::Template>(PetAnimalBoardManager::kBoardPath,
                                                  UserType::CurrentScene);
    // A fatal assertion cannot be used in a function that returns a value, so this records the
    // failure and the next line returns null for the caller to check.
    EXPECT_TRUE(t && t->Root());
    if (!t || !t->Root()) return nullptr;
    engine::GameObject* board = engine::Instantiate(t->Root());
    Step();
    return board->GetComponent<PetAnimalBoardManager>();
  }
  static std::vector<engine::GameObject*> Slots(PetAnimalBoardManager* board) {
    std::vector<engine::GameObject*> out;
    // The pointers are borrowed from the grid and hold only while the board lives. The order of
    // the children is the order of the ranks.
    for (const auto& c : board->grid->Children()) out.push_back(c.get());
    return out;
  }
  static std::u16string SlotText(engine::GameObject* slot) {
    auto* t = PetAnimalBoardManager::ScoreLabel(slot);
    // The question mark tells a slot without a label from one whose label is empty, which is the
    // expected state of the later locked slots.
    return t ? t->text : u"?";
  }
  // The level score is the number of distinct characters learned.
  void Learned(int count) {
    std::u16string words;
    // Consecutive code points are all different, so a count of 7 gives seven distinct characters
    // and a score of 7.
    for (int i = 0; i < count; ++i) words.push_back(static_cast<char16_t>(0x4E00 + i));
    SetPref(u"本节课已学字", words);
    Dashboard().SetLearnedWordsInLocalAndCloud(u"");
  }
};

TEST_F(PetsTest, TheStoredPetIsMadeAndANameWithoutTemplateFallsBackToDuck) {
  struct Row {
    const char16_t* stored;
    const char16_t* kept;
  };
  const Row rows[] = {
      {u"duck", u"Duck"},          // the stored default: only "Duck" exists
      {u"小羊", u"小羊"},          // a pet of the wall
      {u"解元举人", u"解元举人"},  // a rank title the board stored
      {u"没有这种宠物", u"Duck"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.stored));
    SetPref(PetAnimalController::kPrefKey, row.stored);
    PetAnimalController* holder = Holder();
    EXPECT_EQ(holder->CurrentPetName(), row.kept);
    // The name actually used is written back, so "duck" and an unknown name both become "Duck" in
    // the preference.
    EXPECT_EQ(Pref(PetAnimalController::kPrefKey), row.kept);
    ASSERT_TRUE(holder->Pet());
    EXPECT_EQ(State(holder), "sleep") << "a new pet sleeps";
    EXPECT_TRUE(holder->gameObject()->GetComponent<engine::BoxCollider2D>()->Enabled());
    // Destroyed at once, so the next row's holder does not share the scene with this one.
    engine::DestroyImmediate(holder->gameObject());
  }
}

TEST_F(PetsTest, WithoutTheDuckTemplateEitherNoPetAndTheStoredNameKept) {
  // Another asset root takes the pet templates away, so the fallback has nothing to load either.
  engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/facade");
  SetPref(PetAnimalController::kPrefKey, u"duck");
  PetAnimalController* holder = Holder();
  EXPECT_FALSE(holder->PetObject());
  // Still in lower case: the fallback's name is stored only when a pet was really made.
  EXPECT_EQ(Pref(PetAnimalController::kPrefKey), u"duck");
  EXPECT_TRUE(Logged("nor \"Duck\": no pet"));
  Step(3);
  EXPECT_FALSE(holder->PetObject()) << "frames after stay quiet";
}

TEST_F(PetsTest, ThePetWalksOncePerMove) {
  PetAnimalController* holder = Holder();
  ASSERT_TRUE(holder->Pet());
  struct Row {
    bool move, mark;
    const char* state;
  };
  // Before each frame the pet is put to sleep; a frame with a move (or the character's mark)
  // makes it walk, a still frame leaves the last state playing.
  const Row rows[] = {
      {false, false, "sleep"}, {true, false, "walk"},   {false, false, "sleep"},
      {false, true, "walk"},   {false, false, "sleep"}, {true, true, "walk"},
  };
  int i = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(i++);
    // Sleeping first makes the result belong to this frame: "walk" can only come from the step
    // below, not from an earlier row.
    holder->Pet()->Sleep();
    if (row.move) holder->gameObject()->Translate({0.5f, 0, 0});
    // The mark has to be used up by one frame. The still row after a marked one expects "sleep",
    // which would fail if the mark stayed set.
    if (row.mark) Player::hooks().MarkPetMoved();  // the character's MoveRight
    Step();
    EXPECT_EQ(State(holder), row.state);
  }
}

TEST_F(PetsTest, ATapWalksAndSheepAndChickenSpeak) {
  struct Row {
    const char16_t* name;
    int sound;  // index in group 14, -1 none
  };
  const Row rows[] = {{u"小羊Sheep(Clone)", 0}, {u"Chicken", 1}, {u"Duck(Clone)", -1}};
  PetAnimalController* holder = Holder();
  AnimalAnimation* pet = holder->Pet();
  ASSERT_TRUE(pet);
  int clicks = 0;
  pet->onClick.AddListener([&] { ++clicks; });
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.name));
    for (const auto& c : pet->gameObject()->Children())
      if (c->Name() == u"Zuvo音频播放器") engine::DestroyImmediate(c.get());
    // The pet is renamed instead of replaced, because the sound depends on the object's name. Text
    // around the word, such as "(Clone)", must not matter.
    pet->gameObject()->SetName(row.name);
    pet->Sleep();
    pet->OnTap();
    EXPECT_EQ(State(holder), "walk");
    engine::AudioSource* played = nullptr;
    for (const auto& c : pet->gameObject()->Children())
      if (c->Name() == u"Zuvo音频播放器") played = c->GetComponent<engine::AudioSource>();
    if (row.sound < 0) {
      EXPECT_FALSE(played);
    } else {
      ASSERT_TRUE(played);
      auto clip = HZuvo::Me().GetAudioBySO(AnimalAnimation::kSoundGroup, row.sound);
      ASSERT_TRUE(clip);
      // Comparing the clips themselves proves the right index in the group, not merely that
      // something was played.
      EXPECT_EQ(played->Clip(), clip);
    }
  }
  EXPECT_EQ(clicks, 3);
  // The holder's own box can lie over the pet: a tap there is the pet's.
  pet->Sleep();
  // Called through the mouse interface, the way the engine delivers a click. The count goes from 3
  // to 4, so the holder passes the tap on to the pet's own listeners.
  static_cast<engine::MouseHandler*>(holder)->OnMouseUpAsButton();
  EXPECT_EQ(State(holder), "walk");
  EXPECT_EQ(clicks, 4);
  pet->IsDead = true;
  // The state is still "walk" from the tap before. Were the call obeyed, it would read "sleep".
  pet->Sleep();
  EXPECT_EQ(State(holder), "walk") << "a dead pet keeps its state";
}

TEST_F(PetsTest, TheHolderHidesWhileALinkPlaysAndGoesQuietWhenDestroyed) {
  FlowLineStudySceneMono* host = Host();
  PetAnimalController* holder = Holder();
  // A reference instead of a plain pointer, so it can still be asked after the holder is destroyed
  // at the end of the test.
  engine::Ref<engine::GameObject> g(holder->gameObject());
  host->RaiseStartLink();
  EXPECT_FALSE(g->ActiveSelf());
  host->RaiseEndLink();
  EXPECT_TRUE(g->ActiveSelf());
  // A link raised before the holder started (the scene component starts first) still hides it;
  // the pet is made once it shows.
  auto* late = engine::GameObject::Create(u"宠物位置2");
  late->AddComponent<PetAnimalController>();
  // No frame has been stepped since the component was added, so it must already be listening
  // before its start has run.
  host->RaiseStartLink();
  EXPECT_FALSE(late->ActiveSelf());
  host->RaiseEndLink();
  // Showing the holder is not enough: its start, which makes the pet, runs in the next frame.
  Step();
  EXPECT_TRUE(late->ActiveSelf());
  EXPECT_TRUE(late->GetComponent<PetAnimalController>()->PetObject());
  // One that wakes while a link plays hides at once (a resumed lesson starts its link first).
  host->RaiseStartLink();
  auto* later = engine::GameObject::Create(u"宠物位置3");
  later->AddComponent<PetAnimalController>();
  Step();
  EXPECT_FALSE(later->ActiveSelf());
  host->RaiseEndLink();
  EXPECT_TRUE(later->ActiveSelf());
  engine::DestroyImmediate(g.Get());
  // Both events are raised again after the destruction, since a listener left behind would be
  // called on a dead object here.
  host->RaiseStartLink();
  host->RaiseEndLink();
  EXPECT_FALSE(g) << "a destroyed holder is skipped";
}

TEST_F(PetsTest, ReplacingThePetStoresItsNameAndAMissingTemplateKeepsIt) {
  PetAnimalController* holder = Holder();
  engine::GameObject* before = holder->PetObject();
  ASSERT_TRUE(before);
  // A null template makes the call return null and leave both the pet and the stored name as they
  // were.
  EXPECT_FALSE(holder->ReplacePet(nullptr, u"小马"));
  EXPECT_EQ(holder->PetObject(), before);
  EXPECT_EQ(Pref(PetAnimalController::kPrefKey), u"Duck");
  engine::GameObject* now =
      holder->ReplacePet(PetAnimalController::FindPetTemplate(u"小马"), u"小马");
  ASSERT_TRUE(now);
  // Counted without stepping a frame, so the old pet must leave the holder during the call itself.
  EXPECT_EQ(holder->gameObject()->Children().size(), 1u);
  EXPECT_EQ(holder->PetObject(), now);
  EXPECT_EQ(Pref(PetAnimalController::kPrefKey), u"小马");
}

TEST_F(PetsTest, TheBoardOpensTheSlotsOfTheRanksReached) {
  struct Row {
    float score;
    int open;              // unlocked slots
    const char16_t* next;  // the score shown in the first locked slot
    const char16_t* title;
  };
  // A score of 7 passes the thresholds 0 and 5, so two slots are open and the first locked one
  // shows 10. At 250 all twelve are open and no next score exists.
  const Row rows[] = {
      {0, 1, u"5", u"灵宠榜(0分)"},
      {7, 2, u"10", u"灵宠榜(7分)"},
      {20, 4, u"30", u"灵宠榜(20分)"},
      {250, 12, nullptr, u"灵宠榜(250分)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.score);
    Learned(static_cast<int>(row.score));
    ASSERT_EQ(HPrefs::Me().LevelScore(), row.score);
    PetAnimalBoardManager* board = Board();
    ASSERT_TRUE(board);
    // The first slot is open even at score 0 and is not counted as a sticker, so the count is one
    // less than the open slots.
    EXPECT_EQ(board->CurrentStickerCount(), row.open - 1);
    auto* box = board->gameObject()->GetComponent<DialogueBox>();
    ASSERT_TRUE(box && box->title);
    EXPECT_EQ(box->title->text, row.title);
    EXPECT_EQ(board->gameObject()->LocalPosition().z, PetAnimalBoardManager::kBoardZ);
    auto slots = Slots(board);
    ASSERT_EQ(slots.size(), 12u);
    for (int k = 0; k < 12; ++k) {
      SCOPED_TRACE(k);
      if (k < row.open) {
        EXPECT_EQ(slots[k]->Name(), PetAnimalBoardManager::RankTitle(k)) << "named by its rank";
      } else {
        // A locked slot is named after its threshold: at a score of 7 the third slot is "lock10".
        EXPECT_EQ(
            slots[k]->Name(),
            u"lock" + engine::ToUtf16(std::to_string(PetAnimalBoardManager::RankThreshold(k))));
        // The first locked slot alone shows its score; those behind it stay blank.
        EXPECT_EQ(SlotText(slots[k]), k == row.open ? row.next : u"");
      }
    }
    engine::DestroyImmediate(board->gameObject());
  }
}

TEST_F(PetsTest, ATapOnTheBoardPicksAnOpenPetOnlyAndTheScoreShowsTheTip) {
  // With no characters learned just the first slot is open, so slots 1 and 5 below are both
  // locked.
  Learned(0);
  PetAnimalController* holder = Holder();
  engine::GameObject* before = holder->PetObject();
  PetAnimalBoardManager* board = Board();
  ASSERT_TRUE(board && before);
  auto slots = Slots(board);
  ASSERT_EQ(slots.size(), 12u);
  // A locked slot: nothing.
  slots[1]->GetComponent<engine::Button>()->Press();
  slots[5]->GetComponent<engine::Button>()->Press();
  Step();
  EXPECT_EQ(holder->PetObject(), before);
  EXPECT_EQ(Pref(PetAnimalController::kPrefKey), u"Duck");
  // The open one: its pet on the road, its name (the rank title) stored.
  slots[0]->GetComponent<engine::Button>()->Press();
  Step();
  ASSERT_TRUE(holder->PetObject());
  EXPECT_NE(holder->PetObject(), before);
  EXPECT_EQ(holder->gameObject()->Children().size(), 1u);
  EXPECT_EQ(Pref(PetAnimalController::kPrefKey), u"头名秀才");
  // The next score: the tip slides out, waits and goes back.
  engine::GameObject* tip = board->showTipText.Get();
  ASSERT_TRUE(tip);
  engine::Button* score = nullptr;
  // The search also returns the slot's own button, which picks the pet. The other one belongs to
  // the score and opens the tip.
  for (engine::Button* b : slots[1]->GetComponentsInChildren<engine::Button>(true))
    if (b->gameObject() != slots[1]) score = b;
  ASSERT_TRUE(score);
  score->Press();
  EXPECT_EQ(tip->GetComponentInChildren<engine::Text>(true)->text, u"下一个升级点，5分");
  StepSeconds(0.5);
  EXPECT_NEAR(tip->LocalPosition().x, PetAnimalBoardManager::kTipShownX, 0.01);
  // By 2.5 seconds after the press the slide out, the wait and the slide back must all be over.
  StepSeconds(2.0);
  EXPECT_NEAR(tip->LocalPosition().x, PetAnimalBoardManager::kTipHiddenX, 0.01);
  auto* empty = engine::GameObject::Create(u"空")->AddComponent<engine::Text>();
  // An empty label offers no score to announce, so the tip has to stay at its hidden position.
  board->OnClickScoreText(empty);
  Step();
  EXPECT_NEAR(tip->LocalPosition().x, PetAnimalBoardManager::kTipHiddenX, 0.01) << "no text";
}

TEST_F(PetsTest, TheWallsPetsAndTheirTitlesAllHaveTemplates) {
  auto t = HZuvo::Me().MyLoad<engine::Template>(PetAnimalBoardManager::kBoardPath,
                                                UserType::CurrentScene);
  ASSERT_TRUE(t && t->Root());
  engine::GameObject* grid = t->Root()->Find(u"Grid");
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->Children().size(), 12u);
  for (int i = 0; i < 12; ++i) {
    const std::u16string pet = grid->Children()[i]->Name();
    // Either name can end up in the preference, the pet's own or the rank title the board stores,
    // so both must lead to a template.
    for (const std::u16string& name : {pet, PetAnimalBoardManager::RankTitle(i)}) {
      SCOPED_TRACE(engine::ToUtf8(name));
      const engine::GameObject* root = PetAnimalController::FindPetTemplate(name);
      ASSERT_TRUE(root);
      EXPECT_TRUE(root->GetComponentInChildren<AnimalAnimation>(true));
      // Compares two truth values: the root name contains "Sheep" for the 小羊 slot, under both its
      // names, and for no other. The tap's sound depends on that word.
      EXPECT_EQ(root->Name().find(u"Sheep") != std::u16string::npos, pet == u"小羊");
    }
  }
  EXPECT_TRUE(PetAnimalController::FindPetTemplate(u"Duck"));
}

TEST_F(PetsTest, ParticlesStreamToTheMiddleOfTheView) {
  auto* camera = engine::GameObject::Create(u"Main Camera");
  camera->SetTag(u"MainCamera");
  // The camera stands away from the origin, so a collector that merely aimed at (0, 0) would fail.
  camera->SetPosition({3, 2, -10});
  camera->AddComponent<engine::Camera>();
  auto* g = engine::GameObject::Create(u"粒子");
  auto* ps = g->AddComponent<engine::ParticleSystem>();
  ps->main.startSpeed = engine::MinMaxFloat::Constant(2);
  auto* collect = g->AddComponent<PartCollecter>();
  collect->particleSystem.Reset(ps);
  Step();
  EXPECT_NEAR(collect->target.x, 3, 1e-4);
  EXPECT_NEAR(collect->target.y, 2, 1e-4);
  engine::ParticleSystem::EmitParams at;
  // This particle is straight above the target (3, 2), so its direction is (0, -1) and at speed 2
  // its velocity is (0, -2).
  at.position = engine::Vec2{3, 6};
  ps->Emit(at, 1);
  // This one is level with the target and to its left, which gives the direction (1, 0) and the
  // velocity (2, 0). The distances 4 and 3 must not change the speed.
  at.position = engine::Vec2{0, 2};
  ps->Emit(at, 1);
  Step();
  std::vector<engine::ParticleSystem::Particle> live;
  // The checks below rely on the particles coming back in the order they were emitted.
  ASSERT_EQ(ps->GetParticles(live), 2);
  EXPECT_NEAR(live[0].velocity.x, 0, 1e-3);
  EXPECT_NEAR(live[0].velocity.y, -2, 1e-3);
  EXPECT_NEAR(live[1].velocity.x, 2, 1e-3);
  EXPECT_NEAR(live[1].velocity.y, 0, 1e-3);
}

}  // namespace
