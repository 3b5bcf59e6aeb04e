/*
 * Drives the snapping list with scroll calls and injected pointer input, and reads the outcome
 * from the carousel scroller beneath it. The scroller holds the elements and a position counted in
 * cards, while the list picks the selected element, snaps to it and raises the events. Tests place
 * the list with a scroll of zero duration, act, then step frames until it has settled.
 */
#include "pinyin/SnapScrollList.h"

#include <gtest/gtest.h>

#include "HomeTestSupport.h"

namespace zuvo::pinyin {
namespace {

// Five 400-wide cards 100 apart (one card is 500 pixels) on the unlooped carousel scroller of a
// list in the middle of the reference screen, seen through the snapping list.
class SnapScrollListTest : public testing::HomeTest {
 protected:
  SnapScrollListTest() {
    auto* canvas = testing::MakeCanvas();
    auto* listObject = testing::MakeUi(u"List", canvas, {2208, 800});
    auto* container = testing::MakeUi(u"Cards", listObject, {2208, 700});
    container->AddComponent<engine::Image>()->color.a = 0;  // catches drags between cards
    surface = container->AddComponent<engine::CarouselScroller>();
    // Without looping the ends are real, which the tests of stopping at the first and last card
    // rely on.
    surface->loop = false;
    surface->elementWidth = 400;
    surface->spacing = 100;
    for (int i = 0; i < 5; ++i) {
      auto* card = testing::MakeUi(engine::ToUtf16(std::to_string(i)), container, {400, 600});
      card->AddComponent<engine::Image>();
      cards.push_back(card->GetComponent<engine::RectTransform>());
    }
    list = listObject->AddComponent<SnapScrollList>();
    list->SetDragSurface(surface);
    // Counters, not flags, so that the tests can also catch an event raised twice or without a
    // change.
    list->onScrollChanged.AddListener([this] { ++scrollChanges; });
    list->onDragBegan.AddListener([this] { ++began; });
    list->onDragEnded.AddListener([this] { ++ended; });
    Step();
  }
  // Turns the selected element into its index on the surface, so the tests can compare it with
  // plain card numbers.
  int Selected() const { return surface->IndexOf(list->SelectedElement()); }

  engine::CarouselScroller* surface = nullptr;
  SnapScrollList* list = nullptr;
  std::vector<engine::RectTransform*> cards;
  int scrollChanges = 0, began = 0, ended = 0;
};

TEST_F(SnapScrollListTest, ItShowsTheSurfacesElementsAndSettings) {
  EXPECT_FLOAT_EQ(list->ElementWidth(), 400);
  EXPECT_FLOAT_EQ(list->Spacing(), 100);
  ASSERT_EQ(list->Elements().size(), 5u);
  EXPECT_EQ(list->Elements()[3].Get(), cards[3]);
  ASSERT_TRUE(list->ElementGroups());
  list->SetStartElement(cards[2]);
  // Set through the list and read from the surface: the list hands this setting on.
  EXPECT_EQ(surface->startElement.Get(), cards[2]);
}

TEST_F(SnapScrollListTest, ScrollingToAnElementInNoTimeArrivesAtOnce) {
  bool done = false;
  list->ScrollToElement(cards[3], 0, [&] { done = true; });
  EXPECT_TRUE(done) << "before the call returns";
  EXPECT_EQ(Selected(), 3);
  EXPECT_FLOAT_EQ(surface->Position(), 3);
  EXPECT_EQ(scrollChanges, 1);
  list->ScrollToElement(cards[3], 0);
  // Card 3 is already selected, so the second scroll leaves the count at 1.
  EXPECT_EQ(scrollChanges, 1) << "no change, no event";
  done = false;
  list->ScrollToElement(cards[1], 0.25f, [&] { done = true; });
  EXPECT_FALSE(done);
  // Steps past the 0.25 second duration with some margin, so the callback has run by then.
  StepSeconds(0.4);
  EXPECT_TRUE(done);
  EXPECT_EQ(Selected(), 1);
}

TEST_F(SnapScrollListTest, NextAndPreviousStopAtBothEnds) {
  struct Row {
    const char* name;
    int from;
    bool next;
    int to;
  };
  const Row rows[] = {{"next from the first", 0, true, 1},
                      {"previous from the first stays", 0, false, 0},
                      {"previous from the last", 4, false, 3},
                      {"next from the last stays", 4, true, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Puts each row on its own starting card, whatever the row before left behind.
    list->ScrollToElement(cards[row.from], 0);
    if (row.next)
      list->ScrollToNextElement();
    else
      list->ScrollToPreviousElement();
    StepSeconds(0.4);
    EXPECT_EQ(Selected(), row.to);
    // Selected() changes as soon as another card is nearest, so the position is checked as well:
    // it must have come to rest on a whole card.
    EXPECT_FLOAT_EQ(surface->Position(), float(row.to));
  }
}

TEST_F(SnapScrollListTest, DragsSnapToTheNearestAndFlicksMoveOne) {
  struct Row {
    const char* name;
    float dx;  // screen pixels; one card is 500
    int frames;
    int selected;
  };
  // Each row starts at position 2 and moves by -dx / 500. Slowly, -170 gives 2.34 and returns to
  // 2, and -340 gives 2.68 and goes on to 3. In 3 frames the same -170 counts as a flick and moves
  // one card on. The long drag reaches 4.4, past the last card, and lands on 4.
  const Row rows[] = {
      {"a slow third of a card comes back", -170, 30, 2},
      {"a slow two thirds goes on", -340, 30, 3},
      {"a quick flick of a third goes on", -170, 3, 3},
      {"a quick flick back goes back", 170, 3, 1},
      {"a long drag passes one and lands on the nearest", -1200, 12, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    list->ScrollToElement(cards[2], 0);
    const int endedBefore = ended;
    Drag(row.dx, row.frames, {1104, 621});
    StepSeconds(0.5);
    EXPECT_EQ(Selected(), row.selected);
    EXPECT_FLOAT_EQ(surface->Position(), float(row.selected));
    EXPECT_EQ(ended, endedBefore + 1);
  }
  // One begin per row: the scroll calls between the drags raise none.
  EXPECT_EQ(began, 5);
}

TEST_F(SnapScrollListTest, TheSelectedElementIsTheOneNearestTheCentreMidDrag) {
  list->ScrollToElement(cards[1], 0);
  engine::Input::Inject(engine::InputEvent::Down({1104, 621}));
  Step();
  const int changesBefore = scrollChanges;
  struct Row {
    float dx;
    int selected;
  };
  // Offsets are from the press point, starting at position 1: -200 gives 1.4, so still 1; -300
  // gives 1.6, so 2; -700 gives 2.4, so 2; -800 gives 2.6, so 3; -100 gives 1.2, so 1.
  const Row rows[] = {{-200, 1}, {-300, 2}, {-700, 2}, {-800, 3}, {-100, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dx);
    engine::Input::Inject(engine::InputEvent::Move({1104 + row.dx, 621}));
    Step();
    EXPECT_TRUE(list->Dragging());
    EXPECT_EQ(Selected(), row.selected);
  }
  // The changes are 1 to 2, 2 to 3 and 3 to 1. The last one skips card 2 and still counts once.
  EXPECT_EQ(scrollChanges - changesBefore, 3) << "raised per change of the nearest element";
  engine::Input::Inject(engine::InputEvent::Up({1004, 621}));
  Step();
  EXPECT_FALSE(list->Dragging());
}

}  // namespace
}  // namespace zuvo::pinyin
