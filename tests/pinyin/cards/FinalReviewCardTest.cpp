// The final review on the listen-and-choose template: where it starts from the stored place,
// the page, the try counter of a unit answered wrong, and the end: the place back to 0, the
// celebration at time scale 0, then the completion.
#include "pinyin/cards/FinalReviewCard.h"

#include <gtest/gtest.h>

#include "ExerciseCardTest.h"
#include "engine/core/Engine.h"
#include "pinyin/cards/ListenChooseView.h"

namespace zuvo::pinyin {
namespace {

// Runs a FinalReviewCard on a copy of the listen-and-choose template and follows it from the
// stored place to its completion. Start writes the place into AppSave, swaps the card in and
// starts it; Answer selects an option and presses the frame's check button; the tests then read
// the frame, the mistake book and the stored place. The frame and AppSave's document are shared by
// the cards a test starts, so a card is destroyed before the next one begins.
class FinalReviewCardTest : public testing::ExerciseCardTest {
 protected:
  FinalReviewCard* Start(int storedIndex) {
    AppSave::Data()->finalReviewIndex = storedIndex;
    auto tpl = Resource::LoadSO<engine::Template>(u"Prefabs/卡片：听音选择");
    engine::GameObject* object = engine::Instantiate(tpl->Root(), canvas);
    object->SetActive(true);
    // Create only fetches a component that the template already carries, so Start instantiates the
    // copy itself and takes the card that SwapInto returns.
    auto* card = dynamic_cast<FinalReviewCard*>(FinalReviewCard::SwapInto(*object));
    EXPECT_TRUE(card);
    auto def = std::make_shared<CardDef>();
    def->type = CardType::FinalReview;
    card->Initialize(def, resources.Get());
    card->OnCardCompleted.Add(
        [this](bool success, const CardCompletionData&) { completions.push_back(success); });
    card->StartCard();
    Step(2);
    return card;
  }
  static std::u16string Asked(FinalReviewCard* card) {
    return card->listenChooseView->GetCorrectAnswer();
  }
  void Answer(FinalReviewCard* card, bool right) {
    ListenChooseView* view = card->listenChooseView.Get();
    const auto& shown = view->DisplayOptions();
    // With right true the loop stops at the option equal to the answer, with right false at the
    // first that differs. If d is asked and t, d are shown, a wrong answer selects index 0 and a
    // right one index 1.
    for (size_t i = 0; i < shown.size(); ++i)
      if ((shown[i].text == Asked(card)) == right) {
        view->SelectOption(static_cast<int>(i));
        break;
      }
    Press(ButtonState::Selected);
  }

  std::vector<bool> completions;
};

TEST_F(FinalReviewCardTest, TheStoredPlaceChoosesTheFirstUnit) {
  struct Row {
    const char* name;
    int stored;
    std::u16string unit;
    std::u16string page;
  };
  // The stored place counts from 0 and the page from 1, so 10 shows 11 / 47. Places 0 to 46 are
  // valid; 47 and -5 both fall back to the first unit.
  const Row rows[] = {{"10", 10, u"d", u"11 / 47"},
                      {"46", 46, u"ong", u"47 / 47"},
                      {"47: past the end", 47, u"a", u"1 / 47"},
                      {"-5: negative", -5, u"a", u"1 / 47"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FinalReviewCard* card = Start(row.stored);
    EXPECT_EQ(Asked(card), row.unit);
    EXPECT_EQ(frame.page->text, row.page);
    engine::Destroy(card->gameObject());
    Step();
  }
}

TEST_F(FinalReviewCardTest, AUnitAnsweredWrongIsAskedAgainWithItsTryCount) {
  FinalReviewCard* card = Start(10);
  // The label names the coming try, so the first wrong answer already shows 2. Two rounds leave
  // the label at 3 and wrongCount at 2.
  for (const char16_t* shown : {u"易错题第 2 次", u"易错题第 3 次"}) {
    Answer(card, false);
    ASSERT_TRUE(Showing(ButtonState::Incorrect));
    Press(ButtonState::Incorrect);
    Step();
    EXPECT_EQ(Asked(card), u"d");
    ASSERT_TRUE(card->ErrorCountLabel());
    EXPECT_TRUE(card->ErrorCountLabel()->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(card->ErrorCountLabel()->text, shown);
  }
  const auto* r = Mistake(u"d");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->wrongCount, 2);
  EXPECT_EQ(r->lastCardType, u"FinalReview");
  Answer(card, true);
  // The place moves from 10 to 11 at the check itself, before the Correct button is pressed.
  EXPECT_EQ(AppSave::Data()->finalReviewIndex, 11);
  EXPECT_TRUE(card->listenChooseView->correctFeedback->ActiveSelf());
  Press(ButtonState::Correct);
  Step();
  EXPECT_EQ(Asked(card), u"t");
  EXPECT_FALSE(card->ErrorCountLabel()->gameObject()->ActiveInHierarchy());
  // The right answer's feedback does not stay over the next unit.
  engine::GameObject* feedback = card->listenChooseView->correctFeedback.Get();
  ASSERT_TRUE(feedback);
  EXPECT_FALSE(feedback->ActiveSelf());
  EXPECT_TRUE(completions.empty());
}

// The celebration counts real seconds: a paused game (time scale 0) still ends it after 3 s.
TEST_F(FinalReviewCardTest, TheLastUnitStoresTheStartAndCelebratesBeforeItCompletes) {
  FinalReviewCard* card = Start(46);
  Answer(card, true);
  // The check stores 47, one past the last unit; only the press on Correct puts it back to 0.
  EXPECT_EQ(AppSave::Data()->finalReviewIndex, 47);
  engine.Time().SetTimeScale(0);
  Press(ButtonState::Correct);
  EXPECT_EQ(AppSave::Data()->finalReviewIndex, 0);
  ASSERT_TRUE(frame.celebration->ActiveInHierarchy());
  // 2.9 s and then 0.2 s more bracket the 3 s limit: nothing may complete at 2.9, and it must have
  // by 3.1.
  StepSeconds(2.9);
  EXPECT_TRUE(completions.empty());
  StepSeconds(0.2);
  EXPECT_EQ(completions, std::vector<bool>{true});
  EXPECT_FALSE(frame.celebration->ActiveInHierarchy());
}

}  // namespace
}  // namespace zuvo::pinyin
