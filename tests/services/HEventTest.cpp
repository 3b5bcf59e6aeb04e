/*
 * Exercises the event bus: named events, listeners of one argument kind per name, and the ways a
 * registration can end. Listeners write a line to one shared list when they run, so comparing that
 * list checks both who was called and in which order. Engine components register by object and
 * method, plain objects also keep a token, and callables are held by a connection. Several tests
 * change the registrations from inside a running trigger, where the bus has to keep its place in
 * the list.
 */
#include "services/HEvent.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

// One list for components, free functions and lambdas alike. It outlives a single test, which is
// why SetUp clears it.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// A listening component, as the screens have them.
class Road : public engine::Component {
 public:
  std::string tag = "road";
  void OnLanded() { Heard().push_back(tag + " landed"); }
  void OnNextWord(const std::u16string& word) {
    Heard().push_back(tag + " " + engine::ToUtf8(word));
  }
  // Takes a view where OnNextWord takes a string, to show that both count as the same text kind.
  void OnNextWordView(std::u16string_view word) {
    Heard().push_back(tag + " view " + engine::ToUtf8(word));
  }
  // Meant to run inside a trigger of E, taking away a listener whose turn may still be to come.
  void RemoveOther() {
    Heard().push_back(tag + " removes");
    HEvent::Me().Remove(u"E", other, &Road::OnLanded);
  }
  void RemoveSelf() {
    Heard().push_back(tag + " leaves");
    HEvent::Me().Remove(u"E", this, &Road::RemoveSelf);
  }
  void AddOther() {
    Heard().push_back(tag + " adds");
    HEvent::Me().Add(u"E", other, &Road::OnLanded);
  }
  // Adds itself again without removing the running registration, so a plain trigger would leave
  // two of them.
  void ReAddSelf() {
    Heard().push_back(tag + " again");
    HEvent::Me().Add(u"E", this, &Road::ReAddSelf);
  }
  void Throw() {
    Heard().push_back(tag + " throws");
    throw std::runtime_error("listener broke");
  }
  // Not owned. SetUp points a and b at each other, so each can act on the other's registrations.
  Road* other = nullptr;
};

void FreeListener() {
  Heard().push_back("free");
}
void FreeCount(int n) {
  Heard().push_back("count " + std::to_string(n));
}

// Gives each test two listening components on separate objects, so one can be destroyed without
// the other.
class HEventTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    Heard().clear();
    a = engine::GameObject::Create(u"甲")->AddComponent<Road>();
    a->tag = "a";
    b = engine::GameObject::Create(u"乙")->AddComponent<Road>();
    b->tag = "b";
    a->other = b;
    b->other = a;
  }
  using Lines = std::vector<std::string>;
  // Looks the bus up on each call instead of keeping a pointer, which matters where a test
  // destroys the bus and goes on.
  HEvent& Bus() { return HEvent::Me(); }
  Road* a = nullptr;
  Road* b = nullptr;
};

TEST_F(HEventTest, TheBusLivesOnTheStateObjectAndIsFoundAgain) {
  HEvent& bus = Bus();
  EXPECT_EQ(bus.gameObject(), Dashboard().gameObject());
  EXPECT_EQ(&Bus(), &bus);
  bus.Add(u"E", a, &Road::OnLanded);
  ASSERT_TRUE(engine.Scenes().LoadScene(u"门厅"));
  Step();
  EXPECT_EQ(&Bus(), &bus) << "registrations survive scene changes";
  EXPECT_TRUE(Bus().Has(u"E"));
}

TEST_F(HEventTest, ABusAlreadyInTheSceneIsTakenFirst) {
  // Made before the first lookup, so the lookup has to find this component rather than create one.
  auto* own = engine::GameObject::Create(u"总线")->AddComponent<HEvent>();
  EXPECT_EQ(&Bus(), own);
  EXPECT_TRUE(Facade().IsDashboardDone()) << "finding it creates no state object";
}

TEST_F(HEventTest, ListenersRunInTheOrderAdded) {
  Bus().Add(u"E", a, &Road::OnLanded);
  Bus().Add(u"E", &FreeListener);
  Bus().Add(u"E", b, &Road::OnLanded);
  Bus().Trigger(u"E");
  // A name without listeners is accepted and does nothing.
  Bus().Trigger(u"nobody listens");
  EXPECT_EQ(Heard(), (Lines{"a landed", "free", "b landed"}));
  EXPECT_EQ(Bus().ListenerCount(u"E"), 3u) << "kept without remove-after-trigger";
}

TEST_F(HEventTest, RemovingTakesTheLastRegistrationAndForgetsAnEmptyName) {
  Bus().Remove(u"E", a, &Road::OnLanded);  // no such name
  Bus().Add(u"E", a, &Road::OnLanded);
  Bus().Add(u"E", b, &Road::OnLanded);
  // The same object and method may be registered twice; the list is now a, b, a.
  Bus().Add(u"E", a, &Road::OnLanded);
  Bus().Remove(u"E", b, &Road::OnNextWordView);  // never added: a text listener of another kind
  Bus().Remove(u"E", &FreeListener);             // never added
  EXPECT_EQ(Bus().ListenerCount(u"E"), 3u);
  // Takes the second a and leaves a, b. Had the first one gone, the trigger would report b before
  // a.
  Bus().Remove(u"E", a, &Road::OnLanded);
  Bus().Trigger(u"E");
  EXPECT_EQ(Heard(), (Lines{"a landed", "b landed"})) << "the last registration went";
  Bus().Remove(u"E", a, &Road::OnLanded);
  Bus().Remove(u"E", b, &Road::OnLanded);
  // Once its last listener is removed the name itself goes, so Has answers false rather than
  // reporting an empty list.
  EXPECT_FALSE(Bus().Has(u"E"));
}

TEST_F(HEventTest, RemoveAfterTriggerReachesEachListenerOnce) {
  Bus().Add(u"CharacterLanded", a, &Road::OnLanded);
  Bus().Add(u"CharacterLanded", b, &Road::OnLanded);
  // The flag removes the listeners once they have run, so the second trigger finds nobody.
  Bus().Trigger(u"CharacterLanded", true);
  Bus().Trigger(u"CharacterLanded", true);
  EXPECT_EQ(Heard(), (Lines{"a landed", "b landed"}));
  EXPECT_FALSE(Bus().Has(u"CharacterLanded"));
}

TEST_F(HEventTest, ArgumentsReachOnlyListenersOfTheirKind) {
  Bus().Add(u"FinishCurrentWord", a, &Road::OnNextWord);
  Bus().Add(u"FinishCurrentWord", b, &Road::OnNextWordView);  // any text form is one kind
  // The listeners already under the name fix its kind. It takes text here, so a handler without an
  // argument is turned away and the call's result converts to false.
  EXPECT_FALSE(Bus().Add(u"FinishCurrentWord", a, &Road::OnLanded)) << "another kind is refused";
  EXPECT_TRUE(Logged("[HEvent] refused a listener of another kind for FinishCurrentWord"));
  // A lone bool is the remove flag, not an argument. As the kinds do not match, nobody runs and
  // the flag removes nobody.
  Bus().Trigger(u"FinishCurrentWord", true);  // no argument: nothing, nothing removed
  Bus().Trigger(u"FinishCurrentWord", 7);     // an int: nothing
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(Bus().ListenerCount(u"FinishCurrentWord"), 2u);
  // The literal reaches both forms of text listener, in the order they were added.
  Bus().Trigger(u"FinishCurrentWord", u"地");
  EXPECT_EQ(Heard(), (Lines{"a 地", "b view 地"}));

  Bus().Add(u"计数", &FreeCount);
  Bus().Trigger(u"计数", u"三");  // a text for an int listener: nothing
  // Here the argument comes first and the remove flag second. The 3 is delivered and the listener
  // goes, so the 4 below finds nobody.
  Bus().Trigger(u"计数", 3, true);
  Bus().Trigger(u"计数", 4);
  EXPECT_EQ(Heard().back(), "count 3");
  EXPECT_FALSE(Bus().Has(u"计数"));
}

TEST_F(HEventTest, AListenerRemovedDuringATriggerDoesNotRun) {
  // Must be added before b: it has to run while b is still waiting for its turn.
  Bus().Add(u"E", a, &Road::RemoveOther);
  Bus().Add(u"E", b, &Road::OnLanded);
  Bus().Trigger(u"E");
  EXPECT_EQ(Heard(), (Lines{"a removes"}));
  EXPECT_EQ(Bus().ListenerCount(u"E"), 1u);
}

TEST_F(HEventTest, AListenerMayRemoveItselfAndAddOthers) {
  // The first trigger removes a's entry while the list is being walked, and b must still get its
  // turn.
  Bus().Add(u"E", a, &Road::RemoveSelf);
  Bus().Add(u"E", b, &Road::AddOther);
  Bus().Trigger(u"E");
  EXPECT_EQ(Heard(), (Lines{"a leaves", "b adds"})) << "one added during a trigger waits";
  Heard().clear();
  Bus().Trigger(u"E");
  // In the second round b comes first, then the landing handler that b added in the first. The
  // further copy b adds now waits again, so a lands only once.
  EXPECT_EQ(Heard(), (Lines{"b adds", "a landed"}));
}

TEST_F(HEventTest, AListenerReAddedDuringARemovingTriggerStays) {
  Bus().Add(u"E", a, &Road::ReAddSelf);
  Bus().Trigger(u"E", true);
  // The removing trigger takes away the registrations it started with. The one added while it ran
  // is new and stays, which leaves 1 instead of 0.
  EXPECT_EQ(Bus().ListenerCount(u"E"), 1u);
  Bus().Trigger(u"E", true);
  EXPECT_EQ(Heard(), (Lines{"a again", "a again"}));
}

TEST_F(HEventTest, AThrowingListenerStopsTheTriggerAndRemovesNothing) {
  Bus().Add(u"E", a, &Road::Throw);
  Bus().Add(u"E", b, &Road::OnLanded);
  // The exception passes through to the caller, b is not reached, and the remove flag has no
  // effect because the round did not finish.
  EXPECT_THROW(Bus().Trigger(u"E", true), std::runtime_error);
  EXPECT_EQ(Heard(), (Lines{"a throws"}));
  EXPECT_EQ(Bus().ListenerCount(u"E"), 2u);
}

TEST_F(HEventTest, AListenerWhoseObjectIsGoneIsDropped) {
  Bus().Add(u"E", a, &Road::OnLanded);
  Bus().Add(u"E", b, &Road::OnLanded);
  // The object goes without any Remove call; the next trigger skips its entry and takes it off the
  // list.
  engine::DestroyImmediate(a->gameObject());
  Bus().Trigger(u"E");
  EXPECT_EQ(Heard(), (Lines{"b landed"}));
  EXPECT_EQ(Bus().ListenerCount(u"E"), 1u);
}

// A listener that is no engine object: a screen's helper, say.
struct Helper {
  std::string tag;
  // Held by the listener itself, so the registration ends together with the object that its
  // handler needs.
  HEvent::Token token;
  void OnLanded() { Heard().push_back(tag + " landed"); }
  void OnWord(std::u16string_view w) { Heard().push_back(tag + " " + engine::ToUtf8(w)); }
};

TEST_F(HEventTest, APlainListenerIsRemovedWithItsToken) {
  auto helper = std::make_unique<Helper>();
  helper->tag = "helper";
  helper->token = Bus().Add(u"E", helper.get(), &Helper::OnLanded);
  EXPECT_TRUE(helper->token.IsActive());
  Bus().Add(u"E", a, &Road::OnLanded);
  // Has the same type and handler as the helper but is another object, so it must survive the
  // helper's removal. It is declared before its token, which is therefore destroyed first.
  Helper same{"same"};
  HEvent::Token other = Bus().Add(u"E", &same, &Helper::OnLanded);
  Bus().Trigger(u"E");
  EXPECT_EQ(Heard(), (Lines{"helper landed", "a landed", "same landed"}));
  helper.reset();  // the owner goes, its token with it
  Heard().clear();
  Bus().Trigger(u"E");
  EXPECT_EQ(Heard(), (Lines{"a landed", "same landed"})) << "exactly that listener went";
  EXPECT_EQ(Bus().ListenerCount(u"E"), 2u);

  // Moving hands the registration over: the source becomes inactive, and only the new token can
  // end it.
  HEvent::Token moved = std::move(other);
  EXPECT_FALSE(other.IsActive());
  EXPECT_TRUE(moved.IsActive());
  moved.Reset();
  EXPECT_EQ(Bus().ListenerCount(u"E"), 1u);
}

TEST_F(HEventTest, ATokenOfAnotherKindIsEmptyAndOutlivingTheBusIsHarmless) {
  Helper h{"h"};
  // Fixes E as an event without an argument, so the word handler below is refused and gets an
  // empty token.
  Bus().Add(u"E", a, &Road::OnLanded);
  HEvent::Token refused = Bus().Add(u"E", &h, &Helper::OnWord);
  EXPECT_FALSE(refused.IsActive());
  HEvent::Token kept = Bus().Add(u"E", &h, &Helper::OnLanded);
  // The token must notice that its bus is gone. The Bus() call further down then brings up a new
  // bus with no registrations.
  engine::DestroyImmediate(&Bus());
  EXPECT_FALSE(kept.IsActive());
  kept.Reset();  // the bus is gone: nothing to do, nothing touched
  Bus().Trigger(u"E");
  EXPECT_TRUE(Heard().empty()) << "a new bus knows none of the old listeners";
}

TEST_F(HEventTest, AListenerDroppedDuringATriggerIsNotCalled) {
  auto later = std::make_unique<Helper>();
  later->tag = "later";
  struct Dropper {
    // Points at the owning pointer rather than at the helper, so that Drop can destroy the helper
    // and its token in mid-trigger.
    std::unique_ptr<Helper>* victim;
    HEvent::Token token;
    void Drop() {
      Heard().push_back("drop");
      victim->reset();
    }
  } dropper{&later, {}};
  // Registered ahead of the helper, so the helper is destroyed before its turn. Calling it then
  // would use a dead object.
  dropper.token = Bus().Add(u"E", &dropper, &Dropper::Drop);
  later->token = Bus().Add(u"E", later.get(), &Helper::OnLanded);
  Bus().Trigger(u"E");
  EXPECT_EQ(Heard(), (Lines{"drop"})) << "its owner died mid-trigger: never called";
}

TEST_F(HEventTest, AConnectionRemovesExactlyItsListenerWhenItGoes) {
  // The optional lets the test end this connection at a chosen moment instead of at the end of the
  // scope.
  std::optional<engine::Connection> scoped =
      Bus().Connect(u"E", [] { Heard().push_back("scoped"); });
  engine::Connection kept = Bus().Connect(u"E", [] { Heard().push_back("kept"); });
  Bus().Add(u"E", &FreeListener);
  Bus().Trigger(u"E");
  scoped.reset();
  Bus().Remove(u"E", &FreeListener);  // removing by handler never takes a connected callable
  Bus().Trigger(u"E");
  // The first round gives scoped, kept, free. With the scoped connection and the free function
  // gone, the second gives kept alone.
  EXPECT_EQ(Heard(), (Lines{"scoped", "kept", "free", "kept"}));
  engine::Connection moved = std::move(kept);
  moved.Disconnect();
  EXPECT_FALSE(Bus().Has(u"E")) << "the name goes with its last listener";

  // The argument kind is named explicitly for a callable that takes one; without it, Connect
  // registers a listener with no argument.
  engine::Connection word = Bus().Connect<std::u16string>(
      u"Word", [](const std::u16string& w) { Heard().push_back(engine::ToUtf8(w)); });
  Bus().Trigger(u"Word", u"天");
  EXPECT_EQ(Heard().back(), "天");
}

TEST_F(HEventTest, AConnectionOfAnotherKindIsEmptyAndOutlivingTheBusIsHarmless) {
  Bus().Add(u"E", a, &Road::OnLanded);
  // E already holds a listener without an argument, so an int callable is refused and the
  // connection starts out unconnected.
  engine::Connection refused = Bus().Connect<int>(u"E", [](int) { Heard().push_back("int"); });
  EXPECT_FALSE(refused.Connected());
  engine::Connection kept = Bus().Connect(u"E", [] { Heard().push_back("kept"); });
  engine::DestroyImmediate(&Bus());
  kept.Disconnect();  // the bus is gone: nothing to do, nothing touched (ASan checks)
  Bus().Trigger(u"E");
  EXPECT_TRUE(Heard().empty());
}

}  // namespace
