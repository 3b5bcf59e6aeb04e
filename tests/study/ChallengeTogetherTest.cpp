// The challenge-together review in the review scene: the template's panels and bindings, the
// intro and the questions in the review order, taps on both sides (a wrong mark stays, the first
// right tap scores, one point when both sides are right in one frame), the end (the cheer and
// the child's crown when she is ahead, the chime otherwise, the report after the sound), the
// child's picture by the stored gender, the sweep mid-game, and the mended fault: a delayed
// prompt plays only while its character is asked.
#include <cmath>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "data/MyAudioType.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "study/ChallengeTogether/ChallengeTogetherRegistration.h"
#include "study/ChallengeTogether/FlowLineChallengeTogetherMono.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using ChallengeGame = FlowLineChallengeTogetherMono;

namespace {

// An option is known by its label throughout these tests. The button, with its marks and its
// tappable state, is the label's parent, so a null label must be ruled out by the caller.
engine::GameObject* ChallengeButton(engine::Text* label) {
  return label->gameObject()->Parent();
}
// Gives false both for a hidden mark and for a button with no child of that name. The template
// test checks that both marks exist, which gives a false here its meaning.
bool ChallengeMarkShown(engine::Text* label, std::u16string_view mark) {
  engine::GameObject* m = ChallengeButton(label)->Find(mark);
  return m && m->ActiveSelf();
}
bool ChallengeTappable(engine::Text* label) {
  return ChallengeButton(label)->GetComponent<engine::Button>()->IsInteractable();
}

}  // namespace

// Plays the game through the real scene. Made loads it, Start steps to the first question, Option
// picks a label by what it shows, Tap presses its button and Win also waits for what follows.
class ChallengeTogetherTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterChallengeTogether();
    // The fixed seed makes random choices repeat from run to run.
    engine::Random::Seed(1);
  }

  // The review scene with the game made on `words`, before its first update.
  ChallengeGame* Made(std::u16string_view words) {
    // The words and the starting link are stored before the load, so the scene finds them when it
    // starts.
    Dashboard().SetReviewWords(words);
    Facade().SetStartingLinkForStudyScene(EnumGeneral::MainLine_ChallengeTogether);
    EXPECT_TRUE(Load(u"03小猫场景"));
    engine::GameObject* link = LinkOnCanvas(u"挑战赛复习");
    EXPECT_TRUE(link) << "the template was made";
    // A missing template gives null after one recorded failure, so callers assert the pointer
    // before they use it.
    return link ? link->GetComponent<ChallengeGame>() : nullptr;
  }
  // The game started (its first question up).
  ChallengeGame* Start(std::u16string_view words) {
    // The Ref turns false once the game is destroyed, so the loop can test it between frames.
    // Stepping stops at the first question, within ten frames, so little of the intro's time is
    // spent before the test body runs.
    engine::Ref<ChallengeGame> game(Made(words));
    for (int i = 0; i < 10 && game && game->QuestionsAsked() == 0; ++i) Step();
    EXPECT_TRUE(game && game->QuestionsAsked() == 1);
    return game.Get();
  }
  // The label of `side` (the options in the left or right panel) showing the answer or not.
  static engine::Text* Option(ChallengeGame* g, bool left, bool right) {
    // The inner comparison serves both wishes: with `right` true it accepts the label equal to the
    // asked character, with false one that differs. Locked buttons are passed over, so the result
    // is null once a side has no fitting button open.
    for (const auto& l : left ? g->optionsInLeft : g->optionsInRight)
      if ((l->text == g->Asked()) == right && ChallengeTappable(l.Get())) return l.Get();
    return nullptr;
  }
  static void Tap(engine::Text* label) {
    // A failed assertion leaves just this helper; the calling test runs on.
    ASSERT_TRUE(label);
    // Press goes through the button and its bound listener, unlike a direct call of OnClickOption.
    ChallengeButton(label)->GetComponent<engine::Button>()->Press();
  }
  // The right tap on a side, then the half second to the next question (or the end).
  void Win(engine::Ref<ChallengeGame> game, bool left) {
    ASSERT_TRUE(game);
    Tap(Option(game.Get(), left, true));
    // The two extra frames put the clock past the delay, whatever the rounding to whole frames.
    StepSeconds(ChallengeGame::kNextSeconds + 2 * kFrame);
  }
  // The one-off player of a sound under the game, or null.
  engine::AudioSource* Playing(ChallengeGame* g, int group, int index) {
    // Matches by the clip object among the game's direct children with the audio player's name. An
    // unknown group or index gives no clip, and the loop's condition then ends the search with
    // null. It tells that a player exists, not that it is still sounding.
    const auto clip = Facade().GetAudioBySO(group, index);
    for (size_t i = 0; clip && i < g->gameObject()->ChildCount(); ++i) {
      engine::GameObject* c = g->gameObject()->Child(i);
      if (c->Name() != AllConst::Tag_AudioPlayer) continue;
      auto* s = c->GetComponent<engine::AudioSource>();
      if (s && s->Clip() == clip) return s;
    }
    return nullptr;
  }
  // The clip held by the narration player, whether or not it is sounding now; null without a
  // player. Tests compare it by identity with WordClip.
  std::shared_ptr<engine::AudioClip> Narrated() {
    engine::AudioSource* s = Facade().GetPlayerSubtitle();
    return s ? s->Clip() : nullptr;
  }
  std::shared_ptr<engine::AudioClip> WordClip(std::u16string_view c) {
    return Facade().GetAudioByType(c, MyAudioType::ZuCi, UserType::CurrentWord);
  }
  // Counts over the whole test, so a test that plays several games takes the count beforehand and
  // compares the difference.
  int Finishes() const { return CountLogged("Flow: MainLine_ChallengeTogether_Finish"); }
};

TEST_F(ChallengeTogetherTest, TheTemplateBindsEveryButtonAndTurnsTheGrownUpsPanel) {
  ChallengeGame* g = Made(u"天地人");
  ASSERT_TRUE(g);
  ASSERT_EQ(g->optionsInLeft.size(), 3u);
  ASSERT_EQ(g->optionsInRight.size(), 3u);
  for (bool left : {true, false}) {
    for (const auto& l : left ? g->optionsInLeft : g->optionsInRight) {
      ASSERT_TRUE(l);
      engine::GameObject* button = ChallengeButton(l.Get());
      EXPECT_TRUE(button->Find(u"right")) << "marks on the button";
      EXPECT_TRUE(button->Find(u"wrong"));
      auto* b = button->GetComponent<engine::Button>();
      ASSERT_TRUE(b);
      // Exactly one listener: a second one would run the handler twice for a single tap.
      ASSERT_EQ(b->onClick.PersistentCount(), 1);
      EXPECT_EQ(b->onClick.persistent[0].method, "OnClickOption");
      EXPECT_EQ(b->onClick.persistent[0].objectArgument.Get(), l.Get()) << "with its label";
      EXPECT_EQ(b->onClick.persistent[0].target.Get(), g);
      // The button's parent is its panel. The name must contain 左 for the left list and must not
      // for the right one, which catches labels bound to the wrong side.
      const std::u16string panel = button->Parent()->Name();
      EXPECT_EQ(panel.find(u"左") != std::u16string::npos, left) << engine::ToUtf8(panel);
    }
  }
  // The absolute value accepts -180 as well as 180, which are the same turn. The two Parent calls
  // go from label to button to panel.
  EXPECT_NEAR(
      std::fabs(g->optionsInRight[0]->gameObject()->Parent()->Parent()->LocalEulerAngles().z), 180,
      1e-3)
      << "the grown-up's panel faces across the table";
  // Here the argument is the question's object, where the option buttons pass their Text; the two
  // handlers take different types.
  for (const auto& q : {g->questionText, g->questionTextTwin}) {
    ASSERT_TRUE(q);
    auto* b = q->gameObject()->Parent()->GetComponent<engine::Button>();
    ASSERT_TRUE(b);
    ASSERT_EQ(b->onClick.PersistentCount(), 1);
    EXPECT_EQ(b->onClick.persistent[0].method, "OnClickQuestion");
    EXPECT_EQ(b->onClick.persistent[0].objectArgument.Get(), q->gameObject());
  }
  for (const auto& p : {g->thumbnailChild, g->thumbnailParent}) {
    ASSERT_TRUE(p);
    ASSERT_GE(p->gameObject()->ChildCount(), 1u);
    EXPECT_FALSE(p->gameObject()->Child(0)->ActiveSelf()) << "the badge waits for the end";
  }
  EXPECT_TRUE(g->boy);
  EXPECT_TRUE(g->girl);
  // With equal sprites the gender test below could not tell the two pictures apart.
  EXPECT_NE(g->boy, g->girl);
  EXPECT_TRUE(g->progressText && g->scoreLeft && g->scoreRight);
}

TEST_F(ChallengeTogetherTest, TheChildsPictureFollowsTheStoredGender) {
  struct Case {
    const char16_t* stored;
    bool boy;
  };
  // The empty string stands for a gender that was not chosen and gives the girl's picture, as 女
  // does.
  for (const Case& c : {Case{u"男", true}, Case{u"女", false}, Case{u"", false}}) {
    SCOPED_TRACE(engine::ToUtf8(c.stored));
    SetPref(u"性别", c.stored);
    engine::Ref<ChallengeGame> g(Start(u"天"));
    ASSERT_TRUE(g);
    engine::Image* picture = g->thumbnailChild.Get();
    EXPECT_EQ(picture->sprite, c.boy ? g->boy : g->girl);
    const auto size = picture->gameObject()->GetComponent<engine::RectTransform>()->SizeDelta();
    EXPECT_FLOAT_EQ(size.x, picture->sprite->PixelSize().x) << "native size";
    // The game is removed and a frame passes before the next round, so each case starts without
    // the previous game.
    Driver().UninstallAllGame();
    Step();
  }
}

TEST_F(ChallengeTogetherTest, EachReviewCharacterIsAskedOnceInOrder) {
  // Made is used in place of Start so that the very first update is under the test's control and
  // the start sound can be looked for right after it.
  engine::Ref<ChallengeGame> g(Made(u"天地人"));
  ASSERT_TRUE(g);
  Step();
  EXPECT_TRUE(Playing(g.Get(), 0, 9)) << "the start";
  // The objects' names carry plain numbers beside the shown text: the total of questions here, the
  // score on each side below.
  EXPECT_EQ(g->progressText->gameObject()->Name(), u"3");
  EXPECT_EQ(g->scoreLeft->gameObject()->Name(), u"0");
  EXPECT_EQ(g->scoreRight->gameObject()->Name(), u"0");
  std::vector<std::u16string> progress;
  for (const char16_t* c : {u"天", u"地", u"人"}) {
    SCOPED_TRACE(engine::ToUtf8(c));
    // Checked each round, since the Win at the end of the loop could have ended the game.
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Asked(), c);
    EXPECT_EQ(g->questionText->text, Facade().GetPinYinByWord(c));
    // The twin's object name holds the character itself, while its text shows the pinyin.
    EXPECT_EQ(g->questionTextTwin->gameObject()->Name(), c);
    EXPECT_EQ(g->questionTextTwin->text, g->questionText->text);
    progress.push_back(g->progressText->text);
    // Joining the three labels into one string per side lets a single comparison cover both
    // content and order.
    std::u16string left, right;
    for (size_t i = 0; i < 3; ++i) {
      engine::Text* l = g->optionsInLeft[i].Get();
      engine::Text* r = g->optionsInRight[i].Get();
      EXPECT_EQ(l->gameObject()->Name(), l->text);
      EXPECT_TRUE(ChallengeTappable(l) && ChallengeTappable(r));
      // From the second round on this also proves that the marks and locks of the question before
      // were reset.
      EXPECT_FALSE(ChallengeMarkShown(l, u"right") || ChallengeMarkShown(l, u"wrong"));
      left += l->text;
      right += r->text;
    }
    EXPECT_EQ(left, right) << "the same options in the same order on both sides";
    EXPECT_NE(left.find(c), std::u16string::npos) << "the answer is offered";
    Win(g, true);
  }
  EXPECT_EQ(progress, (std::vector<std::u16string>{u"1 / 3", u"2 / 3", u"3 / 3"}));
  // The log gives an independent record of the order: a character asked twice or skipped would
  // change this list.
  EXPECT_EQ(LoggedAfter("[FlowLineChallengeTogetherMono] 题目["),
            (std::vector<std::u16string>{u"天", u"地", u"人"}));
}

TEST_F(ChallengeTogetherTest, BothSidesRightInOneFrameScoreOnePoint) {
  engine::Ref<ChallengeGame> g(Start(u"天地"));
  ASSERT_TRUE(g);
  // Both labels are fetched before the first tap. Afterwards the buttons are locked and Option
  // would return null for the other side.
  engine::Text* left = Option(g.Get(), true, true);
  engine::Text* right = Option(g.Get(), false, true);
  ASSERT_TRUE(left && right);
  Tap(left);
  // Calling the handler directly passes by the button's lock, as a second event already on its way
  // would. The handler itself must refuse the point.
  g->OnClickOption(right);  // its event came in the same frame
  EXPECT_EQ(ChallengeGame::ScoreOf(g->scoreLeft.Get()), 1);
  EXPECT_EQ(ChallengeGame::ScoreOf(g->scoreRight.Get()), 0);
  EXPECT_EQ(g->scoreLeft->text, u"1");
  EXPECT_TRUE(ChallengeMarkShown(left, u"right"));
  EXPECT_FALSE(ChallengeMarkShown(right, u"right"));
  for (const auto* side : {&g->optionsInLeft, &g->optionsInRight})
    for (const auto& l : *side) EXPECT_FALSE(ChallengeTappable(l.Get())) << "both sides locked";
  // The answered character leaves the remaining words at the moment of scoring, not when the next
  // question appears: 天地 becomes 地 while 天 is still asked.
  EXPECT_EQ(g->_reviewWords, u"地");
  // Two frames short of the delay, then four more frames: the change must fall within two frames
  // of the set time.
  StepSeconds(ChallengeGame::kNextSeconds - 2 * kFrame);
  EXPECT_EQ(g->Asked(), u"天") << "half a second to the next";
  StepSeconds(4 * kFrame);
  EXPECT_EQ(g->Asked(), u"地");
}

TEST_F(ChallengeTogetherTest, AWrongTapCostsOnlyThatButtonAndTheMarkStays) {
  engine::Ref<ChallengeGame> g(Start(u"天地"));
  ASSERT_TRUE(g);
  engine::Text* wrong = Option(g.Get(), false, false);
  ASSERT_TRUE(wrong);
  Tap(wrong);
  EXPECT_TRUE(ChallengeMarkShown(wrong, u"wrong"));
  EXPECT_FALSE(ChallengeTappable(wrong));
  // Six buttons less the one tapped leaves five.
  int open = 0;
  for (const auto* side : {&g->optionsInLeft, &g->optionsInRight})
    for (const auto& l : *side) open += ChallengeTappable(l.Get());
  EXPECT_EQ(open, 5) << "the other buttons of both sides stay";
  EXPECT_TRUE(Logged("答错[" + engine::ToUtf8(wrong->text) + "] 答案[天] 右"));
  // Longer than the half second that follows a right answer, so a wrong tap that moved the game on
  // would show here.
  StepSeconds(1);
  EXPECT_EQ(g->Asked(), u"天");
  engine::Text* right = Option(g.Get(), false, true);
  Tap(right);
  EXPECT_TRUE(ChallengeMarkShown(wrong, u"wrong")) << "the wrong mark stays";
  EXPECT_TRUE(ChallengeMarkShown(right, u"right"));
  EXPECT_EQ(ChallengeGame::ScoreOf(g->scoreRight.Get()), 1) << "the point still goes to that side";
  EXPECT_EQ(ChallengeGame::ScoreOf(g->scoreLeft.Get()), 0);
  EXPECT_TRUE(Logged("答对[天] 右 比分[0:1]"));
}

TEST_F(ChallengeTogetherTest, TheEndCheersTheChildAheadAndChimesOtherwise) {
  // `leftWins` has one entry per question, true when the child's side takes the point. Its length
  // also sets the number of words: {true, false} plays 天地 and ends 1:1. `sound` is the index in
  // group 13 and `after` the wait once the clip has run out.
  struct Case {
    const char* what;
    std::vector<bool> leftWins;
    int sound;
    bool crown;
    float after;
  };
  const Case cases[] = {
      {"child ahead", {true, true, false}, 21, true, ChallengeGame::kAfterCheer},
      {"tie", {true, false}, 22, false, ChallengeGame::kAfterChime},
      {"grown-up ahead", {false, false, true}, 22, false, ChallengeGame::kAfterChime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = Finishes();
    const std::u16string words = std::u16string(u"天地人").substr(0, c.leftWins.size());
    engine::Ref<ChallengeGame> g(Start(words));
    ASSERT_TRUE(g);
    // Stops one short of the last entry. The last question is tapped without Win's wait, so the
    // frame loop can catch the end sound as it starts.
    for (size_t i = 0; i + 1 < c.leftWins.size(); ++i) Win(g, c.leftWins[i]);
    Tap(Option(g.Get(), c.leftWins.back(), true));
    for (int i = 0; i < 60 && !Playing(g.Get(), 13, c.sound); ++i) Step();
    engine::AudioSource* sound = Playing(g.Get(), 13, c.sound);
    ASSERT_TRUE(sound) << "13/" << c.sound;
    EXPECT_FALSE(Playing(g.Get(), 13, c.sound == 21 ? 22 : 21));
    if (c.sound == 21) EXPECT_FLOAT_EQ(sound->Volume(), ChallengeGame::kCheerVolume);
    EXPECT_EQ(g->thumbnailChild->gameObject()->Child(0)->ActiveSelf(), c.crown);
    EXPECT_TRUE(g->thumbnailParent->gameObject()->Child(0)->ActiveSelf()) << "whatever the result";
    // The length is copied now because the player is gone with the game by the time the wait is
    // over.
    const float length = sound->Clip()->Length();
    // Three frames before the computed end the game must still be there; five frames later, two
    // past it, it must be gone and reported.
    StepSeconds(length + c.after - 3 * kFrame);
    EXPECT_TRUE(g) << "the sound first";
    EXPECT_EQ(Finishes(), before);
    StepSeconds(5 * kFrame);
    EXPECT_FALSE(g) << "destroyed";
    EXPECT_EQ(Finishes(), before + 1);
    StepSeconds(1);
    EXPECT_EQ(Finishes(), before + 1) << "once";
  }
}

TEST_F(ChallengeTogetherTest, AQuickRightTapKeepsTheOldCharacterFromSpeakingOverTheNext) {
  engine::Ref<ChallengeGame> g(Start(u"天地"));
  ASSERT_TRUE(g);
  // One second lies inside the three-second intro, so 天 is still due to be spoken when the right
  // tap comes.
  StepSeconds(1);
  EXPECT_TRUE(Narrated() != WordClip(u"天")) << "the intro: not yet";
  Win(g, true);
  ASSERT_EQ(g->Asked(), u"地");
  // Without this check a missing clip would let the comparison below pass as null equal to null.
  ASSERT_TRUE(WordClip(u"地"));
  EXPECT_TRUE(Narrated() == WordClip(u"地")) << "the next question speaks at once";
  // About 1 + 0.5 + 3 seconds have now passed since the first question, well beyond the moment
  // when the prompt for 天 was due.
  StepSeconds(ChallengeGame::kIntroSeconds);
  EXPECT_TRUE(Narrated() == WordClip(u"地")) << "天's delayed prompt stays quiet";
  // The line shows that the delayed prompt did come due and was turned away.
  EXPECT_TRUE(Logged("不再读[天]"));
}

TEST_F(ChallengeTogetherTest, TheIntroPromptPlaysAfterThreeSecondsWhileItsCharacterIsAsked) {
  engine::Ref<ChallengeGame> g(Start(u"天地"));
  ASSERT_TRUE(g);
  // The checks stand three frames before the prompt's time and two frames after it, so it may be
  // neither early nor late.
  StepSeconds(ChallengeGame::kIntroSeconds - 3 * kFrame);
  EXPECT_TRUE(Narrated() != WordClip(u"天"));
  StepSeconds(5 * kFrame);
  EXPECT_TRUE(Narrated() == WordClip(u"天"));
  // A tap on the question says it again.
  Facade().GetPlayerSubtitle()->Stop();
  // The player was stopped just before, so playing again can come from nothing but this tap.
  g->OnClickQuestion(g->questionTextTwin->gameObject());
  EXPECT_TRUE(Facade().GetPlayerSubtitle()->IsPlaying());
}

TEST_F(ChallengeTogetherTest, TheSweepEndsItMidGameWithoutAReport) {
  engine::Ref<ChallengeGame> g(Start(u"天地"));
  ASSERT_TRUE(g);
  Driver().UninstallAllGame();
  // Runs past the intro's end, when the delayed prompt would be due. The absent log line shows
  // that the prompt did not even run to find its character gone.
  StepSeconds(ChallengeGame::kIntroSeconds + 1);
  EXPECT_FALSE(g);
  EXPECT_EQ(Finishes(), 0);
  EXPECT_FALSE(Logged("不再读"));
}
