// The answer row's layout: centred targets with fixed gaps, staggered glides, every active child
// counted, and where AddToken puts a token in the list.
#include "pinyin/cards/DynamicTokenLayoutManager.h"

#include <gtest/gtest.h>

#include "../LessonTestSupport.h"

namespace zuvo::pinyin {
namespace {

class DynamicTokenLayoutManagerTest : public testing::LessonTest {
 protected:
  // Each token starts at (500, 40), away from every target, so a token that was not laid out shows
  // in both coordinates.
  engine::RectTransform* Child(float width) {
    return testing::MakeUi(u"Token", row->gameObject(), {width, 100}, {500, 40})
        ->GetComponent<engine::RectTransform>();
  }
  engine::GameObject* canvas = testing::MakeCanvas();
  DynamicTokenLayoutManager* row =
      testing::MakeUi(u"Answers", canvas, {1000, 200})->AddComponent<DynamicTokenLayoutManager>();
};

TEST_F(DynamicTokenLayoutManagerTest, ThreeWidthsAreCentred24ApartAndGlideInTurn) {
  engine::RectTransform* items[] = {Child(100), Child(60), Child(100)};
  row->UpdateLayout(false);
  // The row is 100 + 60 + 100 plus two gaps of 24, 308 wide, and starts at -154. The centres are
  // -154 + 50 = -104, then 0, then 104.
  const float expected[] = {-104, 0, 104};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(items[i]->AnchoredPosition().x, expected[i]);
    EXPECT_FLOAT_EQ(items[i]->AnchoredPosition().y, 0);
  }
  // Put back at the start, or the animated layout would have no distance to cover.
  for (auto* r : items) r->SetAnchoredPosition({500, 40});
  row->UpdateLayout(true);
  // Child i starts i x 0.03 s after the first (frames of 1/60 s).
  struct Row {
    int frame;
    bool moved[3];
  };
  // The starts lie at 0, 0.03 and 0.06 s. Frame 3 is at 0.05 s, so the third child still rests;
  // frame 4, at about 0.067 s, moves it.
  const Row rows[] = {{1, {true, false, false}}, {3, {true, true, false}}, {4, {true, true, true}}};
  int now = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.frame);
    // Frame numbers count from the start of the layout, so only the difference is stepped: 1, 2,
    // then 1.
    Step(r.frame - now);
    now = r.frame;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->AnchoredPosition().x != 500, r.moved[i]) << i;
  }
  StepSeconds(0.5);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(items[i]->AnchoredPosition().x, expected[i], 0.01);
}

TEST_F(DynamicTokenLayoutManagerTest, InactiveChildrenAreLeftOutAndRemovedChildrenStillCount) {
  engine::RectTransform* a = Child(100);
  engine::RectTransform* hidden = Child(60);
  engine::RectTransform* b = Child(100);
  hidden->gameObject()->SetActive(false);
  row->AddToken(a);
  row->AddToken(b);
  // Leaves the managed list but remains a child of the row, and the layout goes by the active
  // children, not by the list.
  row->RemoveToken(b);
  row->UpdateLayout(false);
  // Two widths of 100 and one gap make 224, from -112 to 112, so the centres are -62 and 62. The
  // hidden 60 takes no room.
  EXPECT_FLOAT_EQ(a->AnchoredPosition().x, -62);
  EXPECT_FLOAT_EQ(b->AnchoredPosition().x, 62);
  EXPECT_EQ(row->managedTokens.size(), 1u);
}

TEST_F(DynamicTokenLayoutManagerTest, AddTokenAppendsPastTheEndAndInsertsWithin) {
  struct Row {
    const char* name;
    int index;
    int expectedPlace;
  };
  // The list holds two tokens, so 5 and -1 both fall outside it and lead to place 2.
  const Row rows[] = {{"5 on two appends", 5, 2},
                      {"-1 appends", -1, 2},
                      {"0 inserts in front", 0, 0},
                      {"1 inserts between", 1, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    row->managedTokens.clear();
    row->AddToken(Child(10));
    row->AddToken(Child(10));
    // The new token starts under another parent, so the last check proves that AddToken moves it
    // into the row.
    engine::GameObject* elsewhere = testing::MakeUi(u"Elsewhere", canvas);
    engine::RectTransform* t =
        testing::MakeUi(u"New", elsewhere)->GetComponent<engine::RectTransform>();
    row->AddToken(t, r.index);
    ASSERT_EQ(row->managedTokens.size(), 3u);
    EXPECT_EQ(row->managedTokens[r.expectedPlace].Get(), t);
    EXPECT_EQ(t->gameObject()->Parent(), row->gameObject());
  }
}

}  // namespace
}  // namespace zuvo::pinyin
