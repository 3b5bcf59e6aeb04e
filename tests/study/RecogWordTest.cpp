// The recognise-on-the-bridge review in the review scene: the questions in review order and the
// one report, presses (fresh "*" balloons, wrong picks and the circle, the right drum's jump and
// the next question), the hole's slow motion, drum pooling, the skip during slow motion, the
// truck's lap, the members nothing calls, the template's names, and the mended faults (too few
// options: reported, the character skipped; no review ground: the template's height kept).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/ZuvoAudioPlayer.h"
#include "data/AllConst.h"
#include "data/MyWord.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "services/MyButton.h"
#include "services/TimeManager.h"
#include "study/07RecogWord/FlowLineRecogWord.h"
#include "study/07RecogWord/FlowLineRecogWordMono.h"
#include "study/07RecogWord/GameRecogWordParts.h"
#include "study/07RecogWord/RecogWordRegistration.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using RecogGame = FlowLineRecogWordMono;

namespace {

// Fixture for the bridge game: it loads the review scene, steps frames, and presses balloons by
// invoking their button events directly. A press takes two calls. After Down, the drum can be read
// through DrumOf and moved with Over; Up then lets it fall, so a test picks the landing place
// between the two.
class RecogWordTest : public zuvotest::StudyTest {
 protected:
  // The base fixture is set up first, then the component types are registered. This must come
  // before Start, whose Load makes a template that carries these components.
  void SetUp() override {
    StudyTest::SetUp();
    engine::ComponentType::Register<TimeManager>("TimeManager");
    RegisterRecogWord();
  }
  // The game is uninstalled while the base fixture still stands, since the base teardown runs
  // after it.
  void TearDown() override {
    FlowLineRecogWord::Uninstall();
    StudyTest::TearDown();
  }

  // The review scene with the bridge on `words`; `before` runs on the template's copy before
  // its first update.
  RecogGame* Start(std::u16string_view words,
                   const std::function<void(RecogGame*)>& before = {}) {
    // The review words and the starting link are set before Load, because loading the scene is
    // what makes the game from them.
    Dashboard().SetReviewWords(words);
    Facade().SetStartingLinkForStudyScene(EnumGeneral::Mainline_GameRecogInReview);
    EXPECT_TRUE(Load(u"03小猫场景"));
    engine::GameObject* link = LinkOnCanvas(u"桥上认字复习");
    EXPECT_TRUE(link) << "the template was made";
    if (!link) return nullptr;
    RecogGame* game = link->GetComponent<RecogGame>();
    EXPECT_TRUE(game);
    if (!game) return nullptr;
    // This runs after the template's copy exists and before any Step in this function, so a test
    // can still change what the first question will be built from.
    if (before) before(game);
    // The Ref empties when the game is destroyed during the steps, so a game that ends without
    // asking a question gives null here instead of a dangling pointer.
    engine::Ref<RecogGame> held(game);
    // Waits at most 900 frames for the first question, which shows as a non-empty _currentWord.
    for (int i = 0; i < 900 && held && held->_currentWord.empty(); ++i) Step();
    return held.Get();
  }
  // Finds the first balloon that carries the asked character, or with false the first that carries
  // another one. Names holding "*" are passed over because those balloons still wait for their
  // coin: with 天 asked and balloons 地*, 天, 人, false gives 人. Null when none fits.
  static engine::GameObject* BalloonOf(RecogGame* game, bool right) {
    for (auto& b : game->Ballons)
      if ((b->Name() == game->_currentWord) == right &&
          b->Name().find(u'*') == std::u16string::npos)
        return b.Get();
    return nullptr;
  }
  // ASSERT_TRUE in a helper leaves just the helper, so after a null balloon the calling test is
  // marked failed but runs on.
  static void Down(engine::GameObject* balloon) {
    ASSERT_TRUE(balloon);
    balloon->GetComponent<MyButton>()->onPointDown.Invoke();
  }
  static void Up(engine::GameObject* balloon) {
    ASSERT_TRUE(balloon);
    balloon->GetComponent<MyButton>()->onPointUp.Invoke();
  }
  // The balloon must not be null here. The result is empty when the balloon holds no drum, so
  // callers check it after a press.
  static engine::GameObject* DrumOf(engine::GameObject* balloon) {
    return balloon->GetComponent<GameRecogWordOnEveryBalloon>()->_fallingBall.Get();
  }
  // The search passes true to take in inactive objects as well, so the hole is found whatever its
  // active state.
  static GameRecogWordOnHole* Hole(RecogGame* game) {
    return game->surfaceCollider->GetComponentInChildren<GameRecogWordOnHole>(true);
  }
  // Puts a drum above a place of the bridge (a world x), at its current height.
  static void Over(engine::GameObject* drum, float x) {
    engine::Vec3 p = drum->Position();
    drum->SetPosition({x, p.y, 0});
  }
  // A world x four units to the right of the hole's centre, used to drop a drum on the deck
  // instead of into the hole.
  static float DeckX(RecogGame* game) {
    return Hole(game)->gameObject()->Position().x + 4;
  }
  // The press sounds (0/28) the game played so far.
  int PressSounds(RecogGame* game) {
    auto press = Facade().GetAudioBySO(0, 28);
    int n = 0;
    // Counts the game's direct children with the audio player's name whose source holds the press
    // clip. Tests compare two readings, because earlier presses leave their players in the count.
    for (size_t i = 0; i < game->gameObject()->ChildCount(); ++i) {
      engine::GameObject* c = game->gameObject()->Child(i);
      auto* s = c->Name() == u"Zuvo音频播放器" ? c->GetComponent<engine::AudioSource>() : nullptr;
      n += s && s->Clip() == press;
    }
    return n;
  }
  // Plays one whole right answer. Four seconds cover the drum's jump and the wait for the spoken
  // clip, so the next question is open afterwards, or the game is gone if this was the last
  // character. The balloon is looked up before the steps for that reason.
  void Right(engine::Ref<RecogGame> game) {
    engine::GameObject* b = BalloonOf(game.Get(), true);
    Down(b);
    Up(b);
    StepSeconds(4);
  }
  float TimeScale() { return engine.Time().TimeScale(); }
};

TEST_F(RecogWordTest, TheTemplatesNamesResolveAndItsSoundsLoad) {
  engine::Ref<RecogGame> game(Start(u"天"));
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Ballons.size(), 4u);
  for (auto& b : game->Ballons) {
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->GetComponent<MyButton>());
    EXPECT_TRUE(b->GetComponent<GameRecogWordOnEveryBalloon>()->Marker()) << "coin marker";
    EXPECT_TRUE(b->GetComponent<GameRecogWordOnEveryBalloon>()->Label());
  }
  ASSERT_TRUE(game->drumModel && game->wordCard && game->drumParent && game->surfaceCollider &&
              game->tipCircle && game->milestone);
  auto* drum = game->drumModel->GetComponent<GameRecogWordOnEveryDrum>();
  ASSERT_TRUE(drum);
  EXPECT_TRUE(game->drumModel->GetComponent<engine::CircleCollider2D>());
  EXPECT_TRUE(game->drumModel->GetComponent<engine::Rigidbody2D>());
  // Child 1 is read next and in other tests as the drum's ring image, so the drum model needs at
  // least two children in this order.
  ASSERT_GE(game->drumModel->ChildCount(), 2u);
  EXPECT_TRUE(game->drumModel->Child(1)->GetComponent<engine::Image>());
  ASSERT_TRUE(drum->destructableRef && drum->particleRef);
  EXPECT_EQ(drum->destructableRef->GetComponentsInChildren<GameRecogWordOnDrumFragments>(true).size(),
            4u);
  for (auto* piece : drum->destructableRef->GetComponentsInChildren<GameRecogWordOnDrumFragments>(true))
    EXPECT_EQ(piece->gameObject()->Name(), u"碎片");
  // CompareTag gives a bool, so each tagged child adds 1 to the count.
  int grounds = 0;
  for (size_t i = 0; i < game->surfaceCollider->ChildCount(); ++i)
    grounds += game->surfaceCollider->Child(i)->CompareTag(u"Ground");
  EXPECT_EQ(grounds, 2) << "the decks either side of the hole";
  GameRecogWordOnHole* hole = Hole(game.Get());
  ASSERT_TRUE(hole);
  // These four references are needed when a drum falls in: the time manager for slow motion, and
  // blurBg for the words and the darkened screen.
  EXPECT_TRUE(hole->timeManager && hole->firework && hole->rain && hole->blurBg);
  EXPECT_EQ(hole->blurBg->gameObject()->Parent(), Facade().GetCanvas()) << "on the screen";
  EXPECT_EQ(hole->rain->gameObject()->Parent(), nullptr) << "at the top of the scene";
  EXPECT_TRUE(hole->rain->IsPlaying());
  engine::GameObject* truck = game->gameObject()->Find(u"小车");
  ASSERT_TRUE(truck);
  EXPECT_TRUE(truck->GetComponent<GameRecogWordOnTruck>()->pinyin);
  EXPECT_TRUE(truck->GetComponent<engine::BoxCollider2D>());
  auto* pulse = game->tipCircle->GetComponent<engine::TweenAnimation>();
  ASSERT_TRUE(pulse) << "the circle's pulse";
  EXPECT_EQ(pulse->id, u"loop");
  EXPECT_EQ(game->tipCircle->Tag(), AllConst::Tag_RecogWord_Circle);
  EXPECT_FALSE(game->milestone->text.empty()) << "a city";
  // Each pair is a sound's group and index, 0 and 28 being the press sound. The first entry spells
  // out std::pair so the list's element type can be deduced for the other two.
  for (auto [g, i] : {std::pair{0, 28}, {0, 19}, {11, 7}})
    EXPECT_TRUE(Facade().GetAudioBySO(g, i)) << g << "," << i;
}

TEST_F(RecogWordTest, ThreeCharactersThreeQuestionsInOrderThenOneReport) {
  engine::Ref<RecogGame> game(Start(u"天地人"));
  ASSERT_TRUE(game);
  // The ping-pong order of the hint: 0 1 2 3 2 1.
  ASSERT_EQ(game->_loopArray.size(), 6u);
  // Slots 0 to 3 are the balloons from first to last; slots 4 and 5 walk back over 2 and 1. The
  // ends are not repeated, so four balloons give six slots.
  for (size_t i : {0u, 1u, 2u, 3u}) EXPECT_EQ(game->_loopArray[i], game->Ballons[i]);
  EXPECT_EQ(game->_loopArray[4], game->Ballons[2]);
  EXPECT_EQ(game->_loopArray[5], game->Ballons[1]);
  EXPECT_EQ(game->wordCard->Name(), u"天");
  for (auto& b : game->Ballons) {
    EXPECT_FLOAT_EQ(b->LocalPosition().y, RecogGame::kBalloonY);
    EXPECT_EQ(b->GetComponentInChildren<engine::Text>(true)->text, b->Name());
  }
  EXPECT_NE(game->OnBalloons().find(u"天"), std::u16string::npos);
  ASSERT_TRUE(game->_subtitle) << "the hint bar";
  // Three right answers use up the three characters. The test on game ends the loop early if the
  // game has already been destroyed.
  for (int i = 0; i < 3 && game; ++i) Right(game);
  // The logged questions are compared as a whole list, so a repeated, missing or swapped question
  // fails as well.
  EXPECT_EQ(LoggedAfter("[FlowLineRecogWordMono] 题目["),
            (std::vector<std::u16string>{u"天", u"地", u"人"}));
  EXPECT_EQ(CountLogged("Flow: Mainline_GameRecogInReview_Finish"), 1);
  EXPECT_FALSE(game) << "uninstalled";
}

TEST_F(RecogWordTest, LaterQuestionsWriteTheCharacterAsPinyinInTheHintBar) {
  engine::Ref<RecogGame> game(Start(u"天地"));
  ASSERT_TRUE(game);
  // The first question is answered because this test is about the hint from the second one on.
  Right(game);
  ASSERT_EQ(game->_currentWord, u"地");
  engine::Text* bar = nullptr;
  // Takes the first active Text under the hint bar; bar stays null if there is none, which the
  // check after the loop catches.
  for (auto* t : game->_subtitle->GetComponentsInChildren<engine::Text>(false)) {
    bar = t;
    break;
  }
  ASSERT_TRUE(bar);
  const MyWord record = Facade().GetConfigByWord(u"地");
  EXPECT_NE(bar->text.find(record.pinYin), std::u16string::npos);
  EXPECT_EQ(bar->text.find(u"地"), std::u16string::npos) << "the character itself is not shown";
}

TEST_F(RecogWordTest, AFreshBalloonPressedOnlyClicks) {
  engine::Ref<RecogGame> game(Start(u"天"));
  ASSERT_TRUE(game);
  engine::GameObject* wrong = BalloonOf(game.Get(), false);
  // This first press is the wrong pick. It renames the balloon to a fresh character followed by
  // "*", and with no Step in between, the coin cannot land before the second press.
  Down(wrong);
  ASSERT_NE(wrong->Name().find(u'*'), std::u16string::npos) << "waits for its coin";
  // Both readings are taken after the first press, so its own drum and sound do not count against
  // the second.
  const size_t drums = game->_allDrums.size();
  const int clicks = PressSounds(game.Get());
  Down(wrong);
  EXPECT_EQ(PressSounds(game.Get()), clicks + 1) << "the press sound";
  EXPECT_EQ(game->_allDrums.size(), drums) << "no new drum";
  EXPECT_EQ(CountLogged("[FlowLineRecogWordMono] 答错["), 1) << "not a pick";
}

TEST_F(RecogWordTest, AWrongPickTakesAFreshCharacterAndTheCircleStaysTillTheRightPress) {
  engine::Ref<RecogGame> game(Start(u"天"));
  ASSERT_TRUE(game);
  engine::GameObject* wrong = BalloonOf(game.Get(), false);
  // Copied before the press, since the press itself replaces the character on the balloon.
  const std::u16string before = game->OnBalloons();
  const std::u16string old = wrong->Name();
  Down(wrong);
  engine::GameObject* drum = DrumOf(wrong);
  ASSERT_TRUE(drum);
  EXPECT_EQ(drum->Name(), old);
  EXPECT_FLOAT_EQ(drum->Child(1)->GetComponent<engine::Image>()->fillAmount, 1);
  // Cuts the trailing "*" off the new name, so 地* becomes 地, the character shown once the coin
  // lands.
  const std::u16string fresh = wrong->Name().substr(0, wrong->Name().size() - 1);
  EXPECT_EQ(before.find(fresh), std::u16string::npos) << "on no balloon before";
  // Seven units right of the hole's centre, so the drum comes down on the deck and starts no slow
  // motion.
  Over(drum, DeckX(game.Get()) + 3);
  Up(wrong);
  ASSERT_TRUE(game->tipCircle->ActiveSelf());
  engine::GameObject* right = BalloonOf(game.Get(), true);
  EXPECT_NEAR(game->tipCircle->Position().x, right->Position().x, 1e-4);
  // No balloon name is checked until the coin has had 0.6 s to land and drop the "*".
  StepSeconds(0.6);
  EXPECT_EQ(wrong->Name(), fresh) << "the coin landed: shown";
  EXPECT_EQ(wrong->GetComponentInChildren<engine::Text>(true)->text, fresh);
  // A second wrong pick keeps the circle where it is.
  engine::GameObject* other = nullptr;
  // Picks a balloon that is neither the right one nor the one already used, so the second wrong
  // pick comes from a fresh place.
  for (auto& b : game->Ballons)
    if (b.Get() != right && b.Get() != wrong) other = b.Get();
  Down(other);
  Up(other);
  EXPECT_TRUE(game->tipCircle->ActiveSelf());
  Down(right);
  EXPECT_FALSE(game->tipCircle->ActiveSelf()) << "gone with the right press";
}

TEST_F(RecogWordTest, TheRightDrumNeverBurstsJumpsAtEightTenthsAndTheNextComesAfterItsClip) {
  engine::Ref<RecogGame> game(Start(u"天地"));
  ASSERT_TRUE(game);
  engine::GameObject* right = BalloonOf(game.Get(), true);
  Down(right);
  EXPECT_FALSE(game->gameStart) << "the answer is shown";
  // Held as a Ref because the drum is looked at across several seconds of play, in which it could
  // be destroyed.
  engine::Ref<engine::GameObject> drum(DrumOf(right));
  ASSERT_TRUE(drum);
  Over(drum.Get(), -8);  // over the left deck
  const float clip = right->GetComponent<GameRecogWordOnEveryBalloon>()->_clipLength;
  // The stored length already includes kRightExtra, so being greater shows that a spoken clip with
  // a real length was added to it.
  EXPECT_GT(clip, RecogGame::kRightExtra);
  Up(right);
  EXPECT_EQ(drum->Tag(), AllConst::Tag_RecogWord_HingeJoint);
  EXPECT_FLOAT_EQ(drum->GetComponent<engine::Rigidbody2D>()->GravityScale(), 3);
  // The jump is due 0.8 s after the release: at 0.75 s there is no tween yet, and 0.1 s later, at
  // 0.85 s, there is.
  StepSeconds(0.75);
  EXPECT_FALSE(engine::TweenManager::Current().IsTweening(engine::TweenId(drum.Get())));
  EXPECT_TRUE(drum->ActiveSelf()) << "it landed on the deck and did not burst";
  StepSeconds(0.1);
  EXPECT_TRUE(engine::TweenManager::Current().IsTweening(engine::TweenId(drum.Get())))
      << "jumping";
  // Now 1.35 s after the release, the jump has ended in the middle at x 0 and the body is static,
  // so it no longer falls.
  StepSeconds(0.5);
  EXPECT_NEAR(drum->Position().x, 0, 1e-3);
  EXPECT_EQ(drum->GetComponent<engine::Rigidbody2D>()->BodyType(), engine::RigidbodyType2D::Static);
  // With 0.75 + 0.1 + 0.5 = 1.35 s already gone, this brings the time to 0.1 s before the clip's
  // end. The next 0.2 s passes it by 0.1 s, so the change of question is pinned between the two
  // checks.
  StepSeconds(clip - 1.45);
  EXPECT_EQ(game->_currentWord, u"天") << "not before the clip";
  StepSeconds(0.2);
  EXPECT_EQ(game->_currentWord, u"地");
  EXPECT_FALSE(drum->ActiveSelf());
  EXPECT_EQ(CountLogged("InitOptions"), 0);
}

TEST_F(RecogWordTest, AWrongDrumBurstsOnTheDeckIntoPieces) {
  engine::Ref<RecogGame> game(Start(u"天"));
  ASSERT_TRUE(game);
  engine::GameObject* wrong = BalloonOf(game.Get(), false);
  Down(wrong);
  engine::Ref<engine::GameObject> drum(DrumOf(wrong));
  Over(drum.Get(), 8);
  Up(wrong);
  // Stops at the burst, with 120 frames as the limit so that a drum that stays whole fails the
  // check below instead of looping forever.
  for (int i = 0; i < 120 && drum->ActiveSelf(); ++i) Step();
  EXPECT_FALSE(drum->ActiveSelf()) << "burst";
  // The pieces are counted two frames after the drum is switched off, not in the same frame.
  Step(2);
  EXPECT_EQ(game->_allDrumFragments.size(), 4u);
  EXPECT_FALSE(game->IsFragmentsEmpty());
  // Pieces last up to 1.5 s, so 1.6 s leaves a small margin.
  StepSeconds(1.6);
  EXPECT_TRUE(game->IsFragmentsEmpty()) << "every piece gone after at most 1.5 s";
}

TEST_F(RecogWordTest, TheHoleSlowsTimeShowsTheWordsAndIgnoresASecondDrum) {
  engine::Ref<RecogGame> game(Start(u"天"));
  ASSERT_TRUE(game);
  GameRecogWordOnHole* hole = Hole(game.Get());
  engine::GameObject* wrong = BalloonOf(game.Get(), false);
  // Read before the press, which gives the balloon another character; the drum and the hole's
  // words belong to the old one.
  const std::u16string word = wrong->Name();
  Down(wrong);
  engine::Ref<engine::GameObject> drum(DrumOf(wrong));
  Over(drum.Get(), hole->gameObject()->Position().x);
  Up(wrong);
  // Waits for the drum to fall into the hole, which sets _hasCollision; 120 frames is the limit.
  for (int i = 0; i < 120 && !hole->_hasCollision; ++i) Step();
  ASSERT_TRUE(hole->_hasCollision);
  EXPECT_TRUE(Logged("[FlowLineRecogWordMono] 掉进洞[" + engine::ToUtf8(word) + "]"));
  EXPECT_FLOAT_EQ(drum->GetComponent<engine::Rigidbody2D>()->GravityScale(), 10);

  engine::Text* words = hole->blurBg->gameObject()->GetComponentInChildren<engine::Text>(true);
  EXPECT_EQ(words->text, Facade().GetConfigByWord(word).zuCi);
  // A second drum meanwhile: ignored.
  Down(BalloonOf(game.Get(), false));
  engine::GameObject* second = DrumOf(game->currentBallon.Get());
  // Hit is called directly with the second drum, so the check does not depend on physics bringing
  // it to the hole. While _hasCollision is set the call must change nothing, and the log count
  // stays at 1.
  hole->Hit(second, second->GetComponent<engine::Collider2D>());
  EXPECT_EQ(CountLogged("掉进洞["), 1);
  StepSeconds(0.55);
  EXPECT_NEAR(TimeScale(), 0.01, 0.02) << "slow motion";
  EXPECT_NEAR(hole->blurBg->color.a, 0.5, 1e-3);
  EXPECT_TRUE(drum->ActiveSelf()) << "on the lid: it does not burst on the ground below";
  EXPECT_TRUE(game->IsFragmentsEmpty());
  // slowdownLength is the spoken clip plus kExtraSlowSeconds; taking the extra off must leave
  // something, which shows that the word had a clip.
  const float clip = hole->timeManager->slowdownLength - GameRecogWordOnHole::kExtraSlowSeconds;
  EXPECT_GT(clip, 0.f);
  // It climbs back over clip + 5 s of real time.
  for (double t = 0; t < hole->timeManager->slowdownLength - 0.3; t += kFrame) Step();
  EXPECT_LT(TimeScale(), 1);
  EXPECT_FALSE(hole->_hasCollision) << "over once the word was spoken";
  // It fell through the hole, left the view and waits in the pool.
  ASSERT_EQ(game->pooledObjs.size(), 1u);
  EXPECT_EQ(game->pooledObjs[0]->gameObject(), drum.Get());
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(RecogWordTest, ASkipInSlowMotionGivesTimeBackAtTheNextFrame) {
  engine::Ref<RecogGame> game(Start(u"天"));
  ASSERT_TRUE(game);
  GameRecogWordOnHole* hole = Hole(game.Get());
  engine::GameObject* wrong = BalloonOf(game.Get(), false);
  Down(wrong);
  Over(DrumOf(wrong), hole->gameObject()->Position().x);
  Up(wrong);
  // Steps until the slowdown has clearly begun, with 200 frames as the limit, so the skip lands in
  // the middle of it.
  for (int i = 0; i < 200 && TimeScale() > 0.5f; ++i) Step();
  ASSERT_LT(TimeScale(), 0.5f);
  Driver().studySceneMono->SkipCurrentLink();
  // One frame is needed: the scale is given back on the frame after the skip, not inside the call.
  Step();
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_FALSE(game);
}

TEST_F(RecogWordTest, DrumsLeavingTheViewArePooledAndTakenAgain) {
  engine::Ref<RecogGame> game(Start(u"天"));
  ASSERT_TRUE(game);
  engine::GameObject* wrong = BalloonOf(game.Get(), false);
  Down(wrong);
  engine::Ref<engine::GameObject> drum(DrumOf(wrong));
  Up(wrong);
  // Out of the view below the bridge, turned.
  drum->SetPosition({0, -30, 0});
  drum->SetLocalEulerAngles({0, 0, 40});
  Step(2);
  ASSERT_EQ(game->pooledObjs.size(), 1u);
  EXPECT_FALSE(drum->ActiveSelf());
  EXPECT_FLOAT_EQ(drum->LocalEulerAngles().z, 0);
  EXPECT_FLOAT_EQ(drum->GetComponent<engine::Rigidbody2D>()->GravityScale(), 0);
  EXPECT_TRUE(drum->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_FLOAT_EQ(drum->Child(1)->GetComponent<engine::Image>()->fillAmount, 0) << "no ring";
  StepSeconds(0.6);
  engine::GameObject* next = BalloonOf(game.Get(), false);
  // The press must take the waiting drum out of the pool before making a new one, so the same
  // object comes back and the pool is empty.
  Down(next);
  EXPECT_EQ(DrumOf(next), drum.Get()) << "the idle drum again";
  EXPECT_TRUE(game->pooledObjs.empty());
}

TEST_F(RecogWordTest, TheTruckLapsWhileAQuestionIsOpenAndStopsWhenTheAnswerIsShown) {
  engine::Ref<RecogGame> game(Start(u"天地"));
  ASSERT_TRUE(game);
  auto* truck = game->gameObject()->Find(u"小车")->GetComponent<GameRecogWordOnTruck>();
  // Keeps watch on the truck, so the last part can tell a switched-off truck from a destroyed one.
  engine::Ref<GameRecogWordOnTruck> held(truck);
  EXPECT_EQ(truck->gameObject()->GetComponentInChildren<engine::Text>(true)->text,
            Facade().GetCurrentPinYin());
  EXPECT_FALSE(truck->pinyin->ActiveSelf());
  // Out of the view on the right: one lap.
  truck->gameObject()->SetLocalPosition({1500, 0, 0});
  StepSeconds(1.2);
  EXPECT_EQ(truck->Laps(), 1);
  EXPECT_TRUE(truck->pinyin->ActiveSelf());
  StepSeconds(4.2);
  EXPECT_LT(truck->gameObject()->LocalPosition().x, 0) << "back at its start";
  // The answer shown when it is out again: it is gone for good.
  Down(BalloonOf(game.Get(), true));
  truck->gameObject()->SetLocalPosition({1500, 0, 0});
  StepSeconds(1.2);
  ASSERT_TRUE(held);
  EXPECT_FALSE(truck->gameObject()->ActiveSelf());
  // Its board floats off when tapped.
  truck->OnClickTruck();
  EXPECT_FALSE(truck->pinyin->ActiveSelf());
}

// Calls public members directly, since play does not reach them, and checks them in turn on one
// game: the bounce hint, its timer, then the drum clean-up.
TEST_F(RecogWordTest, TheMembersNothingCalls) {
  engine::Ref<RecogGame> game(Start(u"天"));
  ASSERT_TRUE(game);
  // The hint bounces the balloons in ping-pong order and wraps.
  std::vector<engine::GameObject*> bounced;
  // Seven calls over six slots: the index goes 1, 2, 3, 4, 5, 0, 1, so the wrap is crossed once
  // and all four balloons have bounced.
  for (int i = 0; i < 7; ++i) {
    game->SmartTip();
    for (auto& b : game->Ballons)
      if (engine::TweenManager::Current().IsTweening(engine::TweenId(b.Get()))) {
        if (std::find(bounced.begin(), bounced.end(), b.Get()) == bounced.end())
          bounced.push_back(b.Get());
      }
    EXPECT_EQ(game->_indexMoveUpAndDown, (i + 1) % 6);
  }
  EXPECT_EQ(bounced.size(), 4u);
  game->PauseMoveForAllBallons();
  // With true as the second argument a paused tween does not count, so the same call tells paused
  // from running before and after GoHomeAndOpenCollider.
  EXPECT_FALSE(engine::TweenManager::Current().IsTweening(engine::TweenId(game->Ballons[0].Get()),
                                                          true))
      << "paused";
  game->GoHomeAndOpenCollider();
  EXPECT_TRUE(engine::TweenManager::Current().IsTweening(engine::TweenId(game->Ballons[0].Get()),
                                                         true));
  // The hint's timer starts after the prompt, while a question is open.
  game->CreateSmartTip();
  // The timer is made only after the prompt has been spoken, so it is looked for after 8 s rather
  // than right after the call.
  StepSeconds(8);
  EXPECT_TRUE(game->_myTimer);
  game->DestroySmartTip();
  EXPECT_FALSE(game->_myTimer);
  // The pool's first drum loses its body; the remains are taken out of play.
  EXPECT_EQ(game->GetPoolFirstOne(), nullptr);
  engine::GameObject* wrong = BalloonOf(game.Get(), false);
  Down(wrong);
  engine::GameObject* drum = DrumOf(wrong);
  EXPECT_EQ(game->GetPoolFirstOne(), drum);
  // The body is looked for a frame after the call that removes it.
  Step();
  EXPECT_FALSE(drum->GetComponent<engine::Rigidbody2D>());
  game->ExploreTheRemains();
  EXPECT_TRUE(game->_allDrums.empty());
  wrong->GetComponent<GameRecogWordOnEveryBalloon>()->OtherBallonsDisappear();
  for (auto& b : game->Ballons) EXPECT_FALSE(b->GetComponent<MyButton>()->interactable);
}

TEST_F(RecogWordTest, TooFewOptionsAreReportedAndTheCharacterSkipped) {
  engine::Ref<RecogGame> game(Start(u"天地", [](RecogGame* g) {
    // More balloons than the confusion source has characters.
    engine::GameObject* model = g->Ballons[0].Get();
    // Copies the first balloon under the same parent until there are 60. This runs before the
    // first update, so the first question already asks for 60 different characters and cannot get
    // them.
    while (g->Ballons.size() < 60)
      g->Ballons.emplace_back(engine::Instantiate(model, model->Parent()));
  }));
  // Each character is reported exactly once: the game moves on to the next instead of trying the
  // same one again.
  EXPECT_EQ(CountLogged("选项不够，跳过[天]"), 1);
  EXPECT_EQ(CountLogged("选项不够，跳过[地]"), 1);
  EXPECT_EQ(CountLogged("Flow: Mainline_GameRecogInReview_Finish"), 1)
      << "no character left: the game ends instead of waiting";
}

TEST_F(RecogWordTest, WithoutTheReviewGroundTheBridgeKeepsItsHeight) {
  float authored = 0;
  engine::Ref<RecogGame> game(Start(u"天", [this, &authored](RecogGame* g) {
    // Taken before the first update, when the bridge still has the template's height, and compared
    // at the end. The lambda writes it by reference, which holds because Start calls it before
    // returning.
    authored = g->surfaceCollider->Position().y;
    // Emptying the scene's reference makes the game find no ground when it starts.
    if (auto* scene = Driver().studySceneMono.Get()) scene->catGround.Reset();
  }));
  ASSERT_TRUE(game);
  EXPECT_TRUE(Logged("没有复习场景的地面"));
  EXPECT_FLOAT_EQ(game->surfaceCollider->Position().y, authored);
  EXPECT_EQ(game->_currentWord, u"天") << "and plays";
}

TEST_F(RecogWordTest, WithTheGroundTheBridgeStandsAtItsHeightAndTheGroundStops) {
  engine::Ref<RecogGame> game(Start(u"天"));
  ASSERT_TRUE(game);
  GroundLoopOnParent* ground = game->Ground();
  ASSERT_TRUE(ground);
  // The ground must stand still while the bridge is placed on it, as the bridge takes its height
  // from the road.
  EXPECT_FALSE(ground->CanMove());
  EXPECT_FLOAT_EQ(game->surfaceCollider->Position().y, ground->RoadHeight());
}

}  // namespace
