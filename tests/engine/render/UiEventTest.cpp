/*
 * Checks the ways a UiEvent reaches its listeners: callbacks added in code, connections that end
 * with their owner, and calls bound in a scene file. The scene test parses JSON into a prototype,
 * instantiates it and presses the widgets, and Screen records the calls that arrive. The remaining
 * tests collect values in a local list, so a missing, repeated or misplaced call shows as a
 * difference in that list. Several of them destroy, move or replace one side of a connection while
 * the other lives on.
 */
#include "engine/render/ui/UiEvent.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "engine/core/Prototype.h"
#include "engine/core/WeakBind.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Toggle.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// A screen with methods that scene files bind.
class Screen : public Component {
 public:
  std::vector<std::string> calls;
  void OnBack() { calls.push_back("back"); }
  void OnTab(std::u16string name) { calls.push_back("tab " + ToUtf8(name)); }
  void OnToggle(bool on) { calls.push_back(on ? "on" : "off"); }
  // A null button is recorded as none, so a reference that failed to resolve shows in the list
  // instead of crashing the test.
  void OnCard(Button* b) {
    calls.push_back("card " + (b ? ToUtf8(b->gameObject()->Name()) : "none"));
  }
};

class UiEventTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // The type and method names are the strings that the JSON below uses, so they must match it
    // exactly. They are registered before any prototype is parsed.
    ComponentType::Register<Screen>("UiEventTestScreen");
    Methods::Register<Screen>("OnBack", &Screen::OnBack);
    Methods::Register<Screen>("OnTab", &Screen::OnTab);
    Methods::Register<Screen>("OnToggle", &Screen::OnToggle);
    Methods::Register<Screen>("OnCard", &Screen::OnCard);
  }
};

TEST_F(UiEventTest, ListenersRunInOrderAndCanBeRemoved) {
  UiEvent<int> ev;
  std::vector<int> seen;
  int a = ev.AddListener([&](int v) { seen.push_back(v); });
  ev.AddListener([&](int v) {
    seen.push_back(v * 10);
    ev.RemoveListener(a);  // takes effect from the next run
  });
  ev.Invoke(1);
  ev.Invoke(2);
  // The first run gives 1 and 10; by the second the first listener is gone, leaving 20.
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
  EXPECT_EQ(ev.PersistentCount(), 0);
  // The original still holds its second listener here, so a count of 0 shows that copying drops
  // listeners added in code.
  UiEvent<int> copy = ev;
  EXPECT_EQ(copy.ListenerCount(), 0) << "a copy keeps only the file's calls";
}

TEST_F(UiEventTest, SceneFilesBindWidgetsToMethods) {
  // A ref gives the id of an object or a component in the same file. OnCard targets the page
  // object (1), not the Screen on it (2), so the method has to be found through the object's
  // components. A fixed argument comes from the file, while dynamic passes on the value the event
  // was invoked with.
  nlohmann::json j = nlohmann::json::parse(R"({"name": "page", "id": 1, "components": [
      {"type": "UiEventTestScreen", "id": 2}],
    "children": [
      {"name": "back", "id": 3, "components": [{"type": "Button", "onClick": [
          {"target": {"ref": 2}, "method": "OnBack"},
          {"target": {"ref": 5}, "method": "SetActive", "argument": false},
          {"target": {"ref": 2}, "method": "NoSuchMethod"}]}]},
      {"name": "card", "id": 4, "components": [{"type": "Button", "id": 6, "onClick": [
          {"target": {"ref": 1}, "method": "OnCard", "argument": {"ref": 6}},
          {"target": {"ref": 2}, "method": "OnTab", "argument": "成语列表"}]}]},
      {"name": "toggle", "id": 5, "components": [{"type": "Toggle", "onValueChanged": [
          {"target": {"ref": 2}, "method": "OnToggle", "dynamic": true}]}]}]})");
  std::string error;
  auto proto = Prototype::Parse(j, "test", error);
  ASSERT_TRUE(proto) << error;
  GameObject* page = Instantiate(proto->Root());
  auto* screen = page->GetComponent<Screen>();
  auto* back = page->Find(u"back")->GetComponent<Button>();
  auto* card = page->Find(u"card")->GetComponent<Button>();
  auto* toggle = page->Find(u"toggle")->GetComponent<Toggle>();
  // The binding to NoSuchMethod counts too; pressing the button later must simply pass over it.
  EXPECT_EQ(back->onClick.PersistentCount(), 3);
  // The toggle goes first because pressing back deactivates its object. The calls then come in
  // press order, and the card's two in file order.
  toggle->SetIsOn(true);
  card->Press();
  back->Press();
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"on", "card card", "tab 成语列表", "back"}));
  EXPECT_FALSE(page->Find(u"toggle")->ActiveSelf()) << "built-in SetActive(false)";
  // The copy's calls point into the copy.
  GameObject* other = Instantiate(proto->Root());
  other->Find(u"back")->GetComponent<Button>()->Press();
  EXPECT_EQ(other->GetComponent<Screen>()->calls, (std::vector<std::string>{"back"}));
  // Still the four calls from before: the copy's press did not reach the first page's screen.
  EXPECT_EQ(screen->calls.size(), 4u);
}

TEST_F(UiEventTest, AConnectionListensUntilItGoes) {
  UiEvent<int> ev;
  std::vector<int> seen;
  {
    Connection scoped = ev.Connect([&](int v) { seen.push_back(v); });
    ev.Invoke(1);
  }
  ev.Invoke(2);  // destroyed: no longer heard
  Connection first = ev.Connect([&](int v) { seen.push_back(10 * v); });
  Connection moved = std::move(first);  // the move carries the registration
  EXPECT_FALSE(first.Connected());
  ev.Invoke(3);
  moved.Disconnect();
  ev.Invoke(4);
  // Assigning over a live connection must end its registration, otherwise 5 would also add 500 to
  // the list.
  Connection slot = ev.Connect([&](int v) { seen.push_back(100 * v); });
  slot = ev.Connect([&](int v) { seen.push_back(1000 * v); });  // replacing ends the first
  ev.Invoke(5);
  EXPECT_EQ(seen, (std::vector<int>{1, 30, 5000}));
  // Only slot is still registered; scoped, moved and the replaced connection have all left the
  // event.
  EXPECT_EQ(ev.ListenerCount(), 1);
}

TEST_F(UiEventTest, AConnectionFollowsAMovedEventAndOutlivesItsEvent) {
  std::vector<int> seen;
  // Held by pointer so that the event can be destroyed before the connection that refers to it.
  auto ev = std::make_unique<UiEvent<int>>();
  Connection c = ev->Connect([&](int v) { seen.push_back(v); });
  // The listener now lives in the new event, and c must find it there: after Disconnect, the
  // second Invoke adds nothing.
  UiEvent<int> moved = std::move(*ev);
  moved.Invoke(1);
  c.Disconnect();
  moved.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  // The moved-from event accepts listeners again, which gives c a registration in the event about
  // to be destroyed.
  c = ev->Connect([&](int v) { seen.push_back(v); });
  ev.reset();  // the event goes first: the connection has nothing left to remove (ASan checks)
  c.Disconnect();
  UiEvent<int> copy = moved;
  EXPECT_EQ(copy.ListenerCount(), 0) << "a copy keeps only the file's calls";
}

// A screen listening to a button by a connection and a weak bind, destroyed by an earlier
// listener of the same press: its own listener is not called, then or later.
class PressCounter : public Component {
 public:
  // Owned by the component, so destroying the component also ends the registration.
  Connection listening;
};

TEST_F(UiEventTest, AnOwnerDestroyedMidEventGetsNoCall) {
  GameObject* page = GameObject::Create(u"page");
  auto* button = GameObject::Create(u"button", page)->AddComponent<Button>();
  GameObject* holder = GameObject::Create(u"holder", page);
  auto* counter = holder->AddComponent<PressCounter>();
  // Added before the connection, so it runs first in the press. The holder is a sibling of the
  // button, so the button survives the destruction while its event is still running.
  button->onClick.AddListener([holder] { DestroyImmediate(holder); });
  int heard = 0;
  counter->listening = button->onClick.Connect(WeakBind(counter, [&](PressCounter&) { ++heard; }));
  // Turns false once the component is destroyed, which the raw counter pointer could not show.
  Ref<PressCounter> ref(counter);
  button->Press();
  EXPECT_FALSE(ref) << "the first listener destroyed the holder";
  EXPECT_EQ(heard, 0);
  button->Press();  // nothing reaches the freed holder (ASan checks)
  EXPECT_EQ(heard, 0);
}

}  // namespace
