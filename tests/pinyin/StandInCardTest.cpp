#include "pinyin/cards/StandInCard.h"

#include <gtest/gtest.h>

#include "LessonTestSupport.h"
#include "pinyin/AppSave.h"
#include "pinyin/LessonContent.h"

namespace zuvo::pinyin {
namespace {

class StandInCardTest : public testing::LessonTest {
 protected:
  // Builds and starts a card over the items "bā" and "pó". An index of 0 picks the first, and -1
  // leaves the card with both. The label, text field and completion listener are set before
  // Initialize and StartCard, so whatever those do finds them ready.
  StandInCard* Card(CardType type, int contentIndex) {
    auto content = std::make_shared<LessonContent>();
    for (const char16_t* item : {u"bā", u"pó"})
      content->primaryContent.emplace_back().content = item;
    auto flow = std::make_shared<LessonFlow>();
    flow->lessonContent = content;
    resources = engine::GameObject::Create(u"Resources")->AddComponent<LessonResourceManager>();
    resources->SetLessonFlow(flow);
    auto* card = engine::GameObject::Create(u"Card")->AddComponent<StandInCard>();
    card->cardType = type;
    card->kindLabel = u"听音选择";
    card->kindText = testing::MakeUi(u"Kind", card->gameObject())->AddComponent<engine::Text>();
    card->CardCompleted().Add(
        [this](bool ok, const CardCompletionData&) { results.push_back(ok); });
    auto def = std::make_shared<CardDef>();
    def->autoGenerateFromContent = true;
    def->contentIndex = contentIndex;
    card->Initialize(def, resources);
    card->StartCard();
    return card;
  }
  LessonResourceManager* resources = nullptr;
  // Built with the fixture, hence before Card() runs, so the button is there when the card starts.
  testing::Frame frame = testing::MakeFrame(testing::MakeCanvas());
  std::vector<bool> results;
};

TEST_F(StandInCardTest, AWrongVerdictIsRecordedShownAndCompletesWrong) {
  StandInCard* card = Card(CardType::Question, 0);
  EXPECT_EQ(card->kindText->text, u"未制作的卡片：听音选择 (ListenChoose)");
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::Unselected);
  card->Choose(false);
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::Selected);
  frame.view->OnUnifiedButtonClick();
  EXPECT_TRUE(log.Contains("[StandInCard] 跳过 ListenChoose: 错"));
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::Incorrect);
  EXPECT_TRUE(frame.hint->ActiveSelf());
  EXPECT_NE(frame.hintText->text.find(u"bā"), std::u16string::npos);
  ASSERT_EQ(AppSave::Data()->mistakeRecords_zandor_20260604.size(), 1u);
  // The first click has judged and recorded the answer, but nobody has been told yet: completion
  // waits for the second click.
  EXPECT_TRUE(results.empty());
  frame.view->OnUnifiedButtonClick();
  EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(StandInCardTest, ARightVerdictCompletesRightAndWithoutAnIndexAllItemsShow) {
  StandInCard* card = Card(CardType::ListenRepeat, -1);
  EXPECT_EQ(card->KindName(), u"ListenChoose");  // a blank definition is a question
  // With index -1 the items are joined with a space.
  EXPECT_EQ(card->ContentText(), u"bā pó");
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::Unselected);
  card->Choose(true);
  frame.view->OnUnifiedButtonClick();
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::Correct);
  frame.view->OnUnifiedButtonClick();
  EXPECT_EQ(results, (std::vector<bool>{true}));
  EXPECT_TRUE(AppSave::Data()->mistakeRecords_zandor_20260604.empty());
}

}  // namespace
}  // namespace zuvo::pinyin
