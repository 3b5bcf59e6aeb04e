/*
 * Injects pointer events, steps the engine and checks which objects were told about them and in
 * what order. Recorder components report into one shared list as label and event name, and Only()
 * picks the entries containing a given text, so "Drag" also matches BeginDrag and EndDrag while
 * ".Drag" does not. The fixture's screen makes one canvas unit one pixel, which lets tests give
 * positions from the centre and leave the conversion to At(). Gestures take one frame per event,
 * except taps, which press and release within a single frame.
 */
#include "engine/render/input/EventSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/ScrollRect.h"
#include "tests/engine/render/Recorder.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using rendertest::Events;
using rendertest::Only;
using rendertest::Recorder;

namespace {

class EventSystemTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    DisplayOptions o;
    // Hit testing needs the screen size but no pixels, so nothing is rasterized.
    o.mode = DisplayMode::Null;
    o.width = 2208;
    o.height = 1242;
    Display::Install(engine, o);
    // The list outlives a single test, so entries of the test before must go.
    Events().clear();
    canvas = MakeCanvas();
  }
  // An image with a recorder; positions are canvas units from the centre, which on this
  // reference-sized screen are pixels from (1104, 621).
  Recorder* Element(const char* label, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* rt = MakeRect(engine::ToUtf16(label), parent, pos, size);
    rt->gameObject()->AddComponent<Image>();
    auto* r = rt->gameObject()->AddComponent<Recorder>();
    r->label = label;
    return r;
  }
  // Adds half of 2208 x 1242: the canvas point (100, 0) becomes the pixel (1204, 621).
  static Vec2 At(Vec2 canvasPos) { return {1104 + canvasPos.x, 621 + canvasPos.y}; }
  void Tap(Vec2 canvasPos) {
    Input::InjectTap(At(canvasPos));
    engine.Step(1.0 / 60);
  }
  // The step belongs to the helper: each event is handled in its own frame, so a chain of calls
  // plays like a gesture over time.
  void Down(Vec2 p) { Input::Inject(InputEvent::Down(At(p))), engine.Step(1.0 / 60); }
  void Move(Vec2 p) { Input::Inject(InputEvent::Move(At(p))), engine.Step(1.0 / 60); }
  void Up(Vec2 p) { Input::Inject(InputEvent::Up(At(p))), engine.Step(1.0 / 60); }
  GameObject* canvas = nullptr;
};

TEST_F(EventSystemTest, TopmostTakesThePressAndBlockingGroupsLetItThrough) {
  // Created first and therefore beneath front. The tapped point (100, 0) lies inside both.
  Element("back", canvas, {0, 0}, {600, 600});
  Recorder* front = Element("front", canvas, {100, 0}, {200, 200});
  Tap({100, 0});
  EXPECT_EQ(Only(".Down"), (std::vector<std::string>{"front.Down"}));
  EXPECT_EQ(Only(".Click"), (std::vector<std::string>{"front.Click"}));

  struct Row {
    const char* name;
    std::function<void()> change;
    const char* want;
  };
  auto* group = front->gameObject()->AddComponent<CanvasGroup>();
  // The rows build on one another, since nothing is restored between them. Each of the later ones
  // first puts back what the row before switched off, so only one cause at a time lets the press
  // through.
  const Row rows[] = {
      {"group blocking raycasts", [&] { group->blocksRaycasts = true; }, "front.Down"},
      {"group not blocking raycasts", [&] { group->blocksRaycasts = false; }, "back.Down"},
      {"front image not a raycast target",
       [&] {
         group->blocksRaycasts = true;
         front->GetComponent<Image>()->raycastTarget = false;
       },
       "back.Down"},
      {"front inactive",
       [&] {
         front->GetComponent<Image>()->raycastTarget = true;
         front->gameObject()->SetActive(false);
       },
       "back.Down"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.change();
    Events().clear();
    Tap({100, 0});
    EXPECT_EQ(Only(".Down"), (std::vector<std::string>{row.want}));
  }
}

TEST_F(EventSystemTest, HigherCanvasWinsAndHandlersBubbleUp) {
  Recorder* low = Element("low", canvas, {0, 0}, {400, 400});
  GameObject* popupCanvas = MakeCanvas(u"popup");
  popupCanvas->GetComponent<Canvas>()->sortingOrder = 5;
  // A plain image (no handler) inside a handler: the press bubbles up to the parent.
  Recorder* holder = Element("holder", popupCanvas, {0, 0}, {300, 300});
  auto* inner = MakeRect(u"inner", holder->gameObject(), {0, 0}, {100, 100});
  inner->gameObject()->AddComponent<Image>();
  std::vector<RaycastResult> hits;
  // Hits come topmost first: the child before its parent, and both before the lower canvas. The
  // list names images whether or not they handle events, so inner leads it although the press ends
  // up with its parent.
  EventSystem::Shared().RaycastAll(At({0, 0}), hits);
  ASSERT_GE(hits.size(), 3u);
  EXPECT_EQ(hits[0].object.Get(), inner->gameObject());
  EXPECT_EQ(hits[1].object.Get(), holder->gameObject());
  EXPECT_EQ(hits[2].object.Get(), low->gameObject());
  Tap({0, 0});
  EXPECT_EQ(Only(".Down"), (std::vector<std::string>{"holder.Down"}));
  EXPECT_TRUE(EventSystem::Shared().IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, ThePressOwnerKeepsTheDragAfterLeavingIt) {
  Element("owner", canvas, {-300, 0}, {200, 200});
  Element("other", canvas, {300, 0}, {200, 200});
  Down({-300, 0});
  // Fifty pixels are enough to start the drag, and the same move already delivers the first Drag.
  // Three moves therefore give three Drag entries after one BeginDrag.
  Move({-250, 0});
  Move({0, 0});
  Move({300, 0});  // over the other element now
  Up({300, 0});
  EXPECT_EQ(Only("Drag"), (std::vector<std::string>{"owner.BeginDrag", "owner.Drag", "owner.Drag",
                                                    "owner.Drag", "owner.EndDrag"}));
  // The release is split: Drop goes to the element under the pointer, Up and EndDrag to the one
  // that took the press.
  EXPECT_EQ(Only(".Drop"), (std::vector<std::string>{"other.Drop"}));
  EXPECT_EQ(Only(".Up"), (std::vector<std::string>{"owner.Up"}));
  EXPECT_TRUE(Only(".Click").empty()) << "released elsewhere: no click";
  EXPECT_TRUE(Only("other.Down").empty());
}

TEST_F(EventSystemTest, SmallMovesBelowTheThresholdAreNoDrag) {
  Element("owner", canvas, {0, 0}, {200, 200});
  Down({0, 0});
  // Five pixels stay below the drag threshold, so the release still counts as a click.
  Move({5, 0});
  Up({5, 0});
  EXPECT_TRUE(Only("Drag").empty());
  EXPECT_EQ(Only(".Click"), (std::vector<std::string>{"owner.Click"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenReleasedOverIt) {
  auto* rt = MakeRect(u"button", canvas, {0, 0}, {200, 100});
  rt->gameObject()->AddComponent<Image>();
  auto* button = rt->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  struct Row {
    const char* name;
    std::vector<Vec2> path;  // press at the first point, release at the last
    int want;
  };
  // The button reaches from -100 to 100 across, so x = 400 is outside and x = 10 inside. Leaving
  // it does not lose the press by itself; what matters is where the press began and where it is
  // released.
  const Row rows[] = {
      {"tap", {{0, 0}}, 1},
      {"released outside", {{0, 0}, {400, 0}}, 0},
      {"out and back in", {{0, 0}, {400, 0}, {10, 0}}, 1},
      {"pressed outside, released inside", {{400, 0}, {0, 0}}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    clicks = 0;
    // A path of one point skips the moves: front and back are then the same point, pressed and
    // released on the spot.
    Down(row.path.front());
    for (size_t i = 1; i < row.path.size(); ++i) Move(row.path[i]);
    Up(row.path.back());
    EXPECT_EQ(clicks, row.want);
  }
  button->interactable = false;
  clicks = 0;
  Tap({0, 0});
  EXPECT_EQ(clicks, 0) << "not interactable";
  // Switched back on so that the group on the canvas is the only thing left to stop the next tap.
  button->interactable = true;
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 0) << "a group above forbids interaction";
}

TEST_F(EventSystemTest, ADragOfTheScrollViewCancelsTheButtonsClick) {
  auto* view = MakeRect(u"view", canvas, {0, 0}, {600, 400});
  view->gameObject()->AddComponent<Image>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  // The content is 600 wider than the view, which leaves 300 of travel to each side; the last
  // check uses that as the limit of the glide.
  auto* content = MakeRect(u"content", view->gameObject(), {0, 0}, {1200, 400});
  scroll->content.Reset(content);
  scroll->vertical = false;
  auto* b = MakeRect(u"button", content->gameObject(), {0, 0}, {200, 100});
  b->gameObject()->AddComponent<Image>();
  int clicks = 0;
  b->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Down({0, 0});
  Move({-50, 0});
  // The button moves along with the content and is still under the pointer at the release, so the
  // click is lost to the drag and not to leaving the button.
  Move({-150, 0});
  Up({-150, 0});
  EXPECT_EQ(clicks, 0);
  // It followed the finger, then glided on a little.
  EXPECT_LE(content->AnchoredPosition().x, -149);
  EXPECT_GT(content->AnchoredPosition().x, -300);
}

TEST_F(EventSystemTest, WorldPiecesGetMouseMessagesUnderACatcher) {
  auto* camObj = GameObject::Create(u"Main Camera");
  camObj->SetTag(u"MainCamera");
  camObj->SetPosition({0, 0, -10});
  // Half the screen height, 621 pixels, shows 6.21 units. The piece at x = 2 is thus 200 pixels
  // right of the centre.
  camObj->AddComponent<Camera>()->orthographicSize = 6.21f;  // 100 pixels per unit
  auto* piece = GameObject::Create(u"piece");
  piece->SetPosition({2, 0, 0});
  piece->AddComponent<HitShape2D>();
  piece->AddComponent<Recorder>()->label = "piece";
  // A full-screen catcher that takes the pointer events of the UI.
  auto* catcher = MakeRect(u"大触控板", canvas, {0, 0}, {0, 0});
  // Anchors in opposite corners with a size of zero stretch the catcher over the whole canvas.
  catcher->SetAnchorMin({0, 0});
  catcher->SetAnchorMax({1, 1});
  // Fully transparent, yet it still takes the pointer events.
  catcher->gameObject()->AddComponent<Image>()->color.a = 0;
  catcher->gameObject()->AddComponent<Recorder>()->label = "catcher";
  Down({200, 0});  // world x 2
  Move({260, 0});
  Move({400, 0});
  Up({400, 0});
  // One press reaches both: the catcher through the UI events and the piece beneath it through its
  // mouse messages.
  EXPECT_EQ(Only("Down"), (std::vector<std::string>{"catcher.Down", "piece.MouseDown"}));
  EXPECT_EQ(Only(".Drag").size(), 2u);
  EXPECT_EQ(Only(".Drag")[0], "catcher.Drag");
  EXPECT_EQ(Only("MouseUp"), (std::vector<std::string>{"piece.MouseUp"}))
      << "released off the piece: no MouseUpAsButton";
  Events().clear();
  Tap({200, 0});
  EXPECT_EQ(Only("MouseUpAsButton"), (std::vector<std::string>{"piece.MouseUpAsButton"}));
}

TEST_F(EventSystemTest, HandlerThatDestroysThingsDoesNotBreakTheFrame) {
  auto* rt = MakeRect(u"button", canvas, {0, 0}, {200, 100});
  rt->gameObject()->AddComponent<Image>();
  auto* button = rt->gameObject()->AddComponent<Button>();
  // Turns null once the object is destroyed, which the last line relies on; the listener can also
  // run a second time without holding a dangling pointer.
  Ref<GameObject> ref(rt->gameObject());
  button->onClick.AddListener([&] { DestroyImmediate(ref.Get()); });
  // Runs in the same click, after the button has been destroyed. The exception must be caught
  // inside the step, or the check below fails.
  button->onClick.AddListener([] { throw std::runtime_error("listener fails"); });
  Input::InjectTap(At({0, 0}));
  // Queued into the same frame as the first tap, so it arrives when the button is already gone.
  Input::InjectTap(At({0, 0}));
  EXPECT_NO_THROW(engine.Step(1.0 / 60));
  EXPECT_FALSE(ref);
}

}  // namespace
