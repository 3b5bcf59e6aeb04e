// The match-pairs card on its real template: pairs tried and their records, the end through the
// frame, and the line between two items at the same height (straight for the middle picture,
// around it above for the first and below for the last).
#include "pinyin/cards/MatchPairsCard.h"

#include <gtest/gtest.h>

#include "ExerciseCardTest.h"
#include "engine/render/LineRenderer.h"
#include "pinyin/cards/MatchPairsView.h"
#include "pinyin/cards/MatchableItem.h"

namespace zuvo::pinyin {
namespace {

// Fixture that clicks items through the view, a picture on the left and then a letter on the
// right. Attempts are read from the card, wrong pairs from the mistake book, and the end from
// completions.
class MatchPairsCardTest : public testing::ExerciseCardTest {
 protected:
  MatchPairsCard* Start() {
    card = Create<MatchPairsCard>(u"Prefabs/卡片：连连看", Question(QuestionType::MatchPairs));
    view = card->matchPairsView.Get();
    card->OnCardCompleted.Add(
        [this](bool success, const CardCompletionData&) { completions.push_back(success); });
    card->StartCard();
    Step();
    return card;
  }
  // Looks the letter up by its text, because its place in the right column is not assumed to match
  // the picture's. An unknown text yields the first item, so the returned reference is valid as
  // long as the column is not empty.
  const MatchPairsView::Item& Right(std::u16string_view text) const {
    for (const auto& item : view->RightItems())
      if (item->Text == text) return item;
    return view->RightItems().front();
  }
  void Join(const MatchPairsView::Item& picture, const MatchPairsView::Item& letter) {
    view->OnItemClicked(picture);
    view->OnItemClicked(letter);
    // The judgement of one pair has to finish before the next click, so each join waits 1.2
    // seconds.
    StepSeconds(1.2);
  }

  MatchPairsCard* card = nullptr;
  MatchPairsView* view = nullptr;
  std::vector<bool> completions;
};

TEST_F(MatchPairsCardTest, TwoWrongAndThreeRightPairs) {
  Start();
  ASSERT_EQ(view->LeftItems().size(), 3u);
  ASSERT_EQ(view->RightItems().size(), 3u);
  const auto& left = view->LeftItems();
  // Two wrong pairs with different pictures give two separate records. The first is filed under
  // left[0]'s text and names left[1]'s text as the wrong answer.
  Join(left[0], Right(left[1]->Text));
  Join(left[1], Right(left[2]->Text));
  EXPECT_EQ(MistakeCount(), 2u);
  const auto* r = Mistake(left[0]->Text);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->lastCardType, u"MatchPairs");
  EXPECT_EQ(r->lastWrongAnswer_zandor_20260610, left[1]->Text);
  for (const auto& picture : left) Join(picture, Right(picture->Text));
  // Two wrong and three right joins make five attempts, and the right ones add nothing to the
  // mistake book.
  EXPECT_EQ(card->TotalAttempts(), 5);
  EXPECT_EQ(card->SuccessfulMatches(), 3);
  EXPECT_EQ(MistakeCount(), 2u);
  ASSERT_TRUE(Showing(ButtonState::Correct));
  Press(ButtonState::Correct);
  EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(MatchPairsCardTest, ATapOnAMatchedPairIsIgnored) {
  Start();
  const auto& picture = view->LeftItems()[0];
  Join(picture, Right(picture->Text));
  // The matched picture ignores the click, so the letter clicked after it has no partner. The
  // attempts therefore stay at one and no mistake is recorded.
  Join(picture, Right(view->LeftItems()[1]->Text));
  EXPECT_EQ(card->TotalAttempts(), 1);
  EXPECT_EQ(MistakeCount(), 0u);
}

TEST_F(MatchPairsCardTest, ALineAtOneHeightGoesAroundTheOuterPictures) {
  Start();
  struct Row {
    int child;
    std::vector<float> ys;  // the line's points' heights, relative to the items
  };
  // The first picture's line rises 1.3, runs across and comes back down, which takes four points.
  // The middle one needs only its two ends, and the last mirrors the first below the items.
  const Row rows[] = {{0, {0, 1.3f, 1.3f, 0}}, {1, {0, 0}}, {2, {0, -1.3f, -1.3f, 0}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.child);
    const auto& picture = view->LeftItems()[row.child];
    const auto& letter = view->RightItems()[0];
    const engine::Vec3 p = picture->Object()->Position();
    // Puts the letter at the picture's exact height, 500 to its right. A difference in height
    // along the line can then come only from the detour.
    letter->Object()->SetPosition({p.x + 500, p.y, p.z});
    view->DrawBentLine(*picture, *letter);
    const auto& points = view->lineRenderer->positions;
    ASSERT_EQ(points.size(), row.ys.size());
    for (size_t i = 0; i < points.size(); ++i)
      EXPECT_NEAR(points[i].y - points.front().y, row.ys[i], 1e-3) << i;
  }
}

}  // namespace
}  // namespace zuvo::pinyin
