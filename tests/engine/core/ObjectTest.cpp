#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DispatchScope.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

class Plain : public Component {};

// Templates are parsed off the main thread, so objects (and their lifelines and ids) are made and
// freed on any thread, and may be freed on another thread than they were made on.
TEST(ObjectTest, LifelinesAndIdsComeFromAnyThread) {
  constexpr int kThreads = 4, kObjects = 5000;
  std::vector<std::vector<std::unique_ptr<Plain>>> made(kThreads);
  std::vector<std::vector<uint64_t>> ids(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &made, &ids] {
      for (int i = 0; i < kObjects; ++i) {
        auto keep = std::make_unique<Plain>();
        auto gone = std::make_unique<Plain>();
        Ref<Plain> ref(gone.get());
        gone.reset();
        if (ref) ADD_FAILURE() << "a freed object's Ref still answers";
        ids[t].push_back(keep->InstanceId());
        made[t].push_back(std::move(keep));
      }
    });
  for (auto& t : threads) t.join();
  std::vector<uint64_t> all;
  for (auto& v : ids) all.insert(all.end(), v.begin(), v.end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "ids are unique";
  // Freed here, on the main thread: their lifelines join this thread's free list.
  std::vector<Ref<Plain>> refs;
  for (auto& v : made)
    for (auto& p : v) refs.emplace_back(p.get());
  made.clear();
  EXPECT_TRUE(std::none_of(refs.begin(), refs.end(), [](auto& r) { return bool(r); }));
}

// A lifeline is made with an object's first Ref; one made after the object was destroyed (its
// memory kept until the running dispatch ends) tests as destroyed, not as alive.
TEST(ObjectTest, AFirstRefMadeAfterTheDestroyTestsDestroyed) {
  Log::SetEchoToStdout(false);
  Engine e;
  GameObject* g = GameObject::Create(u"g");
  Component* c = g->AddComponent<Plain>();
  {
    DispatchScope scope;
    DestroyImmediate(g);
    Ref<GameObject> late(g);
    Ref<Component> lateComponent(c);
    EXPECT_TRUE(late.IsSet());
    EXPECT_TRUE(late.IsDestroyed());
    EXPECT_EQ(late.Get(), nullptr);
    EXPECT_TRUE(lateComponent.IsDestroyed());
  }
  GameObject* alive = GameObject::Create(u"alive");
  Ref<GameObject> first(alive), second(alive);
  EXPECT_EQ(first, second);
  DestroyImmediate(alive);
  EXPECT_TRUE(first.IsDestroyed() && second.IsDestroyed());
}

}  // namespace
