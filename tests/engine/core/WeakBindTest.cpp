/*
 * Checks two ways of ending a callback's life. WeakBind ties a member function or lambda to an
 * object, and the resulting callable turns into a no-op once that object is destroyed. Connections
 * gathers single connections and runs their disconnect actions together, on request or in its
 * destructor.
 */
#include "engine/core/WeakBind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

class Counter : public Component {
 public:
  int calls = 0;
  std::string last;
  void Bump() { ++calls; }
  void Say(const std::string& text, int times) {
    calls += times;
    last = text;
  }
};

TEST(WeakBindTest, RunsWhileTheObjectLivesAndDoesNothingAfter) {
  Log::SetEchoToStdout(false);
  Engine e;
  GameObject* g = GameObject::Create(u"g");
  Counter* counter = g->AddComponent<Counter>();
  std::function<void()> bump = WeakBind(Ref<Counter>(counter), &Counter::Bump);
  std::function<void(const std::string&, int)> say = WeakBind(counter, &Counter::Say);
  std::function<void(int)> lambda =
      WeakBind(counter, [](Counter& c, int by) { c.calls += 10 * by; });
  bump();
  say("hi", 2);
  lambda(1);
  // Bump adds 1, Say adds its count of 2 and the lambda adds 10 * 1.
  EXPECT_EQ(counter->calls, 13);
  EXPECT_EQ(counter->last, "hi");
  // The immediate form destroys the object here, with no frame step needed before the calls below.
  DestroyImmediate(g);
  bump();  // the object's memory is gone: none of these may touch it (ASan checks)
  say("late", 1);
  lambda(1);
  // A copy of the callable outlives it just as harmlessly.
  auto copy = bump;
  copy();
}

TEST(WeakBindTest, AGroupOfConnectionsEndsTogether) {
  std::vector<int> removed;
  Connections group;
  EXPECT_TRUE(group.Empty());
  group += Connection([&] { removed.push_back(1); });
  group += Connection([&] { removed.push_back(2); });
  // A default Connection has no action to run, so the group must accept it and add nothing to
  // removed.
  group += Connection();
  EXPECT_FALSE(group.Empty());
  group.DisconnectAll();
  // Sorting keeps the order in which the members disconnect out of what the test demands.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<int>{1, 2}));
  EXPECT_TRUE(group.Empty());
  group.DisconnectAll();  // twice is harmless
  {
    Connections owned;
    owned += Connection([&] { removed.push_back(3); });
  }
  EXPECT_EQ(removed.back(), 3) << "a group's destruction disconnects its members";
}

}  // namespace
