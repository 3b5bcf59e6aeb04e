// The word-building link "03组词" on the study screen: bricks and slots from the record's words,
// the options' flights and judgements, the marquee, the hint, the closing report, and the
// mended faults (no words, a second tap, a lost right option, the circle mask left behind).
#include <algorithm>
#include <cmath>

#include "core/HZuvoExtension.h"
#include "core/HZuvoTimer.h"
#include "data/DataConfig.h"
#include "data/MyFlags.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "services/MarqueeEffectOneTime.h"
#include "study/04ZuCi/FlowLineGameZuCi.h"
#include "study/04ZuCi/FlowLineGameZuCiMono.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;
using Mono = FlowLineGameZuCiMono;

namespace {

// Tests call Start themselves, since the record and the plan must be in place before the game is
// built. They then drive the game through OnKeyDown and read the result from object names, labels
// and the list of open slots.
class ZuCiGameTest : public zuvotest::StudyTest {
 protected:
  // Adds (or replaces) a character record of the loaded table.
  void Record(std::u16string_view word, std::u16string pinyin, std::u16string zuCi) {
    Facade().myTableDict();
    auto table =
        Facade().MyLoad<DataConfig>(u"跨场景的资源/Table文件多合一", UserType::CurrentGame);
    ASSERT_TRUE(table);
    MyWord record;
    record.pinYin = std::move(pinyin);
    record.zuCi = std::move(zuCi);
    // An existing record is overwritten as a whole, so fields other than the pinyin and the words
    // fall back to their defaults. Find hands out a pointer to const, hence the cast.
    if (MyWord* there = const_cast<MyWord*>(table->allWordsDict.Find(word)))
      *there = record;
    else
      table->allWordsDict.Add(std::u16string(word), record);
  }
  // The study screen with the word game of `word` on it (the plan plays pinyin or not).
  Mono* Start(std::u16string_view word, bool planPlaysPinyin = true) {
    // The plan is written before the game is called up, because the marquee depends on whether
    // pinyin is played.
    HPrefs::Me().SetLinkConfig(planPlaysPinyin ? u"拼音=True，组词=True，"
                                               : u"拼音=False，组词=True，");
    // The scene is loaded once per test; a second Start puts its game on the screen that is
    // already there.
    if (!Driver().studySceneMono.Get()) EXPECT_TRUE(Load(u"03识字模块"));
    SetPref(u"当前字", word);
    HPrefs::Me().EmptyCurrentWordAvailable();
    Call(E::GameZuCi);
    Step();
    return FlowLineGameZuCi::Instance().myMono.Get();
  }
  static std::u16string Bricks(Mono* game) {
    std::u16string out;
    engine::GameObject* g = game->titleGroup.Get();
    // Destroyed children stay in the hierarchy until the frame has finished with them, so they are
    // left out of the string. 大人，大小 is read from five bricks, the comma being one of them.
    for (size_t i = 0; i < g->ChildCount(); ++i)
      if (!g->Child(i)->IsDestroyPending()) out += g->Child(i)->Name();
    return out;
  }
  static engine::Text* Label(engine::GameObject* g) {
    return g->GetComponentInChildren<engine::Text>(true);
  }
  // The button of option i, and the option showing `word` (-1: none).
  static engine::GameObject* Button(Mono* game, int i) {
    // The button belongs to the option's first child, the part that moves, so the path goes
    // through it rather than through the option itself.
    return game->allOptions[i]->Child(0)->Find(u"按钮");
  }
  static int OptionOf(Mono* game, std::u16string_view word) {
    for (int i = 0; i < Mono::kOptions; ++i)
      if (game->allOptions[i]->Name() == word) return i;
    return -1;
  }
  static int WrongOption(Mono* game, std::u16string_view word) {
    // Takes the first option that does not show word, so repeated calls without a change in
    // between give the same index.
    for (int i = 0; i < Mono::kOptions; ++i)
      if (game->allOptions[i]->Name() != word) return i;
    return -1;
  }
  std::u16string Shown(Mono* game) {
    std::u16string s;
    // Names are one character long, so position i of the string belongs to option i.
    for (auto& h : game->allOptions) s += h->Name();
    return s;
  }
  std::u16string Marquee(Mono* game) { return Label(game->sentenceMask->gameObject())->text; }
  // Reads the parent's own switch, which is what turns the whole marquee on or off; the mask's own
  // state is not looked at.
  bool MarqueeShown(Mono* game) { return game->sentenceMask->gameObject()->Parent()->ActiveSelf(); }
  // A press and the judgement to its end (the longest flight and its way back).
  void Press(Mono* game, int i) {
    // i must be a real option index, from 0 to kOptions - 1, so the word has to be on show when it
    // comes from OptionOf.
    game->OnKeyDown(Button(game, i));
    StepSeconds(2.5);
  }
};

TEST_F(ZuCiGameTest, TheWordsBecomeBricksWithASlotForEachOccurrence) {
  struct Row {
    const char16_t* word;
    const char16_t* pinyin;  // nullptr: the pack's record
    const char16_t* zuCi;
    const char16_t* bricks;
    size_t slots;
  } rows[] = {
      {u"大", u"dà", u"大：大人，大小", u"大人，大小", 2},
      {u"画", nullptr, nullptr, u"画画，图画", 3},  // the character twice in one word
      {u"天", nullptr, nullptr, u"天空，蓝天", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.word));
    // A null pinyin also means there are no words in the row, so both are passed on together or
    // not at all.
    if (row.pinyin) Record(row.word, row.pinyin, row.zuCi);
    Mono* game = Start(row.word);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Bricks(game), row.bricks);
    // Slots count occurrences of the character, not words: 画画，图画 has two words but three slots.
    ASSERT_EQ(game->allBricks.size(), row.slots);
    const std::u16string pinyin = Facade().GetCurrentPinYin();
    engine::GameObject* group = game->titleGroup.Get();
    for (size_t i = 0; i < group->ChildCount(); ++i) {
      engine::GameObject* brick = group->Child(i);
      if (brick->IsDestroyPending()) continue;
      engine::Text* label = Label(brick);
      if (brick->Name() == u"，") {
        EXPECT_EQ(label->text, u"");
        EXPECT_FALSE(brick->GetComponent<engine::Image>()->Enabled()) << "a gap between words";
      } else if (brick->Name() == row.word) {
        // An open slot shows the pinyin in place of the character, so the reader gets the sound
        // but not the answer.
        EXPECT_EQ(label->text, pinyin);
        EXPECT_EQ(label->font, game->pinyinFont);
        EXPECT_TRUE(label->resizeTextForBestFit);
        EXPECT_EQ(label->fontSize, label->resizeTextMaxSize);
        EXPECT_EQ(brick->GetComponent<engine::Image>()->sprite, game->frame);
      } else {
        EXPECT_EQ(label->text, brick->Name());
      }
    }
    EXPECT_NE(OptionOf(game, row.word), -1) << "one option is the character";
  }
}

TEST_F(ZuCiGameTest, AFlightTakesItsTimeByTheDistance) {
  struct Row {
    float d, time, tBack;
  } rows[] = {{650, 0.4f, 0.2f},
              {651, 0.6f, 0.24f},
              {1000, 0.6f, 0.24f},
              {1100, 0.6f, 0.24f},
              {1250, 0.8f, 0.28f}};
  for (const Row& row : rows) {
    // A static calculation, so no game is started. The rows 650 and 651 pin the first limit: 650
    // still takes the short time. From row to row the flight grows by 0.2 s and the way back by
    // just 0.04 s.
    const Mono::Flight f = Mono::FlightFor(row.d);
    EXPECT_FLOAT_EQ(f.time, row.time) << row.d;
    EXPECT_FLOAT_EQ(f.tBack, row.tBack) << row.d;
  }
}

TEST_F(ZuCiGameTest, RightAnswersFillTheSlotsThenTheWordsAreReadAndTheLinkReports) {
  Record(u"大", u"dà", u"大：大人，大小");
  Mono* game = Start(u"大");
  ASSERT_NE(game, nullptr);
  // Held apart from the list, because a filled slot leaves allBricks while its brick stays on the
  // screen and is checked below.
  engine::Ref<engine::GameObject> first = game->allBricks[0];
  Press(game, OptionOf(game, u"大"));
  ASSERT_EQ(game->allBricks.size(), 1u);
  // Filling a slot swaps the pinyin for the character and its font, and turns off the best fit
  // that the longer pinyin needed.
  EXPECT_EQ(Label(first.Get())->text, u"大");
  EXPECT_EQ(Label(first.Get())->font, game->wordFont);
  EXPECT_FALSE(Label(first.Get())->resizeTextForBestFit);
  EXPECT_NE(OptionOf(game, u"大"), -1) << "three new options, the character among them";

  Press(game, OptionOf(game, u"大"));
  EXPECT_TRUE(game->_gameOver);
  EXPECT_TRUE(game->allBricks.empty());
  EXPECT_FALSE(game->optionGroup->ActiveSelf() && game->sunflower->gameObject()->ActiveSelf());
  EXPECT_EQ(CountLogged("Flow: GameZuCi_Finish"), 0) << "the words are read first";
  // Long enough for the words to be read; the report must then have come once, and not a second
  // time within the wait.
  StepSeconds(12);
  EXPECT_EQ(CountLogged("Flow: GameZuCi_Finish"), 1);
  // HasInstance is asked first, so Instance() is reached only when there is one.
  EXPECT_FALSE(FlowLineGameZuCi::HasInstance() && FlowLineGameZuCi::Instance().myMono.Get());
}

TEST_F(ZuCiGameTest, TheMarqueeRunsOnlyWhileThePlanPlaysPinyin) {
  Mono* off = Start(u"天", false);
  ASSERT_NE(off, nullptr);
  EXPECT_FALSE(MarqueeShown(off));
  // The first game is taken down and given a frame to go, so the second one starts from a bare
  // screen under the other plan.
  Driver().UninstallAllGame();
  Step();

  // 画：画画，图画: three slots, so a word is still to come after the second answer.
  Mono* game = Start(u"画");
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(MarqueeShown(game));
  const std::u16string red = HZuvoExtension::Zuvo_AddColor(std::u16string(u"画画"), u"red");
  EXPECT_NE(Marquee(game).find(red), std::u16string::npos);
  // 画画 holds the first two slots. One answer leaves its second slot open, yet the sentence for 图画
  // is already added behind the first. The next answer finishes 画画, and with no further word to
  // add the marquee is hidden while the third slot still waits.
  Press(game, OptionOf(game, u"画"));
  EXPECT_TRUE(MarqueeShown(game));
  const std::u16string second = HZuvoExtension::Zuvo_AddColor(std::u16string(u"图画"), u"red");
  EXPECT_NE(Marquee(game).find(second), std::u16string::npos) << "the second sentence appended";
  EXPECT_NE(Marquee(game).find(red), std::u16string::npos);
  Press(game, OptionOf(game, u"画"));
  EXPECT_FALSE(MarqueeShown(game)) << "no word left for a sentence";
  EXPECT_FALSE(game->_gameOver);
}

TEST_F(ZuCiGameTest, AWrongOptionFliesBackAndTakesAnotherCharacter) {
  Mono* game = Start(u"天");
  ASSERT_NE(game, nullptr);
  const int i = WrongOption(game, u"天");
  // Taken before the press, because the new character must differ from all three options that were
  // on show, not just from the one it replaces.
  const std::u16string before = Shown(game);
  const std::u16string was = game->allOptions[i]->Name();
  Press(game, i);
  const std::u16string now = game->allOptions[i]->Name();
  EXPECT_NE(now, was);
  EXPECT_NE(now, u"天");
  EXPECT_EQ(std::count(before.begin(), before.end(), now[0]), 0) << "none of the shown ones";
  EXPECT_EQ(Label(game->allOptions[i].Get())->text, now);
  // The character is kept as a name on the option and on its parent as well as in the label. They
  // must change together, as lookups go by name while the player sees the label.
  EXPECT_EQ(game->allOptions[i]->Parent()->Name(), now);
  EXPECT_NE(OptionOf(game, u"天"), -1);
  EXPECT_TRUE(Facade().GetFlagFromDict(MyFlags::ShowTwoStars));
  EXPECT_TRUE(Button(game, i)->GetComponent<MyButton>()->interactable);
  // 天空，蓝天 has two slots, and a wrong answer fills neither.
  EXPECT_EQ(game->allBricks.size(), 2u);
}

TEST_F(ZuCiGameTest, TheHintSpinsAtOnceThenAfterFifteenIdleSecondsAndWaitsWhilePressed) {
  Mono* game = Start(u"天");
  ASSERT_NE(game, nullptr);
  engine::GameObject* spinner = game->allOptions[0]->Child(0)->Find(u"动画");
  StepSeconds(1.5);
  EXPECT_NEAR(spinner->LocalEulerAngles().z, -180, 0.5) << "at once";
  HZuvoTimer* timer = FlowLineGameZuCi::Instance().smartTip.Get();
  ASSERT_NE(timer, nullptr);
  StepSeconds(8);
  EXPECT_NEAR(spinner->LocalEulerAngles().z, -180, 0.5) << "not yet";
  // 23.5 s have now passed since the start: enough for one wait of fifteen seconds after the first
  // spin, too little for a second. The remainder by 360 treats -360 and 0 as the same angle.
  StepSeconds(14);
  EXPECT_NEAR(std::fmod(spinner->LocalEulerAngles().z, 360.f), 0, 0.5) << "half a turn again";

  // Kept to show that neither the press nor the judgement turns the spinner.
  const float z = spinner->LocalEulerAngles().z;
  game->OnKeyDown(Button(game, WrongOption(game, u"天")));
  Step();
  EXPECT_TRUE(timer->IsParked()) << "held while pressed";
  StepSeconds(2.5);
  EXPECT_FALSE(timer->IsParked()) << "the judgement's end restarts the count";
  EXPECT_NEAR(spinner->LocalEulerAngles().z, z, 0.5);
}

TEST_F(ZuCiGameTest, ARecordWithoutWordsIsLoggedAndReports) {
  // The character and its colon are there but nothing follows, so no brick can be made. Start's
  // result is dropped because the game may already be over.
  Record(u"大", u"dà", u"大：");
  Start(u"大");
  Step(2);
  EXPECT_TRUE(Logged("组词无词语[大]"));
  EXPECT_EQ(CountLogged("Flow: GameZuCi_Finish"), 1);
}

TEST_F(ZuCiGameTest, ASecondTapDuringTheShrinkIsNoSecondAnswer) {
  Record(u"大", u"dà", u"大：大人，大小");
  Mono* game = Start(u"大");
  ASSERT_NE(game, nullptr);
  engine::GameObject* button = Button(game, OptionOf(game, u"大"));
  game->OnKeyDown(button);
  // Past the judgement's start (0.15 s), inside the shrink (0.2 s): the button still takes taps.
  StepSeconds(0.17);
  EXPECT_TRUE(game->IsJudging(OptionOf(game, u"大")));
  // The button itself does not block the second tap, so the check on a running judgement has to.
  EXPECT_TRUE(button->GetComponent<MyButton>()->interactable);
  game->OnKeyDown(button);
  StepSeconds(3);
  // Two slots were open. A tap counted twice would have left none and ended the game.
  EXPECT_EQ(game->allBricks.size(), 1u) << "one slot for one press";
  EXPECT_FALSE(game->_gameOver);
}

TEST_F(ZuCiGameTest, TheRightOptionIsNeverReplacedAndALostOneIsDealtAgain) {
  Mono* game = Start(u"天");
  ASSERT_NE(game, nullptr);
  const int right = OptionOf(game, u"天");
  // A re-deal put the character on the option a wrong judgement ends on: it stays.
  engine::GameObject* moving = game->allOptions[right]->Child(0);
  game->EnsureOptionsAvailable(moving);
  EXPECT_EQ(game->allOptions[right]->Name(), u"天");
  EXPECT_FALSE(Logged("需要兜底了"));

  // None shows the character: three new options.
  for (int i = 0; i < Mono::kOptions; ++i) {
    // Both the option and its moving part carry the name, so both are changed to make the
    // character vanish from the options.
    game->allOptions[i]->SetName(u"地");
    game->allOptions[i]->Child(0)->SetName(u"地");
  }
  game->EnsureOptionsAvailable(game->allOptions[0]->Child(0));
  EXPECT_TRUE(Logged("需要兜底了"));
  EXPECT_NE(OptionOf(game, u"天"), -1);
}

TEST_F(ZuCiGameTest, TheCircleMaskGoesWithTheGame) {
  Mono* game = Start(u"天");
  ASSERT_NE(game, nullptr);
  // This reference goes empty when the mask is destroyed, which is what the last line tests.
  engine::Ref<engine::GameObject> mask = game->circleMask;
  ASSERT_TRUE(mask);
  // As the mask is no child of the game, destroying the game's object does not take it along; it
  // needs a removal of its own.
  EXPECT_FALSE(mask->IsChildOf(game->gameObject())) << "under the study canvas";
  Driver().UninstallAllGame();
  Step();
  EXPECT_FALSE(mask);
}

}  // namespace
