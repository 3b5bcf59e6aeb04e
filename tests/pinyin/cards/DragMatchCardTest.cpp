// The drag-match card on its real template: six items asked in turn with their progress, right
// and wrong drops, drops off the slot or while nothing is asked (not judged, the tile glides
// home), the result record.
#include "pinyin/cards/DragMatchCard.h"

#include <gtest/gtest.h>

#include "ExerciseCardTest.h"
#include "engine/core/DispatchScope.h"
#include "engine/render/input/PointerEventData.h"
#include "pinyin/cards/DragMatchResult.h"
#include "pinyin/cards/DragMatchView.h"
#include "pinyin/cards/DraggableOption.h"

namespace zuvo::pinyin {
namespace {

// Start builds and runs a card, Drop plays one drag on it, and the listener keeps what the card
// reports. The card and view pointers belong to the latest Start, so a test that starts several
// cards must destroy each one before the next.
class DragMatchCardTest : public testing::ExerciseCardTest {
 protected:
  DragMatchCard* Start() {
    card = Create<DragMatchCard>(u"Prefabs/卡片：拖拽配对", nullptr);
    // Has to be set before Initialize for the card to ask its six test items; that is why Create
    // gets no question here and Initialize is called by hand.
    card->useTestData = true;
    card->Initialize(Question(QuestionType::DragMatch), resources.Get());
    view = card->view.Get();
    // Connected before StartCard so that no completion is missed. With additional data of another
    // type, result stays empty.
    card->OnCardCompleted.Add([this](bool success, const CardCompletionData& data) {
      completions.push_back(success);
      if (const auto* r = data.AdditionalAs<DragMatchResult>()) result = *r;
    });
    card->StartCard();
    return card;
  }
  engine::GameObject* Tile(std::u16string_view item) const {
    for (const auto& t : view->OptionObjects())
      if (t && t->GetComponent<DraggableOption>()->value == item) return t.Get();
    return nullptr;
  }
  // Releases the tile of `item` `offset` units above the slot's centre.
  void Drop(std::u16string_view item, float offset = 0) {
    engine::GameObject* tile = Tile(item);
    ASSERT_TRUE(tile) << testing::U8(std::u16string(item));
    engine::PointerEventData e;
    auto* drag = tile->GetComponent<DraggableOption>();
    // The tile is moved between the two handlers because the drop is judged by where the tile
    // stands when the drag ends.
    drag->OnBeginDrag(e);
    engine::Vec3 at = view->targetSlot->gameObject()->Position();
    at.y += offset;
    tile->SetPosition(at);
    drag->OnEndDrag(e);
  }
  engine::Vec2 TileAt(std::u16string_view item) const {
    return Tile(item)->GetComponent<engine::RectTransform>()->AnchoredPosition();
  }
  std::u16string Progress() const { return view->progressText->text; }

  DragMatchCard* card = nullptr;
  DragMatchView* view = nullptr;
  std::vector<bool> completions;
  std::optional<DragMatchResult> result;
};

TEST_F(DragMatchCardTest, SixItemsAskedInTurnAndOneWrongDrop) {
  Start();
  // The first question is not asked at once; a drop made after 0.1 s, as in the next test, still
  // comes too early.
  StepSeconds(0.6);
  const std::u16string items[] = {u"a", u"o", u"e", u"i", u"u", u"ü"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(testing::U8(items[i]));
    ASSERT_TRUE(view->IsAsking());
    EXPECT_EQ(view->GetCurrentTargetPinyin_zandor_20260604(), items[i]);
    EXPECT_EQ(Progress(), u"第 " + engine::ToUtf16(std::to_string(i + 1)) + u"/6 题");
    // A wrong drop in the second round. The mistake is recorded under the asked item o, with ü as
    // the answer given, and o stays the question until it is dropped correctly.
    if (i == 1) {
      Drop(u"ü");
      StepSeconds(0.5);
      const auto* r = Mistake(u"o");
      ASSERT_TRUE(r);
      EXPECT_EQ(r->lastCardType, u"DragMatch");
      EXPECT_EQ(r->lastWrongAnswer_zandor_20260610, u"ü");
    }
    Drop(items[i]);
    // Covers the pause after a right drop, during which nothing is asked, up to the next question.
    StepSeconds(1.5);
  }
  ASSERT_TRUE(Showing(ButtonState::Correct));
  Press(ButtonState::Correct);
  EXPECT_EQ(completions, std::vector<bool>{true});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->totalQuestions, 6);
  EXPECT_EQ(result->correctCount, 6);
  // The wrong drop uses up no question: six right and one wrong still make a total of 6.
  EXPECT_EQ(result->wrongCount, 1);
  EXPECT_EQ(MistakeCount(), 1u);
}

TEST_F(DragMatchCardTest, DropsThatAreNotJudgedGlideHome) {
  struct Row {
    const char* name;
    double wait;   // seconds after the start before the drop
    float offset;  // from the slot's centre
    bool rightDropFirst;
  };
  const Row rows[] = {
      {"before the first question", 0.1, 0, false},
      {"100 and more off the slot", 0.6, 120, false},
      {"in the gap after a right drop", 0.6, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The records live in the saved data, not in the card, so those of an earlier row would be
    // counted again.
    AppSave::Data()->mistakeRecords_zandor_20260604.clear();
    Start();
    StepSeconds(row.wait);
    if (row.rightDropFirst) {
      Drop(u"a");
      StepSeconds(0.1);
    }
    const std::u16string asked = view->GetCurrentTargetPinyin_zandor_20260604();
    // Read before the drop, while the tile still rests at its place in the row.
    const engine::Vec2 home = TileAt(u"e");
    Drop(u"e", row.offset);
    StepSeconds(0.4);
    EXPECT_EQ(MistakeCount(), 0u);
    EXPECT_EQ(card->WrongCount(), 0);
    EXPECT_NEAR(TileAt(u"e").x, home.x, 0.5f);
    EXPECT_NEAR(TileAt(u"e").y, home.y, 0.5f);
    StepSeconds(1.5);
    // Only a right drop moves the questions on: from a to o in the last row, while the other two
    // rows are still at a.
    EXPECT_EQ(view->GetCurrentTargetPinyin_zandor_20260604(), row.rightDropFirst ? u"o" : u"a");
    engine::Destroy(card->gameObject());
    Step();
  }
}

TEST_F(DragMatchCardTest, ACardGoneOrGoingHearsNoMoreOfItsView) {
  struct Row {
    const char* name;
    bool immediate;  // destroyed at once, else asked to go at the end of the frame
  };
  const Row rows[] = {{"destroyed during a dispatch", true}, {"asked to go", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AppSave::Data()->mistakeRecords_zandor_20260604.clear();
    Start();
    StepSeconds(0.6);
    // Unlike the raw pointer, this reference can tell whether the view still exists.
    engine::Ref<DragMatchView> keptView(view);
    {
      engine::DispatchScope scope;  // the card's memory stays until it closes
      if (row.immediate)
        engine::DestroyImmediate(card);
      else
        engine::Destroy(card->gameObject());
      view->OnWrongMatch.Raise(u"ü");  // a wrong drop the card must not record
    }
    EXPECT_EQ(MistakeCount(), 0u);
    // Only the card component was destroyed at once; the view and its object live on and have to
    // be removed here.
    if (row.immediate) {
      ASSERT_TRUE(keptView);
      EXPECT_FALSE(view->OnWrongMatch.HasListeners()) << "the card's connections went with it";
      engine::Destroy(view->gameObject());
    }
    Step();
  }
}

TEST_F(DragMatchCardTest, LessonItemsAreAskedWithoutTheTestList) {
  card = Create<DragMatchCard>(u"Prefabs/卡片：拖拽配对", Question(QuestionType::DragMatch));
  // Without useTestData the options come from the lesson's question: three items instead of six.
  EXPECT_EQ(card->Options(), (std::vector<std::u16string>{u"a", u"o", u"e"}));
}

}  // namespace
}  // namespace zuvo::pinyin
