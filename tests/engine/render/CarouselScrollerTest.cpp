/*
 * Drives a carousel of eight cards through injected pointer input and direct calls, one engine
 * frame at a time. The fixture builds canvas, carousel, container and cards, and records each
 * reported selection in `changes`. The carousel's position is counted in cards, so 1 stands for
 * 440 pixels, and a looping row wraps it at the card count. Layout and easing happen in the
 * frames, so a test steps the engine once before it reads the layout and more often until a scroll
 * has settled. The last tests destroy the carousel from inside its own callback.
 */
#include "engine/render/ui/CarouselScroller.h"

#include "engine/render/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// Eight 400-wide cards 40 apart in a 1200-wide carousel in the middle of the reference screen
// (1 canvas unit is 1 pixel on the Null display of that size).
class CarouselScrollerTest : public rendertest::RenderFixture {
 protected:
  // The display has to exist before the canvas, whose layout depends on the screen size. The last
  // test calls this again for each further row, so everything the tests share is built here.
  void SetUp() override {
    RenderFixture::SetUp();
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    o.width = 2208;
    o.height = 1242;
    Display::Install(engine, o);
    canvas = MakeCanvas();
    auto* view = MakeRect(u"carousel", canvas, {0, 0}, {1200, 500});
    view->gameObject()->AddComponent<Image>()->color.a = 0;  // catches drags between cards
    carousel = view->gameObject()->AddComponent<CarouselScroller>();
    container = MakeRect(u"cards", view->gameObject(), {0, 0}, {1200, 500});
    carousel->content.Reset(container);
    // 400 of width and 40 of gap put the cards 440 apart, the spacing that the expected positions
    // below are multiples of.
    for (int i = 0; i < 8; ++i) {
      auto* card = MakeRect(std::u16string(1, char16_t(u'0' + i)), container->gameObject(),
                            {float(i) * 440, 0}, {400, 400});
      card->gameObject()->AddComponent<Image>();
      card->gameObject()->AddComponent<CanvasGroup>();
      cards.push_back(card);
    }
    carousel->onSelectionChanged.AddListener([this](int i) { changes.push_back(i); });
  }
  // A drag on the screen's middle row by `dx` pixels over `steps` frames, then the release.
  void Drag(float fromX, float dx, int steps = 6) {
    // (1104, 621) is the middle of the screen. Each event gets a frame of its own, so that the
    // press, every move and the release are handled one after another.
    Input::Inject(InputEvent::Down({1104 + fromX, 621}));
    engine.Step(1.0 / 60);
    for (int i = 1; i <= steps; ++i) {
      Input::Inject(InputEvent::Move({1104 + fromX + dx * i / steps, 621}));
      engine.Step(1.0 / 60);
    }
    Input::Inject(InputEvent::Up({1104 + fromX + dx, 621}));
    engine.Step(1.0 / 60);
  }
  // The card's offset from the container's middle: 0 for the selected card once the row is at
  // rest.
  float X(int card) const { return cards[card]->AnchoredPosition().x; }

  GameObject* canvas = nullptr;
  CarouselScroller* carousel = nullptr;
  RectTransform* container = nullptr;
  // Plain pointers that do not keep the cards alive. They dangle once the canvas is destroyed, so
  // the list must be emptied before SetUp fills it again.
  std::vector<RectTransform*> cards;
  std::vector<int> changes;
};

TEST_F(CarouselScrollerTest, StartsAtTheStartElementAndLaysTheRowAroundIt) {
  // Set before the first frame, which is when the carousel picks up its start and lays out the
  // row.
  carousel->startElement.Reset(cards[6]);
  engine.Step(1.0 / 60);
  EXPECT_EQ(carousel->ElementCount(), 8);
  EXPECT_EQ(carousel->SelectedIndex(), 6);
  EXPECT_EQ(carousel->SelectedElement(), cards[6]);
  EXPECT_TRUE(changes.empty()) << "the start is not a change";
  // Each offset is the card's distance from the selected one, wrapped into -4 to 3, times 440.
  // Card 0 is 0 - 6 + 8 = 2 steps away, card 2 is 2 - 6 = -4.
  EXPECT_FLOAT_EQ(X(6), 0);
  EXPECT_FLOAT_EQ(X(7), 440);
  EXPECT_FLOAT_EQ(X(0), 880) << "looping: card 0 comes after card 7";
  EXPECT_FLOAT_EQ(X(5), -440);
  EXPECT_FLOAT_EQ(X(2), -1760) << "eight cards: four on the left, three on the right";
}

TEST_F(CarouselScrollerTest, NextFromTheLastCardLoopsToTheFirstWithOneChange) {
  carousel->startElement.Reset(cards[7]);
  engine.Step(1.0 / 60);
  carousel->Next();
  EXPECT_TRUE(carousel->Scrolling());
  engine.StepFrames(30);
  EXPECT_FALSE(carousel->Scrolling());
  EXPECT_EQ(carousel->SelectedIndex(), 0);
  EXPECT_FLOAT_EQ(carousel->Position(), 0) << "wrapped";
  EXPECT_FLOAT_EQ(X(0), 0);
  EXPECT_FLOAT_EQ(X(7), -440) << "came in from the right: card 7 is now on the left";
  EXPECT_EQ(changes, (std::vector<int>{0}));
  carousel->Previous();
  // Called while the first scroll is still under way, so it has to count from that scroll's
  // target: 0, then 7, then 6, with both reported.
  carousel->Previous();  // taps add up
  engine.StepFrames(30);
  EXPECT_EQ(carousel->SelectedIndex(), 6);
  EXPECT_EQ(changes, (std::vector<int>{0, 7, 6}));
}

TEST_F(CarouselScrollerTest, AReleaseBetweenTwoCardsSnapsToTheNearer) {
  carousel->startElement.Reset(cards[2]);
  engine.Step(1.0 / 60);
  struct Row {
    const char* name;
    // Dragging left moves the row on, so the position becomes about 2 - dx / 440: -150 gives 2.34,
    // -290 gives 2.66, 600 gives 0.64 and 1000 gives -0.27. The snap then goes to the nearest
    // whole card.
    float dx;  // pixels: one card is 440
    int selected;
    std::vector<int> changes;
  };
  const Row rows[] = {
      {"a third of the way to 3 comes back to 2", -150, 2, {}},
      {"two thirds of the way to 3 goes on to 3", -290, 3, {3}},
      {"a drag back by one and a half cards lands on 1", 600, 1, {1}},
      {"a long drag back passes 1 and lands on 0", 1000, 0, {1, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    carousel->SetPosition(2);
    // Emptied after SetPosition, because the jump back to 2 may itself be reported and is no part
    // of the row.
    changes.clear();
    Drag(0, row.dx);
    engine.StepFrames(30);
    EXPECT_EQ(carousel->SelectedIndex(), row.selected);
    EXPECT_FLOAT_EQ(carousel->Position(), float(row.selected));
    EXPECT_FLOAT_EQ(X(row.selected), 0);
    EXPECT_EQ(changes, row.changes);
  }
}

TEST_F(CarouselScrollerTest, DragEventsAndADragForwardedFromAnotherSurface) {
  int began = 0, ended = 0;
  carousel->onDragBegan.AddListener([&] { ++began; });
  carousel->onDragEnded.AddListener([&] {
    ++ended;
    EXPECT_TRUE(carousel->Scrolling()) << "the snap has started when the end is reported";
  });
  engine.Step(1.0 / 60);
  Drag(0, -300);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, 1);
  engine.StepFrames(30);
  EXPECT_EQ(carousel->SelectedIndex(), 1);

  // A surface outside the carousel's tree passes its drag on.
  struct Forwarder : Component, BeginDragHandler, DragHandler, EndDragHandler {
    // A Ref turns empty when its target is destroyed, so each handler looks it up anew and does
    // nothing without a target.
    Ref<CarouselScroller> target;
    void OnBeginDrag(PointerEventData& e) override {
      if (auto* t = target.Get()) t->OnBeginDrag(e);
    }
    void OnDrag(PointerEventData& e) override {
      if (auto* t = target.Get()) t->OnDrag(e);
    }
    void OnEndDrag(PointerEventData& e) override {
      if (auto* t = target.Get()) t->OnEndDrag(e);
    }
  };
  auto* zone = MakeRect(u"zone", canvas, {0, -500}, {1200, 200});
  // The picture makes the zone a target for the pointer. Without one the drag would not reach the
  // Forwarder.
  zone->gameObject()->AddComponent<Image>();
  zone->gameObject()->AddComponent<Forwarder>()->target.Reset(carousel);
  Input::Inject(InputEvent::Down({1104, 621 - 500}));
  engine.Step(1.0 / 60);
  for (int i = 1; i <= 6; ++i) {
    // Six moves of 50 make 300 pixels, or 0.68 of a card, so the row goes from 1 to about 1.68 and
    // snaps to 2.
    Input::Inject(InputEvent::Move({1104.f - 50 * i, 621 - 500}));
    engine.Step(1.0 / 60);
  }
  Input::Inject(InputEvent::Up({1104 - 300, 621 - 500}));
  engine.StepFrames(30);
  EXPECT_EQ(began, 2);
  EXPECT_EQ(carousel->SelectedIndex(), 2);
}

TEST_F(CarouselScrollerTest, ScrollToTakesTheShorterWayAndCallsItsCompletionOnce) {
  engine.Step(1.0 / 60);
  int done = 0;
  carousel->ScrollTo(cards[6], 0.3f, [&] { ++done; });
  engine.Step(1.0 / 60);
  // Forwards would be 6 cards, backwards is 2, so the position drops below 0 and the selection
  // passes 7 on its way to 6.
  EXPECT_LT(carousel->Position(), 0) << "0 to 6 of 8 goes backwards over 7";
  engine.StepFrames(30);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(carousel->SelectedIndex(), 6);
  EXPECT_EQ(changes, (std::vector<int>{7, 6}));

  // Duration 0: there at once, completion inside the call.
  carousel->ScrollTo(cards[1], 0, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(carousel->SelectedIndex(), 1);

  // A drag or another scroll drops a pending completion.
  carousel->ScrollTo(cards[3], 0.3f, [&] { ADD_FAILURE() << "superseded"; });
  // Replaces the scroll to card 3 before it has run a frame. Its completion must be dropped, not
  // called early or late.
  carousel->ScrollTo(cards[4], 0.3f);
  engine.StepFrames(30);
  EXPECT_EQ(carousel->SelectedIndex(), 4);

  // An element it does not hold is refused.
  carousel->ScrollTo(carousel->GetComponent<RectTransform>(), 0);
  EXPECT_EQ(carousel->SelectedIndex(), 4);
}

TEST_F(CarouselScrollerTest, UnloopedStaysBetweenTheEnds) {
  carousel->loop = false;
  carousel->startElement.Reset(cards[0]);
  engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(X(7), 7 * 440) << "no wrap: card 7 at the far right";
  carousel->Previous();
  engine.StepFrames(30);
  EXPECT_EQ(carousel->SelectedIndex(), 0);
  Drag(0, 600);  // past the start
  // 600 pixels are 1.36 cards, and a third of that is 0.45. It stays under half a card, so the
  // selection remains 0 and no change is reported.
  EXPECT_GT(carousel->Position(), -0.5f) << "gives way at a third of the pace";
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(carousel->Position(), 0);
  // A jump of duration 0 reports only where it lands, so `changes` holds 7 and none of the cards
  // between.
  carousel->ScrollTo(cards[7], 0);
  carousel->Next();
  engine.StepFrames(30);
  EXPECT_EQ(carousel->SelectedIndex(), 7);
  EXPECT_EQ(changes, (std::vector<int>{7}));
}

TEST_F(CarouselScrollerTest, FadesAndShrinksWithDistance) {
  carousel->minAlpha = 0.2f;
  carousel->minScale = 0.5f;
  // Alpha and scale fall evenly up to 2 cards away and then stay at their minimum: one card away
  // gives 0.6 and 0.75, three cards away gives 0.2.
  carousel->fadeDistance = 2;
  auto* other = GameObject::Create(u"group elsewhere", canvas)->AddComponent<CanvasGroup>();
  // Entries go by card index. The empty one for card 0 and the missing ones from card 2 on fall
  // back to the card's own group, while card 1 uses `other` and its own group is left alone.
  carousel->elementGroups = {Ref<CanvasGroup>(), Ref<CanvasGroup>(other)};
  engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(cards[0]->GetComponent<CanvasGroup>()->alpha, 1);
  EXPECT_FLOAT_EQ(other->alpha, 0.6f) << "card 1's group is the listed one";
  EXPECT_FLOAT_EQ(cards[1]->GetComponent<CanvasGroup>()->alpha, 1);
  // Card 7 is only one card away because the row loops.
  EXPECT_FLOAT_EQ(cards[7]->GetComponent<CanvasGroup>()->alpha, 0.6f);
  EXPECT_FLOAT_EQ(cards[3]->GetComponent<CanvasGroup>()->alpha, 0.2f);
  EXPECT_FLOAT_EQ(cards[1]->gameObject()->LocalScale().x, 0.75f);
  // Someone else setting an alpha is corrected at the next frame.
  cards[3]->GetComponent<CanvasGroup>()->alpha = 1;
  engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(cards[3]->GetComponent<CanvasGroup>()->alpha, 0.2f);
}

TEST_F(CarouselScrollerTest, ElementsFollowTheContainersChildren) {
  engine.Step(1.0 / 60);
  // An inactive card leaves the count and the ones after it move up, so card 3 gets index 2.
  cards[2]->gameObject()->SetActive(false);
  engine.Step(1.0 / 60);
  EXPECT_EQ(carousel->ElementCount(), 7);
  EXPECT_EQ(carousel->IndexOf(cards[3]), 2);
  DestroyImmediate(cards[7]->gameObject());
  engine.Step(1.0 / 60);
  EXPECT_EQ(carousel->ElementCount(), 6);
  // From index 0 this loops to index 5. With cards 2 and 7 gone, that is cards[6].
  carousel->Previous();
  engine.StepFrames(30);
  EXPECT_EQ(carousel->SelectedElement(), cards[6]) << "the last of six";
}

TEST_F(CarouselScrollerTest, AListenerMayDestroyTheCarousel) {
  engine.Step(1.0 / 60);
  Ref<CarouselScroller> ref(carousel);
  // Added after the fixture's own listener. Destroy waits for the end of the frame, so the
  // carousel is still whole while it finishes its report.
  carousel->onSelectionChanged.AddListener([this](int) { Destroy(carousel->gameObject()); });
  carousel->ScrollTo(cards[1], 0.2f);
  engine.StepFrames(20);
  EXPECT_FALSE(ref) << "gone at the end of the frame it was destroyed in";
  EXPECT_EQ(changes, (std::vector<int>{1}));
}

// The change listener destroys the carousel (or its parent) at once or at the frame's end, from
// each place a change is reported: the end of an eased scroll (LateUpdate), a scroll of duration
// 0 (inside the call) and a drag's snap. The carousel is gone, its completion never runs and the
// frame goes on.
TEST_F(CarouselScrollerTest, AListenerMayDestroyTheCarouselFromEveryReport) {
  enum class From { EasedScroll, InstantScroll, Drag };
  struct Row {
    const char* name;
    From from;
    bool immediate;
    // Destroys the whole canvas instead of the carousel alone, so the carousel goes as part of its
    // parent.
    bool parent;
  };
  const Row rows[] = {
      {"eased scroll, Destroy", From::EasedScroll, false, false},
      {"eased scroll, DestroyImmediate", From::EasedScroll, true, false},
      {"eased scroll, DestroyImmediate of the canvas", From::EasedScroll, true, true},
      {"instant scroll, Destroy", From::InstantScroll, false, false},
      {"instant scroll, DestroyImmediate", From::InstantScroll, true, false},
      {"drag, DestroyImmediate", From::Drag, true, false},
      {"drag, DestroyImmediate of the canvas", From::Drag, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The first row uses what the fixture has already set up. Later rows rebuild it, and the lists
    // are emptied first because SetUp only appends: otherwise cards[1] would still point to a card
    // of the destroyed canvas.
    if (&row != rows) {  // a fresh carousel, the last row's canvas gone
      TearDown();
      changes.clear();
      cards.clear();
      SetUp();
    }
    // Tells at the end of the row whether the canvas went with the carousel, which the plain
    // pointer could not.
    Ref<GameObject> canvasRef(canvas);
    engine.Step(1.0 / 60);
    Ref<CarouselScroller> ref(carousel);
    // A Ref, so a further report would find it empty instead of pointing to a destroyed object.
    Ref<GameObject> target(row.parent ? canvas : carousel->gameObject());
    int heard = 0;
    carousel->onSelectionChanged.AddListener([&](int) {
      ++heard;
      if (row.immediate)
        DestroyImmediate(target.Get());
      else
        Destroy(target.Get());
    });
    bool completed = false;
    if (row.from == From::Drag)
      Drag(0, -300);
    else
      carousel->ScrollTo(cards[1], row.from == From::EasedScroll ? 0.2f : 0,
                         [&] { completed = true; });
    engine.StepFrames(20);
    EXPECT_FALSE(ref);
    // Going from card 0 to card 1 is a single change, and nothing may be reported after the
    // destruction.
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(completed) << "destroying drops the completion";
    // A press and release where the carousel was: input handling must not still hold on to the
    // destroyed objects.
    Input::Inject(InputEvent::Down({1104, 621}));
    Input::Inject(InputEvent::Up({1104, 621}));
    engine.StepFrames(2);
    // Rows that destroy only the carousel leave the canvas behind, and it is removed here before
    // the next row builds its own.
    if (canvasRef) DestroyImmediate(canvasRef.Get());
  }
}

}  // namespace
