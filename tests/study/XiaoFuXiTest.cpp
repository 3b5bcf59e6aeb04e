// The small review with the dog on 03小狗场景: the template's names, the intro and its skip, both
// parts over 天地 (options, progress, dishes, the end show and its report), wrong taps in each part
// (the stored and not-mastered characters, the prompt's restart, the later question change, the
// sound cycle without the wrong option), more characters than dishes, the library's entry with
// its short report, the back button, the sweep, and the touch pieces no code places (the scroll,
// the dog's hide-away spot, the option pulse).
#include <algorithm>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "data/DataDogGame.h"
#include "data/HPrefs.h"
#include "data/MyAudioType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenAnimation.h"
#include "study/09XiaoFuXi/DogButton.h"
#include "study/09XiaoFuXi/DogClick.h"
#include "study/09XiaoFuXi/GameDogStopAnim.h"
#include "study/09XiaoFuXi/Game_dog.h"
#include "study/09XiaoFuXi/RankControl.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

// Drives the real dog scene and observes it from two sides: live state through Game_dog::Instance
// and past events through the message log. A test normally calls Quiz, taps with Right or Wrong,
// then asserts. Log helpers such as Asked still work once the game has ended, but Progress,
// Button, Wrong and WrongPicture dereference Game() and need it alive.
class XiaoFuXiTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();  // the fixture registers the family as the app does
    // A fixed seed makes the random choices repeat from run to run, so a failure can be
    // reproduced.
    engine::Random::Seed(1);
  }

  // The dog scene with the game on `words`, its first frame run (the intro playing).
  Game_dog* Start(std::u16string_view words, E start = E::GameXiaoFuXi) {
    // Words and starting link go in before the load, because the Step after it already runs the
    // game's first frame on them.
    Dashboard().SetReviewWords(words);
    Facade().SetStartingLinkForStudyScene(start);
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a pointer. A failed load therefore carries on, and the caller has to
    // check the result for null.
    EXPECT_TRUE(Load(u"03小狗场景"));
    Step();
    return Game_dog::Instance.Get();
  }
  // Started and past the intro: the first question is up.
  Game_dog* Quiz(std::u16string_view words, E start = E::GameXiaoFuXi) {
    Game_dog* game = Start(words, start);
    if (!game) return nullptr;
    // Leaves the intro by the direct call; the 0.9 s that follow let the panel open and the first
    // question be logged, so Asked() holds one entry on return.
    game->QuestionShow();
    StepSeconds(0.9);
    return Game_dog::Instance.Get();
  }
  static Game_dog* Game() { return Game_dog::Instance.Get(); }
  // The live answer button named `name` (the one showing it), or null.
  static DogButton* Button(std::u16string_view name) {
    // Slots stay in btnAnswerDog while hidden, as slots 3 and 4 are in part two, so being active
    // in the hierarchy decides what counts as live. The name must match exactly: after a wrong tap
    // in part two, 天 would be named 天wrong and no longer be found.
    for (const auto& b : Game()->btnAnswerDog)
      if (b && b->gameObject()->ActiveInHierarchy() && b->gameObject()->Name() == name)
        return b.Get();
    return nullptr;
  }
  // A live button other than the asked character's, not tapped yet (with `voiced`, one whose
  // character has its clip).
  DogButton* Wrong(bool voiced = false) {
    for (const auto& b : Game()->btnAnswerDog) {
      if (!b || !b->gameObject()->ActiveInHierarchy()) continue;
      const std::u16string& n = b->gameObject()->Name();
      // Two traces of an earlier wrong tap are excluded: the marked name that part two gives and
      // the collider that part one switches off. A second call on the same question thus yields
      // another button, or null when no option is left.
      if (n != Game()->rightAnswer && n.find(DogButton::kWrong) == std::u16string::npos &&
          b->gameObject()->GetComponent<engine::Collider2D>()->Enabled() &&
          (!voiced || Facade().GetAudioByType(n, MyAudioType::ZuCi, UserType::CurrentLink)))
        return b.Get();
    }
    return nullptr;
  }
  // Taps the asked character and waits for the next question, the banner between the parts or
  // the end show.
  void Right() {
    // Both counts are taken before the tap, so a change logged during the tap itself is noticed
    // too.
    const size_t asked = Asked().size();
    const int parts = CountLogged("开始 认字辨音");
    DogButton* b = Button(Game()->rightAnswer);
    // A fatal failure here leaves only this helper; the calling test goes on to its next line.
    ASSERT_TRUE(b);
    b->ClickOne();
    // Steps at most 600 frames and gives no failure of its own on running out, so callers check
    // what they expected to come next. Game() is tested on each pass because the game may be gone
    // after a step.
    for (int i = 0; i < 600 && Game() && Asked().size() == asked &&
                    CountLogged("开始 认字辨音") == parts && !Logged("小狗吃饭");
         ++i)
      Step();
  }
  // The short marker matches the questions of both parts, in the order asked; a test that wants
  // one part puts the part's name in front of it.
  std::vector<std::u16string> Asked() const { return LoggedAfter("题目["); }
  std::u16string Progress() const { return Game()->progressText->text; }
  engine::AudioSource* Narration() { return AudioManager::Of(Dashboard()).GetPlayerSubtitle(); }
  std::u16string Narrating() {
    // With no source, nothing playing or no clip the result is empty, so a search for a clip name
    // in it just fails.
    engine::AudioSource* s = Narration();
    return s && s->IsPlaying() && s->Clip() ? s->Clip()->Name() : u"";
  }
  static engine::Image* MarkImage(DogButton* b) {
    // The mark is a sibling of the button under a common parent, not its child, hence the step up
    // before the search.
    return b->gameObject()
        ->Parent()
        ->Find(DogButton::RIGHT_OR_ERROR)
        ->GetComponent<engine::Image>();
  }
  static std::shared_ptr<engine::Sprite> WrongPicture() {
    // Index 0 of rightOrError is the right mark and 1 the wrong one. The button's res is read when
    // the panel shows, so this needs a game that is past its intro.
    return Game()->btnAnswerDog[0]->res->rightOrError[1];
  }
};

TEST_F(XiaoFuXiTest, TheTemplateItsMarksAndItsNamesResolve) {
  auto marks = Facade().MyLoad<DataDogGame>(u"SO/Data/小复习游戏", UserType::CurrentLink);
  ASSERT_TRUE(marks);
  ASSERT_EQ(marks->rightOrError.size(), 2u);
  EXPECT_TRUE(marks->rightOrError[0] && marks->rightOrError[1]);
  // Two equal pictures would make the later checks on right and wrong marks pass without telling
  // them apart.
  EXPECT_NE(marks->rightOrError[0], marks->rightOrError[1]);
  EXPECT_TRUE(Facade().GetAudioBySO(6, 0)) << "the intro's words";
  Game_dog* game = Start(u"天地人");
  ASSERT_TRUE(game);
  EXPECT_EQ(LinkOnCanvas(u"小复习")->SiblingIndex(), 0) << "the canvas's first child";
  EXPECT_FALSE(Logged("模板缺少"));
  EXPECT_FALSE(Logged("[FlowLinePlaceholderMono] 小复习"));
  EXPECT_TRUE(game->panelQuestion && game->panel && game->animDog && game->tip && game->plate &&
              game->PlateAperture && game->panelGuBianJin && game->textQuestionForSecondGame &&
              game->_voiceProgressBar && game->myAudioSource && game->targetPos && game->linkTip);
  EXPECT_EQ(game->answerText.size(), 4u);
  EXPECT_EQ(game->ani.size(), 6u);
  ASSERT_EQ(game->btnAnswerDog.size(), 4u);
  ASSERT_EQ(game->btnRightOrWrong.size(), 4u);
  // Slot i of btnAnswerDog must go with slot i of btnRightOrWrong, so the pairing is checked by
  // identity through the common parent and not just by count.
  for (size_t i = 0; i < 4; ++i) {
    DogButton* b = game->btnAnswerDog[i].Get();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->gameObject()->Parent()->Find(DogButton::RIGHT_OR_ERROR),
              game->btnRightOrWrong[i].Get());
    engine::GameObject* speaker = b->gameObject()->Find(u"answerAudio");
    ASSERT_TRUE(speaker);
    engine::Text* label = speaker->GetComponentInChildren<engine::Text>(true);
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->gameObject()->Find(u"mark"));
    EXPECT_TRUE(speaker->Find(u"voice"));
    EXPECT_TRUE(b->gameObject()->GetComponent<engine::BoxCollider2D>());
  }
  for (const char16_t* path : {u"BG/日", u"光圈", u"餐盘", u"dog"})
    EXPECT_TRUE(game->gameObject()->Find(path)) << engine::ToUtf8(path);
  EXPECT_TRUE(game->gameObject()->Find(u"BG/日")->GetComponentInChildren<engine::Animator>(true));
  game->QuestionShow();
  StepSeconds(0.9);
  for (const auto& b : game->btnAnswerDog) EXPECT_TRUE(b->res) << "read when the panel shows";
}

TEST_F(XiaoFuXiTest, TheIntroSpeaksThenOpensPartOneOrATapSkipsIt) {
  struct Case {
    const char* what;
    const char16_t* tapped;  // null: no tap
  };
  const Case cases[] = {{"no tap", nullptr}, {"the plate", u"餐盘"}, {"the ring", u"光圈"}};
  // Each round loads the scene afresh and must leave neither a game nor messages behind, since the
  // checks on Asked() count from zero.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game_dog* game = Start(u"天地");
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->InIntro());
    ASSERT_TRUE(game->myAudioSource->IsPlaying());
    EXPECT_EQ(game->myAudioSource->Clip(), Facade().GetAudioBySO(6, 0));
    EXPECT_FALSE(game->panel->ActiveSelf());
    if (c.tapped) {
      engine::PointerEventData press;
      game->gameObject()->Find(c.tapped)->GetComponent<DogClick>()->OnPointerDown(press);
      EXPECT_FALSE(game->InIntro());
      EXPECT_TRUE(game->panel->ActiveSelf());
      StepSeconds(0.9);
      EXPECT_EQ(Asked().size(), 1u) << "asked at once";
    } else {
      // Brackets the end of the speech: 0.2 s before it nothing may be asked, and 1.2 s later
      // about 1 s has passed since the end, enough for the panel to open, which the tapped cases
      // allow 0.9 s.
      StepSeconds(game->myAudioSource->Clip()->Length() - 0.2);
      EXPECT_TRUE(Asked().empty());
      StepSeconds(1.2);
      EXPECT_EQ(Asked().size(), 1u);
    }
    game = Game();
    EXPECT_FALSE(game->gameObject()->Find(u"餐盘")->ActiveSelf()) << "the intro's plate";
    EXPECT_FALSE(game->gameObject()->Find(u"光圈")->ActiveSelf());
    EXPECT_FALSE(game->gameObject()->Find(u"dog")->ActiveSelf());
    EXPECT_TRUE(game->plate->ActiveInHierarchy()) << "the quiz's plate";
    EXPECT_FLOAT_EQ(game->panel->LocalScale().x, 1);
    EXPECT_EQ(game->linkTip->text, u"听音辨字");
    EXPECT_FALSE(Driver().studySceneMono->progressBar->ActiveSelf());
    // Ends this round's game before the next load; clearing the log then keeps this round's
    // question out of the next round's count.
    Game_dog::Uninstall();
    Step();
    messages.clear();
  }
}

// Follows one faultless run from first question to report. Two characters give two questions in
// each part, so four right taps lead to the end show.
TEST_F(XiaoFuXiTest, TianDiBothPartsInOrderThenTheDogEatsAndRunsOff) {
  Game_dog* game = Quiz(u"天地");
  ASSERT_TRUE(game);
  EXPECT_EQ(Progress(), u"1 / 2");
  ASSERT_EQ(game->Options().size(), 4u);
  ASSERT_EQ(game->answerText.size(), 4u);
  EXPECT_NE(game->Options().find(u"天"), std::u16string::npos);
  EXPECT_TRUE(game->voice->ActiveSelf());
  EXPECT_EQ(game->voice->GetComponentInChildren<engine::Text>(true)->text,
            Facade().GetPinYinByWord(u"天"));
  EXPECT_NE(Narrating().find(u"天词"), std::u16string::npos) << "the prompt";
  // Options() holds one UTF-16 unit per slot in slot order, so character i of the string belongs
  // to label i.
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(game->answerText[i]->text, game->Options().substr(i, 1)) << "shown and named alike";
  // A right tap: a dish, the pinyin in the big label, the next question 1.5 s later.
  Button(u"天")->ClickOne();
  EXPECT_TRUE(game->ani[0]->gameObject()->ActiveSelf());
  EXPECT_FALSE(game->ani[1]->gameObject()->ActiveSelf());
  EXPECT_EQ(game->textQuestionForSecondGame->text, Facade().GetPinYinByWord(u"天"));
  EXPECT_FALSE(game->voice->ActiveSelf());
  EXPECT_EQ(MarkImage(Button(u"天"))->sprite, game->btnAnswerDog[0]->res->rightOrError[0]);
  // 1.4 s and then 0.2 s enclose the 1.5 s delay: still one question at 1.4 s, two at 1.6 s.
  StepSeconds(1.4);
  EXPECT_EQ(Asked().size(), 1u);
  StepSeconds(0.2);
  ASSERT_EQ(Asked().size(), 2u);
  EXPECT_EQ(Progress(), u"2 / 2");
  // This was the last question of part one, so Right returns on the banner's log entry and no
  // third question has been asked yet.
  Right();
  // Between the parts: the banner for 2 s, then part two from 天 with two options.
  EXPECT_TRUE(game->tip->gameObject()->ActiveInHierarchy());
  EXPECT_EQ(game->tip->text, u"认字辨音");
  EXPECT_EQ(game->linkTip->text, u"认字辨音");
  EXPECT_FALSE(game->panelQuestion->ActiveSelf());
  // The progress is already back at the first question while the banner is still showing.
  EXPECT_EQ(Progress(), u"1 / 2");
  for (int i = 0; i < 300 && Asked().size() < 3; ++i) Step();
  ASSERT_EQ(Asked().size(), 3u);
  EXPECT_TRUE(game->isSecondGame);
  EXPECT_FALSE(game->tip->gameObject()->ActiveInHierarchy());
  EXPECT_EQ(game->Options().size(), 2u);
  EXPECT_EQ(game->textQuestionForSecondGame->text, u"天");
  EXPECT_FLOAT_EQ(game->textQuestionForSecondGame->fontSize, 300);
  EXPECT_FALSE(game->btnAnswerDog[2]->gameObject()->ActiveInHierarchy()) << "slots 3 and 4 go";
  EXPECT_FALSE(game->answerText[0]->gameObject()->ActiveSelf());
  EXPECT_EQ(game->btnAnswerDog[0]->gameObject()->GetComponent<engine::BoxCollider2D>()->size,
            (engine::Vec2{175, 365}));
  EXPECT_EQ(game->_wordAnswerForSecondGame[0]->text,
            Facade().GetPinYinByWord(game->Options().substr(0, 1)));
  Right();
  ASSERT_EQ(Asked().size(), 4u);
  EXPECT_EQ(Progress(), u"2 / 2");
  Right();
  // Part two asks the same characters again in the same order.
  EXPECT_EQ(Asked(), (std::vector<std::u16string>{u"天", u"地", u"天", u"地"}));
  EXPECT_EQ(LoggedAfter("听音辨字 题目[").size(), 2u);
  EXPECT_EQ(LoggedAfter("认字辨音 题目[").size(), 2u);
  // The end show: the plate to the dog, eating, running, then the report.
  ASSERT_TRUE(Logged("小狗吃饭"));
  EXPECT_TRUE(game->gameObject()->Find(u"dog")->ActiveSelf());
  EXPECT_TRUE(game->animDog->GetBool("iseat"));
  EXPECT_EQ(game->plate->Parent(), game->gameObject());
  // Four right answers but two dishes: right taps in part two add none.
  EXPECT_EQ(CountLogged("[Game_dog] 上菜"), 2) << "part one feeds the dog";
  StepSeconds(1.1);
  EXPECT_TRUE(game->animDog->GetBool("isrun"));
  EXPECT_NEAR(game->plate->LocalScale().x, 0, 1e-3);
  EXPECT_FALSE(Logged("Flow: GameXiaoFuXi_Finish"));
  // Together with the 1.1 s above this makes 3.1 s from the start of the end show. The game is
  // gone afterwards, so the checks below no longer use the game pointer.
  StepSeconds(2);
  EXPECT_TRUE(Logged("Flow: GameXiaoFuXi_Finish"));
  EXPECT_TRUE(Logged("Flow: Mainline_AfterXFX"));
  EXPECT_FALSE(Game_dog::Exists());
  EXPECT_TRUE(Dashboard().notMasterZiXing.empty());
  EXPECT_TRUE(Dashboard().notMasterPinYin.empty());
}

TEST_F(XiaoFuXiTest, WrongTapsInPartOneAndTwoAreStoredAndListedOnce) {
  Game_dog* game = Quiz(u"天地");
  ASSERT_TRUE(game);
  // Wrong while 天 is asked, once the prompt's fill has run: X plays, fades, the prompt again
  // 1.7 s later.
  for (int i = 0; i < 400 && game->_voiceProgressBar->fillAmount < 1; ++i) Step();
  // A voiced option is needed because the next check looks for that character's own clip in the
  // narration.
  DogButton* wrong = Wrong(true);
  ASSERT_TRUE(wrong);
  // A copy, so the checks after the tap compare with the name as it was before it.
  const std::u16string x = wrong->gameObject()->Name();
  wrong->ClickOne();
  EXPECT_NE(Narrating().find(x + u"词"), std::u16string::npos)
      << "the tapped character " << engine::ToUtf8(x) << " " << engine::ToUtf8(Narrating());
  EXPECT_TRUE(HPrefs::Me().MistakenWords().ends_with(x));
  EXPECT_FALSE(wrong->gameObject()->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_EQ(MarkImage(wrong)->sprite, WrongPicture());
  StepSeconds(0.85);
  EXPECT_NEAR(wrong->gameObject()->GetComponent<engine::Image>()->color.a, 0, 1e-3);
  // 0.85 + 0.75 = 1.6 s after the tap, just short of the 1.7 s delay; the next 0.2 s lead to 1.8
  // s, just past it.
  StepSeconds(0.75);
  EXPECT_FLOAT_EQ(game->_voiceProgressBar->fillAmount, 1) << "not yet";
  StepSeconds(0.2);
  EXPECT_LT(game->_voiceProgressBar->fillAmount, 0.5f) << "the prompt again";
  EXPECT_NE(Narrating().find(u"天词"), std::u16string::npos);
  // A second wrong tap on the same question, then the right one: 天 listed once.
  Wrong()->ClickOne();
  Right();
  EXPECT_EQ(Dashboard().notMasterZiXing, u"天");
  Right();  // 地 right at once
  EXPECT_EQ(Dashboard().notMasterZiXing, u"天");
  for (int i = 0; i < 300 && Asked().size() < 3; ++i) Step();
  ASSERT_TRUE(game->isSecondGame);
  // Part two, 天: a wrong option, then the right.
  DogButton* option = Wrong();
  ASSERT_TRUE(option);
  // Copied before the tap, which adds the suffix to the button's name. The mistaken words and the
  // label must show the plain character without it.
  const std::u16string y = option->gameObject()->Name();
  option->ClickOne();
  EXPECT_EQ(option->gameObject()->Name(), y + u"wrong");
  EXPECT_TRUE(HPrefs::Me().MistakenWords().ends_with(y));
  engine::GameObject* speaker = option->gameObject()->Find(u"answerAudio");
  EXPECT_FALSE(speaker->GetComponent<engine::Image>()->Enabled()) << "its speaker off";
  engine::Text* label = speaker->GetComponentInChildren<engine::Text>(true);
  EXPECT_EQ(label->text, y);
  EXPECT_FLOAT_EQ(label->fontSize, 120);
  Right();
  // The parts keep separate lists: a miss in part one goes to notMasterZiXing, one in part two to
  // notMasterPinYin, and neither changes the other.
  EXPECT_EQ(Dashboard().notMasterPinYin, u"天");
  EXPECT_EQ(Dashboard().notMasterZiXing, u"天");
}

TEST_F(XiaoFuXiTest, AWrongTapAfterTheRightOneMovesTheNextQuestionAndListsNothing) {
  Game_dog* game = Quiz(u"天地");
  ASSERT_TRUE(game);
  Button(u"天")->ClickOne();
  // Timeline from the right tap: the wrong tap comes at 0.5 s and moves the next question from 1.5
  // s to 0.5 + 1.7 = 2.2 s. The checks fall at 2.1 s, still one question, and at 2.3 s, two.
  StepSeconds(0.5);
  DogButton* wrong = Wrong();
  ASSERT_TRUE(wrong);
  const std::u16string x = wrong->gameObject()->Name();
  wrong->ClickOne();
  EXPECT_TRUE(HPrefs::Me().MistakenWords().ends_with(x));
  StepSeconds(1.6);
  EXPECT_EQ(Asked().size(), 1u) << "1.5 s after the right tap has passed: moved";
  EXPECT_FALSE(game->PromptRepeating()) << "answered: no prompt";
  StepSeconds(0.2);
  EXPECT_EQ(Asked().size(), 2u) << "1.7 s after the wrong tap";
  // The late wrong tap is stored among the mistaken words, yet the character counts as mastered
  // because its right answer came first.
  EXPECT_TRUE(Dashboard().notMasterZiXing.empty());
}

TEST_F(XiaoFuXiTest, PartTwoCyclesTheOptionsAndDropsTheWrongOne) {
  // With a single character part one has one question, so the second entry in Asked() is already
  // part two's.
  Game_dog* game = Quiz(u"天");
  ASSERT_TRUE(game);
  Right();
  for (int i = 0; i < 300 && Asked().size() < 2; ++i) Step();
  ASSERT_TRUE(game->isSecondGame);
  const std::u16string options = game->Options();
  StepSeconds(8);
  std::vector<std::u16string> read = LoggedAfter("读选项[");
  ASSERT_GE(read.size(), 2u);
  EXPECT_EQ(read[0], options.substr(0, 1));
  EXPECT_EQ(read[1], options.substr(1, 1)) << "in turn";
  DogButton* wrong = Wrong();
  ASSERT_TRUE(wrong);
  wrong->ClickOne();
  // Taken after the tap, so index before is the first option read from then on. That one is left
  // unchecked, and the check starts one later. Requiring more than before + 2 entries means at
  // least two reads are really compared.
  const size_t before = LoggedAfter("读选项[").size();
  StepSeconds(10);
  read = LoggedAfter("读选项[");
  ASSERT_GT(read.size(), before + 2) << "again and again";
  for (size_t i = before + 1; i < read.size(); ++i)
    EXPECT_EQ(read[i], u"天") << "the right one alone";
}

TEST_F(XiaoFuXiTest, DishesBeyondThePlatesTweensAreNotShown) {
  // Seven characters against the six entries of ani: the seventh right answer must log no dish and
  // still lead on to part two.
  Game_dog* game = Quiz(u"天地人你我他五");
  ASSERT_TRUE(game);
  for (int q = 0; q < 7; ++q) Right();
  EXPECT_EQ(CountLogged("[Game_dog] 上菜"), 6);
  for (const auto& dish : game->ani) EXPECT_TRUE(dish->gameObject()->ActiveSelf());
  // Seven questions belong to part one, so the eighth is the first of part two.
  for (int i = 0; i < 300 && Asked().size() < 8; ++i) Step();
  EXPECT_TRUE(game->isSecondGame) << "part two goes on";
  EXPECT_EQ(game->GameLevel, 7);
}

TEST_F(XiaoFuXiTest, TheLibrarysDogEntryEndsWithABoxNamingTheMissed) {
  Game_dog* game = Quiz(u"天地", E::Click_GameDog);
  ASSERT_TRUE(game);
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"点击进入的小狗游戏");
  // A miss in part one, so the box at the end has to name 天 under the wrongly recognised shapes.
  Wrong()->ClickOne();
  Right();
  Right();
  for (int i = 0; i < 300 && Asked().size() < 3; ++i) Step();
  Right();
  Right();
  // Covers the whole end show, which takes about 3 s from the last right tap to the report.
  StepSeconds(3.2);
  EXPECT_TRUE(Logged("Flow: GameXiaoFuXi_Finish"));
  // Both entries log the finish, but only the run started as GameXiaoFuXi goes on to the main
  // line; this one ends in the box.
  EXPECT_FALSE(Logged("Flow: Mainline_AfterXFX"));
  engine::GameObject* box = engine::GameObject::FindInScenes(u"弹窗-小型-单按钮");
  ASSERT_TRUE(box);
  const std::u16string content = box->GetComponent<DialogueBox>()->content->text;
  EXPECT_NE(content.find(u"字形认错的：天"), std::u16string::npos) << engine::ToUtf8(content);
}

TEST_F(XiaoFuXiTest, BackOnTheDogSkipsItsRollingReviewAndEndsThePractice) {
  ASSERT_TRUE(Quiz(u"天地"));
  Facade().SetPlayingLink(u"小复习");
  Call(E::BtnBack_OnClick);
  Step();
  EXPECT_NE(Dashboard().skipLinks.find(u"小狗滚动复习、"), std::u16string::npos);
  EXPECT_TRUE(Logged("Flow: Mainline_AfteCurrentRoundStudy"));
  EXPECT_FALSE(Game_dog::Exists());
}

TEST_F(XiaoFuXiTest, TheSweepEndsTheGameAndItsTasks) {
  Game_dog* game = Quiz(u"天地");
  ASSERT_TRUE(game);
  // Makes sure a repeating task is really running before the sweep; otherwise the quiet afterwards
  // would prove nothing.
  ASSERT_TRUE(game->PromptRepeating());
  Driver().UninstallAllGame();
  Step();
  EXPECT_FALSE(Game_dog::Exists());
  EXPECT_FALSE(Game_dog::Instance);
  Game_dog::Uninstall();  // nothing left: no effect
  // Gives any leftover task time to act. Asked() reads the log and so can be used although the
  // game no longer exists.
  StepSeconds(6);
  EXPECT_EQ(Asked().size(), 1u);
}

// ---- the pieces no code places ------------------------------------------------------------------

TEST_F(XiaoFuXiTest, TheScrollPulledPastItsEndStaysThereThenGoesBackAndReports) {
  Load(u"03小狗场景");
  engine::GameObject* canvas = Facade().GetCanvas();
  ASSERT_TRUE(canvas);
  // The scroll gets a parent of its own because its end takes the parent along; placed directly
  // under the canvas, it would put the canvas in that role.
  auto* holder = engine::GameObject::Create(u"卷轴框", canvas);
  auto* scroll = engine::GameObject::Create(u"卷轴", holder);
  scroll->AddComponent<engine::RectTransform>();
  auto* mask = scroll->AddComponent<engine::Image>();
  auto* rank = scroll->AddComponent<RankControl>();
  rank->mask.Reset(mask);
  // A Ref turns false once its object is destroyed, which a raw pointer cannot show; the last
  // check relies on it.
  engine::Ref<engine::GameObject> heldHolder(holder);
  Step();
  EXPECT_FLOAT_EQ(rank->endpos.x, 760);
  StepSeconds(2.1);
  EXPECT_NEAR(scroll->LocalPosition().x, 760, 1e-2) << "out in 2 s";
  EXPECT_NEAR(mask->fillAmount, 1, 1e-3);
  engine::PointerEventData press;
  rank->OnPointerDown(press);
  struct Pull {
    float screenX;
    float want;
  };
  const float width = static_cast<float>(engine::Screen::Width());
  // Pulls of three screen widths either way must stop at the ends of the range, 760 and 0, however
  // far the finger goes.
  for (const Pull& p : {Pull{width * 3, 760}, Pull{-width * 3, 0}}) {
    rank->Follow({p.screenX, 100});
    EXPECT_NEAR(scroll->LocalPosition().x, p.want, 1e-2) << p.screenX;
  }
  // Puts the scroll back at 760 before the release, so the timed return starts from a known place.
  rank->Follow({width * 3, 100});
  rank->OnPointerUp(press);
  StepSeconds(0.9);
  EXPECT_NEAR(scroll->LocalPosition().x, 760, 1e-2) << "back after 1 s";
  // 2 s after the release, 1 s of it was the wait and 1 s is half of the 2 s return: 760 × (1 −
  // 1/2) = 380. The tolerance of 15 allows for the frame steps.
  StepSeconds(1.1);
  EXPECT_NEAR(scroll->LocalPosition().x, 380, 15) << "half way back after 2 s";
  // Home after 3 s, the scroll reports and its parent goes with it: no more reads through it.
  StepSeconds(1.2);
  EXPECT_TRUE(Logged("Flow: Mainline_AfterXFX"));
  EXPECT_FALSE(heldHolder) << "its parent goes";
}

TEST_F(XiaoFuXiTest, TheHideAwaySpotSendsTheDogAndPausesItsTween) {
  Load(u"03小狗场景");
  auto* spot = engine::GameObject::Create(u"窝");
  spot->SetLocalPosition({300, 40, 0});
  auto* dog = engine::GameObject::Create(u"狗");
  dog->SetLocalPosition({-200, 0, 0});
  dog->SetLocalScale({100, 100, 1});
  auto* stop = spot->AddComponent<GameDogStopAnim>();
  stop->dog.Reset(dog);
  Step();
  stop->Click();
  StepSeconds(0.85);
  // The spot is at y = 40, so the dog's goal is 40 − 20 = 20, where it has shrunk to nothing.
  EXPECT_NEAR(dog->LocalPosition().y, 20, 1e-2) << "20 below the spot";
  EXPECT_NEAR(dog->LocalScale().x, 0, 1e-3);
  // The second click undoes the first: the dog returns to the place and scale it had before, not
  // to some default.
  stop->Click();
  StepSeconds(0.85);
  EXPECT_NEAR(dog->LocalPosition().x, -200, 1e-2);
  EXPECT_NEAR(dog->LocalScale().x, 100, 1e-2);
  // With a tween below it, a click pauses or resumes that instead.
  auto* child = engine::GameObject::Create(u"转", spot);
  auto* turn = child->AddComponent<engine::TweenAnimation>();
  turn->loops = -1;
  Step();
  ASSERT_TRUE(turn->IsPlaying());
  stop->Click();
  EXPECT_FALSE(turn->IsPlaying());
  stop->Click();
  EXPECT_TRUE(turn->IsPlaying());
  EXPECT_NEAR(dog->LocalScale().x, 100, 1e-2) << "the dog stays";
}

TEST_F(XiaoFuXiTest, TheSunSwitchesItsRaysAndTheOptionPulseIsOnlyTheNamedOnes) {
  Game_dog* game = Start(u"天");
  ASSERT_TRUE(game);
  engine::GameObject* sun = game->gameObject()->Find(u"BG/日");
  auto* rays = sun->GetComponentInChildren<engine::Animator>(true);
  ASSERT_TRUE(rays->Enabled());
  // Each press flips the rays, so the second press must bring back the state of the first check.
  sun->GetComponent<DogClick>()->OnMouseDown();
  EXPECT_FALSE(rays->Enabled());
  sun->GetComponent<DogClick>()->OnMouseDown();
  EXPECT_TRUE(rays->Enabled());
  game->QuestionShow();
  StepSeconds(0.9);
  Right();
  for (int i = 0; i < 300 && Asked().size() < 2; ++i) Step();
  ASSERT_TRUE(game->isSecondGame);
  const std::u16string first = game->_wordAnswerForSecondGame[0]->text;
  // The argument is compared with the options' pinyin: the option whose label matches grows to 1.5
  // and the other stays at 1. The scale is on the label's parent, not on the label.
  game->StopAllOptionsAnimation(first);
  StepSeconds(1);
  EXPECT_NEAR(game->_wordAnswerForSecondGame[0]->gameObject()->Parent()->LocalScale().x, 1.5f,
              1e-2);
  EXPECT_NEAR(game->_wordAnswerForSecondGame[1]->gameObject()->Parent()->LocalScale().x, 1, 1e-2);
}

}  // namespace
