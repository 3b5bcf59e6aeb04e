// The listen-and-choose card on its real template: options drawn from the lesson, fixed
// questions, right and wrong answers through the frame, the mistake book, and a card destroyed
// while its feedback shows.
#include "pinyin/cards/ListenChooseCard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ExerciseCardTest.h"
#include "pinyin/cards/ListenChooseView.h"

namespace zuvo::pinyin {
namespace {

// Plays the listen-and-choose card from the shown options to its completion. Start creates a card
// for one content item and records its completions, Choose selects an option by its text, and the
// frame's buttons then carry the check and the continue step. Tests that need a fixed question or
// other resources create the card without a definition, change it and call Initialize themselves.
// The frame and the mistake book outlive a card, so a test that runs several cards clears up
// between them.
constexpr std::u16string_view kTemplate = u"Prefabs/卡片：听音选择";

class ListenChooseCardTest : public testing::ExerciseCardTest {
 protected:
  ListenChooseCard* Start(int contentIndex = 0) {
    ListenChooseCard* card =
        Create<ListenChooseCard>(kTemplate, Question(QuestionType::ListenChoose, contentIndex));
    card->OnCardCompleted.Add([this](bool success, const CardCompletionData& data) {
      completions.push_back(success);
      const auto* own = data.AdditionalAs<CardCompletionData>();
      lastInput = own ? own->userInput : u"(none)";
    });
    card->StartCard();
    Step(2);
    return card;
  }
  // Selects the shown option reading `text`.
  static void Choose(ListenChooseCard* card, std::u16string_view text) {
    ListenChooseView* view = card->listenChooseView.Get();
    const auto& shown = view->DisplayOptions();
    // The order of the options is not relied on, so the index is looked up by text. Reaching the
    // end of the loop means the text was not offered, and the test fails.
    for (size_t i = 0; i < shown.size(); ++i)
      if (shown[i].text == text) return view->SelectOption(static_cast<int>(i));
    ADD_FAILURE() << "no option " << testing::U8(std::u16string(text));
  }
  // Assumes that a is the answer, as it is for content index 0. If no other option exists it
  // returns an empty text, which Choose then reports as missing.
  static std::u16string AWrongOption(ListenChooseCard* card) {
    for (const auto& o : card->listenChooseView->DisplayOptions())
      if (o.text != u"a") return o.text;
    return {};
  }

  std::vector<bool> completions;
  std::u16string lastInput;
};

TEST_F(ListenChooseCardTest, SixLessonItemsGiveTheAnswerAndThreeOfTheOtherFive) {
  ListenChooseCard* card = Start();
  const auto& shown = card->listenChooseView->DisplayOptions();
  ASSERT_EQ(shown.size(), 4u);
  // The answer must appear exactly once; the other three may be any of the lesson's remaining
  // texts, so only membership is checked for them.
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const auto& o) { return o.text == u"a"; }),
            1);
  for (const auto& o : shown)
    EXPECT_TRUE(o.text == u"a" || o.text == u"o" || o.text == u"e" || o.text == u"啊" ||
                o.text == u"哦" || o.text == u"鹅")
        << testing::U8(o.text);
  EXPECT_TRUE(Showing(ButtonState::Unselected));
}

TEST_F(ListenChooseCardTest, AFixedQuestionWithoutLessonContentShowsItsDistinctTextsOnly) {
  ListenChooseCard* card = Create<ListenChooseCard>(kTemplate, nullptr);
  // The fixed question is set before Initialize, which gets no resource manager here, so nothing
  // can be drawn from a lesson. From a, blank, e, e only a and e are left.
  card->QuickSetupFixedQuestion(u"a", {u"a", u"", u"e", u"e"});
  card->Initialize(Question(QuestionType::ListenChoose, 0), nullptr);
  card->StartCard();
  Step(2);
  std::vector<std::u16string> texts;
  for (const auto& o : card->listenChooseView->DisplayOptions()) texts.push_back(o.text);
  // The texts are sorted because the order of display is not part of what this test promises.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"a", u"e"}));
  // Slots without an option must be switched off: two texts leave exactly two active cards.
  int active = 0;
  for (const auto& slot : card->listenChooseView->optionCards)
    active += slot.cardObject() && slot.cardObject()->ActiveSelf();
  EXPECT_EQ(active, 2);
}

TEST_F(ListenChooseCardTest, RightAndWrongAnswersThroughTheFrame) {
  struct Row {
    const char* name;
    bool right;
    bool doubleCheck;  // the check pressed again after the feedback shows
  };
  const Row rows[] = {
      {"right", true, false}, {"wrong", false, false}, {"wrong twice", false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The mistake book and the completions would otherwise carry over from row to row; the second
    // wrong row would then find wrongCount at 2 instead of 1.
    AppSave::Data()->mistakeRecords_zandor_20260604.clear();
    completions.clear();
    ListenChooseCard* card = Start();
    const std::u16string answer = row.right ? u"a" : AWrongOption(card);
    Choose(card, answer);
    ASSERT_TRUE(Showing(ButtonState::Selected));
    Press(ButtonState::Selected);
    // The frame already shows the feedback button, so the repeated check goes directly to the
    // card. It must not count the mistake again: wrongCount stays 1.
    if (row.doubleCheck) card->OnCheck();
    const ButtonState feedback = row.right ? ButtonState::Correct : ButtonState::Incorrect;
    ASSERT_TRUE(Showing(feedback));
    EXPECT_EQ(card->IsAnswerCorrect(), row.right);
    if (row.right) {
      EXPECT_EQ(MistakeCount(), 0u);
    } else {
      ASSERT_EQ(MistakeCount(), 1u);
      const auto* r = Mistake(u"a");
      ASSERT_TRUE(r);
      EXPECT_EQ(r->lastCardType, u"ListenChoose");
      EXPECT_EQ(r->wrongCount, 1);
    }
    Press(feedback);
    EXPECT_EQ(completions, std::vector<bool>{row.right});
    EXPECT_EQ(lastInput, answer);
    engine::Destroy(card->gameObject());
    Step();
  }
}

TEST_F(ListenChooseCardTest, NoClipForTheAnswerIsLoggedWhenItWouldPlay) {
  ListenChooseCard* card = Create<ListenChooseCard>(kTemplate, nullptr);
  card->QuickSetupFixedQuestion(u"a", {u"e"});
  // The fixture has already initialised the manager with real letter resources, so it is
  // initialised again after the empty collection is set. The answer a then has no clip there.
  resources->SetLetterResourceCollection(std::make_shared<LetterResourceCollection>());
  resources->Initialize();
  card->Initialize(Question(QuestionType::ListenChoose, 0), resources.Get());
  card->StartCard();
  // The wait gives the prompt time to be played after the start, as the message is expected only
  // at that point.
  StepSeconds(0.6);
  EXPECT_TRUE(log.Contains("播放拼音: a"));
}

TEST_F(ListenChooseCardTest, MissingViewOrQuestionLeavesTheCardInert) {
  ListenChooseCard* card = Create<ListenChooseCard>(kTemplate, nullptr);
  card->Initialize(nullptr, resources.Get());
  EXPECT_TRUE(log.Contains("CardDefinition为空"));
  EXPECT_FALSE(card->GetCurrentQuestion());
  card->StartCard();
  Step(2);
  card->OnCheck();
  EXPECT_TRUE(completions.empty());
}

TEST_F(ListenChooseCardTest, ACardDestroyedWhileItsFeedbackShowsIgnoresTheLatePress) {
  ListenChooseCard* card = Start();
  Choose(card, AWrongOption(card));
  Press(ButtonState::Selected);
  ASSERT_TRUE(Showing(ButtonState::Incorrect));
  engine::Destroy(card->gameObject());
  Step();
  // The frame keeps showing Incorrect after the card is gone, so this press reaches a button whose
  // card no longer exists, and no completion may be recorded.
  Press(ButtonState::Incorrect);
  Step();
  EXPECT_TRUE(completions.empty());
}

}  // namespace
}  // namespace zuvo::pinyin
