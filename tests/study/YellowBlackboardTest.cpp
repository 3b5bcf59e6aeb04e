// The yellow board on its template: the questions and cards a set-up gives, presses and releases,
// right and wrong answers, the hint, the set-ups it cannot play, and every set-up of the pack.
#include <algorithm>
#include <set>

#include "core/HZuvoExtension.h"
#include "core/HZuvoTimer.h"
#include "data/DataConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/tween/TweenAnimation.h"
#include "services/CardTurnOver.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"
#include "study/02BlackBoard/GameYellowBlackboardMono.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

// Tests here read the board's own fields rather than pixels. Work against a board through the
// pointer from Board(), but once a board may have ended use board_, which goes empty with it,
// instead of a raw pointer.
class YellowBlackboardTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    Host();
    // Seeding comes last, so random draws made by the set-up before it cannot shift the sequence
    // the board starts from, and the same cards are dealt on every run.
    engine::Random::Seed(7);
  }

  // A record of this run's character table (a character outside the course).
  void AddRecord(std::u16string word, std::u16string yellow) {
    auto table = Facade().MyLoad<DataConfig>(u"跨场景的资源/Table文件多合一", UserType::CurrentGame);
    // A fatal assertion leaves just this helper; the calling test carries on without the record.
    ASSERT_TRUE(table);
    MyWord record;
    record.yellowCofig = std::move(yellow);
    // Built while word still holds its text, since the last line moves it into the table. For 甲
    // this gives 甲：甲.
    record.zuCi = word + u"：" + word;
    table->allWordsDict.Add(std::move(word), record);
  }
  // The board of `word`, made as the driver makes it, after its first frame.
  GameYellowBlackboardMono* Board(std::u16string_view word) {
    // The preference is the only way word reaches the board, so it has to be written before the
    // template is instantiated.
    SetPref(u"当前字", word);
    HPrefs::Me().EmptyCurrentWordAvailable();
    auto model = Facade().MyLoad<engine::Template>(u"预制体-识字/黑板-黄字黑板", UserType::CurrentLink);
    // A fatal assertion needs a function returning void, so the failure is noted here and the null
    // result is caught by the caller's ASSERT_TRUE.
    EXPECT_TRUE(model);
    if (!model) return nullptr;
    engine::GameObject* g = engine::Instantiate(model->Root());
    // Filled before the first frame, because a set-up that cannot be played ends the board by the
    // time this method returns.
    board_.Reset(g->GetComponent<GameYellowBlackboardMono>());
    Step();
    return board_.Get();
  }

  // Finds a card by the value it stands for, hidden cards included; the first match wins, and null
  // means the value was not dealt.
  static engine::GameObject* Card(GameYellowBlackboardMono* b, std::u16string_view name) {
    for (const auto& c : b->allOptions)
      if (c && c->Name() == name) return c.Get();
    return nullptr;
  }
  // A card that is not the current answer.
  static engine::GameObject* WrongCard(GameYellowBlackboardMono* b, int skip = 0) {
    // The skip test stands last in the chain, so it counts just the cards that passed the others:
    // skip 1 passes over the first visible wrong card and returns the second. _currentProgress
    // must still index _wordConfig, so this cannot be used once the third answer is given.
    for (const auto& c : b->allOptions)
      if (c && c->ActiveSelf() && c->Name() != b->_wordConfig[b->_currentProgress] && skip-- == 0)
        return c.Get();
    return nullptr;
  }
  // Boxes and cards share one layout, reached through their Note: index 0 is the text and index 1
  // the picture. Reordering those children in the template breaks both this and Picture.
  static std::u16string Label(engine::GameObject* g) {
    auto* t = g->GetComponent<Note>()->Sibling(0)->GetComponent<engine::Text>();
    return t->text;
  }
  static engine::Image* Picture(engine::GameObject* g) {
    return g->GetComponent<Note>()->Sibling(1)->GetComponent<engine::Image>();
  }
  static std::vector<std::u16string> Names(const std::vector<engine::Ref<engine::GameObject>>& v) {
    std::vector<std::u16string> out;
    // A lost object gives an empty name rather than being skipped, so positions in the result
    // still match positions in the list.
    for (const auto& g : v) out.push_back(g ? g->Name() : u"");
    return out;
  }
  // Presses and releases a card, then lets the answer play out.
  void Answer(GameYellowBlackboardMono* b, engine::GameObject* card, double seconds = 3) {
    // Both calls fall in one frame, with no step between press and release. Tests that need a card
    // held down call OnClickDwonOption alone.
    b->OnClickDwonOption(card);
    b->OnClickUpOption();
    StepSeconds(seconds);
  }
  int Reports() const { return CountLogged("Flow: GameBbYellow_Finish"); }
  // Timers whose owner is gone: the ended board's. The next link's own hint timer is not one.
  int OrphanTimers() {
    int n = 0;
    // The timers hang under the dashboard and not under the board, so destroying the board does
    // not by itself take them away. Passing true counts those on inactive objects too.
    for (HZuvoTimer* t : Dashboard().gameObject()->GetComponentsInChildren<HZuvoTimer>(true))
      if (!t->MyUser) ++n;
    return n;
  }

  engine::Ref<GameYellowBlackboardMono> board_;
};

TEST_F(YellowBlackboardTest, ARadicalAndACharacterGiveRadicalCharacterAndTheWholeCharacter) {
  GameYellowBlackboardMono* b = Board(u"地");
  ASSERT_TRUE(b);
  EXPECT_EQ(FlowLineBlackboard::Instance().yellowWord.Get(), b);
  // The set-up supplies the first two values and the character itself is the third, so a quiz has
  // three questions and _currentProgress runs from 0 to 3.
  EXPECT_EQ(b->_wordConfig, (std::vector<std::u16string>{u"提土旁", u"也", u"地"}));
  EXPECT_EQ(Names(b->allQuestions), b->_wordConfig);
  // The first box is the blank one; the others show their values.
  EXPECT_EQ(Label(b->allQuestions[0].Get()), u"");
  EXPECT_FALSE(Picture(b->allQuestions[0].Get())->sprite);
  EXPECT_EQ(Label(b->allQuestions[1].Get()), u"也");
  EXPECT_EQ(Label(b->allQuestions[2].Get()), u"地");
  // The radical's card shows its picture, opaque.
  engine::GameObject* radical = Card(b, u"提土旁");
  ASSERT_TRUE(radical);
  EXPECT_EQ(Label(radical), u"");
  ASSERT_TRUE(Picture(radical)->sprite);
  EXPECT_EQ(Picture(radical)->sprite->SpriteName(), "2-1");
  EXPECT_FLOAT_EQ(Picture(radical)->color.a, 1);
  const std::vector<std::u16string> first = Names(b->allOptions);
  // A set drops repeats, so a size of 4 proves four different names among the cards.
  EXPECT_EQ(std::set<std::u16string>(first.begin(), first.end()).size(), 4u);

  // The radical, then 也 (no course character: no sound, no wait), then the options of 地.
  Answer(b, radical);
  EXPECT_EQ(b->_currentProgress, 1);
  EXPECT_EQ(b->_currentGameState, u"");
  ASSERT_TRUE(b->allQuestions[0]->Find(u"克隆的中心字")) << "the card's front flew into its box";
  ASSERT_TRUE(Card(b, u"也"));
  Answer(b, Card(b, u"也"));
  EXPECT_TRUE(Logged("也</color>不是一个生字，不加载音频"));
  EXPECT_EQ(b->_currentProgress, 2);
  std::vector<std::u16string> third = Names(b->allOptions);
  EXPECT_EQ(std::count(third.begin(), third.end(), u"地"), 1);
  // Size counts UTF-16 units. A character such as 地 takes one, while a radical's name such as 提土旁
  // takes three, so this also proves that no radical is offered for the third question.
  for (const auto& o : third) EXPECT_EQ(o.size(), 1u) << "four characters";
  EXPECT_EQ(std::set<std::u16string>(third.begin(), third.end()).size(), 4u);

  // The third right answer ends the quiz: the cards leave and the subtitle pass begins.
  Answer(b, Card(b, u"地"), 2.5);
  EXPECT_EQ(b->_currentProgress, 3);
  // After the first answer the state went back to empty; after the last it stays at up.
  EXPECT_EQ(b->_currentGameState, u"up");
  EXPECT_FALSE(b->_timer) << "the hint timer goes with the quiz";
  EXPECT_FALSE(b->arrow->ActiveSelf());
  EXPECT_EQ(Reports(), 0) << "the board waits for exit";
}

TEST_F(YellowBlackboardTest, ASecondPressWhileHeldAndAReleaseWithoutPressDoNothing) {
  GameYellowBlackboardMono* b = Board(u"地");
  ASSERT_TRUE(b);
  // A release on an idle board must leave no trace: neither a state nor a chosen card.
  b->OnClickUpOption();
  EXPECT_EQ(b->_currentGameState, u"");
  EXPECT_FALSE(b->currentOption);
  // The held card is a wrong one and the second press goes to the right one, so a press that took
  // over would show in currentOption.
  engine::GameObject* first = WrongCard(b);
  engine::GameObject* second = Card(b, u"提土旁");
  b->OnClickDwonOption(first);
  b->OnClickDwonOption(second);
  EXPECT_EQ(b->_currentGameState, u"down");
  EXPECT_EQ(b->currentOption.Get(), first);
  StepSeconds(0.5);
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_TRUE(first->ActiveSelf()) << "nothing is answered before the release";
}

TEST_F(YellowBlackboardTest, TwoWrongAnswersHideTwoCardsUntilTheQuestionIsSolved) {
  GameYellowBlackboardMono* b = Board(u"地");
  ASSERT_TRUE(b);
  // Both cards are picked before any answer, while both are visible. Picked after the first
  // answer, WrongCard(b, 1) would pass over the second wrong card and return a third.
  engine::GameObject* wrong1 = WrongCard(b, 0);
  engine::GameObject* wrong2 = WrongCard(b, 1);
  Answer(b, wrong1);
  EXPECT_EQ(b->_currentGameState, u"") << "a wrong answer returns to idle";
  ASSERT_TRUE(b->_shield);
  EXPECT_FALSE(b->_shield->ActiveSelf());
  ASSERT_TRUE(b->_dissolve);
  EXPECT_EQ(b->_dissolve->Name(), u"原地出现的消融动画");
  // The holder of the dissolve outlives the effect; its contents must not, or copies would pile up
  // with further wrong answers.
  EXPECT_EQ(b->_dissolve->ChildCount(), 0u);
  EXPECT_FALSE(b->gameObject()->Find(u"克隆的中心字")) << "the wrong card's copy is gone";
  Answer(b, wrong2);
  int hidden = 0;
  for (const auto& c : b->allOptions) hidden += c->ActiveSelf() ? 0 : 1;
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(b->_currentProgress, 0);
  // The right answer turns every card over and back with the next options on their fronts;
  // the cards pressed and released in one frame are back at their own size.
  Answer(b, Card(b, u"提土旁"));
  // The same four card objects serve the next question, so the two hidden ones must be visible
  // again. A front at 0 degrees faces the player, and a back at 90 is edge-on and cannot be seen.
  for (const auto& c : b->allOptions) {
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_NEAR(c->LocalScale().x, 1, 1e-4);
    auto* turn = c->GetComponent<CardTurnOver>();
    EXPECT_TRUE(turn->IsFront());
    EXPECT_NEAR(turn->cardFront->LocalEulerAngles().y, 0, 1e-3);
    EXPECT_NEAR(turn->cardBack->LocalEulerAngles().y, 90, 1e-3);
  }
}

TEST_F(YellowBlackboardTest, ABoxTapMarksTheRightCardUntilTheQuizIsOver) {
  GameYellowBlackboardMono* b = Board(u"地");
  ASSERT_TRUE(b);
  engine::ParticleSystem* tip = b->tipParticle.Get();
  ASSERT_TRUE(tip);
  EXPECT_FALSE(tip->IsPlaying());
  b->OnClickQuestion(b->allQuestions[0].Get());
  EXPECT_TRUE(tip->IsPlaying());
  // The box tapped is box 0, yet the mark must sit on the card holding its answer.
  engine::Vec3 at = tip->gameObject()->Position(), card = Card(b, u"提土旁")->Position();
  EXPECT_NEAR(at.x, card.x, 1e-4);
  EXPECT_NEAR(at.y, card.y, 1e-4);
  // Past the third question there is no answer to mark.
  b->_currentProgress = 3;
  b->OnClickQuestion(b->allQuestions[2].Get());
  EXPECT_FALSE(tip->IsPlaying());
}

TEST_F(YellowBlackboardTest, TheTemplateBindsTheTouchesOfBoxesAndCards) {
  GameYellowBlackboardMono* b = Board(u"地");
  ASSERT_TRUE(b);
  engine::PointerEventData e;
  engine::GameObject* card = Card(b, u"提土旁");
  // Events go in through the triggers instead of the board's methods, so a handler left unbound in
  // the template fails here while the tests that call the methods directly still pass.
  card->GetComponent<engine::EventTrigger>()->OnPointerDown(e);
  EXPECT_EQ(b->_currentGameState, u"down");
  EXPECT_EQ(b->currentOption.Get(), card);
  EXPECT_TRUE(card->GetComponent<CardTurnOver>()->cardFront->GetComponent<engine::UIDissolve>()
                  ->IsPlaying())
      << "the pressed card's front dissolves";
  card->GetComponent<engine::EventTrigger>()->OnPointerUp(e);
  EXPECT_EQ(b->_currentGameState, u"up");
  // No frame has passed since the release: the card is hidden within the call itself.
  EXPECT_FALSE(card->ActiveSelf()) << "the answer is under way";
  StepSeconds(3);
  b->allQuestions[1]->GetComponent<engine::EventTrigger>()->OnPointerClick(e);
  EXPECT_TRUE(b->tipParticle->IsPlaying());
}

TEST_F(YellowBlackboardTest, TheHintStaysPausedAfterTheFirstPress) {
  GameYellowBlackboardMono* b = Board(u"地");
  ASSERT_TRUE(b);
  ASSERT_TRUE(b->_timer);
  StepSeconds(0.5);
  EXPECT_EQ(b->_timer->interval, 6);
  b->OnClickDwonOption(WrongCard(b));
  b->OnClickUpOption();
  EXPECT_TRUE(b->_timer->IsParked());
  // Thirty seconds is five times the interval of 6, so a timer that had quietly resumed would have
  // had ample time to run out.
  StepSeconds(30);
  ASSERT_TRUE(b->_timer);
  EXPECT_TRUE(b->_timer->IsParked()) << "no spoken hint until the board ends";
}

TEST_F(YellowBlackboardTest, ACharacterOutsideTheCourseIsShownWithoutSoundOrWait) {
  GameYellowBlackboardMono* b = Board(u"你");
  ASSERT_TRUE(b);
  ASSERT_EQ(b->_wordConfig, (std::vector<std::u16string>{u"单人旁", u"尔", u"你"}));
  Answer(b, Card(b, u"单人旁"));
  ASSERT_EQ(b->_currentProgress, 1);
  b->OnClickDwonOption(Card(b, u"尔"));
  b->OnClickUpOption();
  EXPECT_TRUE(Logged("尔</color>不是一个生字，不加载音频"));
  // The steps add up to 0.85 s, well short of the 3 s that Answer allows, so an answer that waited
  // for a sound would not yet be back at idle.
  StepSeconds(0.35 + 0.4 + 0.1);
  EXPECT_EQ(b->_currentGameState, u"");
  EXPECT_EQ(b->RunningTaskCount(), 1u) << "the answer waits for no sound; only the boxes' pulse runs";
}

TEST_F(YellowBlackboardTest, ARadicalWithoutAPictureShowsItsNameWithoutZiPang) {
  GameYellowBlackboardMono* b = Board(u"地");
  ASSERT_TRUE(b);
  // Values are handed straight to the boxes, covering three cases in one call: a radical with no
  // picture, a plain character, and a radical with a picture. The first loses its ending in the
  // label, 走字旁 to 走, but keeps the full value as its object name, since answers are looked up by
  // name.
  b->SetValueByDifferentType(b->allQuestions, {u"走字旁", u"目", u"提土旁"});
  EXPECT_EQ(Label(b->allQuestions[0].Get()), u"走");
  EXPECT_FALSE(Picture(b->allQuestions[0].Get())->sprite);
  EXPECT_FLOAT_EQ(Picture(b->allQuestions[0].Get())->color.a, 0);
  EXPECT_EQ(Label(b->allQuestions[1].Get()), u"目");
  EXPECT_EQ(Label(b->allQuestions[2].Get()), u"");
  EXPECT_TRUE(Picture(b->allQuestions[2].Get())->sprite);
  EXPECT_EQ(b->allQuestions[0]->Name(), u"走字旁");
}

// Set-ups the board cannot play end it at once with 10, the subtitle pass never shown, and
// nothing of the board runs after.
TEST_F(YellowBlackboardTest, ASetUpItCannotPlayEndsTheBoardAtOnce) {
  // The first two set-ups fail on the count of parts: a trailing plus sign adds no second part.
  // The third has two parts and fails later, when the options for its radical are drawn.
  struct Case {
    const char* what;
    std::u16string word;
    std::u16string setUp;
    const char* line;
  } cases[] = {
      {"one part", u"甲", u"提土旁", "黄字黑板配置不足两部分：提土旁"},
      {"an empty second part", u"乙", u"提土旁+", "黄字黑板配置不足两部分：提土旁+"},
      {"a radical without look-alikes", u"丙", u"走之旁+甲", "没有找到偏旁走之旁的混淆项"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reports() counts lines in the whole log, so the log is emptied for each case to expect
    // exactly 1 again.
    messages.clear();
    AddRecord(c.word, c.setUp);
    GameYellowBlackboardMono* b = Board(c.word);
    EXPECT_TRUE(Logged(c.line));
    EXPECT_EQ(Reports(), 1);
    EXPECT_FALSE(FlowLineBlackboard::Instance().yellowWord);
    Step();
    EXPECT_FALSE(board_) << "the board is gone";
    (void)b;
    EXPECT_EQ(OrphanTimers(), 0) << "no hint timer of the board speaks over the next link";
    // Longer than the hint's interval of 6 s, so a hint timer left behind would have gone off by
    // now.
    StepSeconds(7);
    EXPECT_EQ(Reports(), 1);
    EXPECT_FALSE(Facade().GetPlayerSubtitle()->IsPlaying()) << "no subtitle pass";
  }
}

TEST_F(YellowBlackboardTest, OptionsThatCannotBeBuiltMidQuizStopTheAnswerThere) {
  // The first radical has look-alikes and the second has none, so the board opens normally and
  // fails when the right answer asks for the next four cards.
  AddRecord(u"甲", u"提土旁+走之旁");
  GameYellowBlackboardMono* b = Board(u"甲");
  ASSERT_TRUE(b);
  b->OnClickDwonOption(Card(b, u"提土旁"));
  b->OnClickUpOption();
  StepSeconds(0.8);
  EXPECT_TRUE(Logged("没有找到偏旁走之旁的混淆项"));
  EXPECT_EQ(Reports(), 1);
  Step();
  EXPECT_FALSE(board_);
  StepSeconds(5);
  EXPECT_EQ(Reports(), 1);
  EXPECT_EQ(OrphanTimers(), 0);
}

// Every set-up of the pack gives three answers, each with four distinct options holding it.
TEST_F(YellowBlackboardTest, EverySetUpOfThePackGivesThreeAnswersOfFourDistinctOptions) {
  int setUps = 0;
  for (const auto& [word, record] : Facade().myTableDict()) {
    if (record.yellowCofig.empty()) continue;
    SCOPED_TRACE(engine::ToUtf8(word));
    ++setUps;
    std::vector<std::u16string> answers =
        HZuvoExtension::Zuvo_SplitByString(Facade().GetConfigForYellowWord(word), u"+", true);
    ASSERT_EQ(answers.size(), 2u);
    // Adds the character as the third answer, the same order that a running board keeps in
    // _wordConfig.
    answers.push_back(word);
    // Options are drawn at random, so a repeated or missing one may turn up under some seeds and
    // not others. Twenty seeds over three answers check 60 lists for each set-up.
    for (int seed = 1; seed <= 20; ++seed) {
      engine::Random::Seed(static_cast<uint64_t>(seed));
      for (const auto& answer : answers) {
        std::vector<std::u16string> options = GameYellowBlackboardMono::OptionsFor(answer);
        ASSERT_EQ(options.size(), 4u) << engine::ToUtf8(answer) << " seed " << seed;
        EXPECT_EQ(std::set<std::u16string>(options.begin(), options.end()).size(), 4u);
        EXPECT_EQ(std::count(options.begin(), options.end(), answer), 1);
      }
    }
  }
  // Without this count the test would pass on an empty table. It has to change whenever a set-up
  // is added to the pack or removed.
  EXPECT_EQ(setUps, 14);
}

}  // namespace
