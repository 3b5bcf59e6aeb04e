/*
 * Checks the engine's own guarantees: which engine is current, what happens to exceptions from
 * game code, how a delayed destroy counts time, and how lookups treat components waiting to be
 * destroyed. There is no engine in the fixture, so each test controls when engines come and go.
 * Failures in game code are observed through the recent log lines, which are cleared before
 * counting.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Probe.h"

using namespace engine;

namespace {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    Log::ClearRecent();
  }
  // rfind with position 0 can match only at the start of the line, so this counts lines that begin
  // with the prefix and not those that merely contain it.
  static int ExceptionLines() {
    int n = 0;
    for (auto& l : Log::Recent()) n += l.rfind("Exception: ", 0) == 0;
    return n;
  }
};

TEST_F(EngineTest, WithoutAnEngineCurrentIsAnErrorNotAFallback) {
  ASSERT_FALSE(Engine::HasCurrent());
  EXPECT_THROW(Engine::Current(), std::logic_error);
  EXPECT_THROW(GameObject::Create(u"orphan"), std::logic_error);
  EXPECT_FALSE(Engine::HasCurrent()) << "no engine was made on the side";
}

TEST_F(EngineTest, EnginesGoInAnyOrderAndEachIsCurrentWhileItGoes) {
  // OnDestroy compares the current engine with the one the component was made in, and writes
  // through a pointer because the component is gone when the test looks.
  struct SeesItsEngine : Component {
    Engine* expected = nullptr;
    bool* sawIt = nullptr;
    void OnDestroy() override { *sawIt = &Engine::Current() == expected; }
  };
  bool firstSaw = false, hookRan = false;
  auto first = std::make_unique<Engine>();
  auto* probe = GameObject::Create(u"a")->AddComponent<SeesItsEngine>();
  probe->expected = first.get();
  probe->sawIt = &firstSaw;
  first->AddShutdownHook([&] { hookRan = Engine::IsAlive(&Engine::Current()); });
  auto second = std::make_unique<Engine>();
  // Creating an engine makes it current, so objects created without naming an engine now go to
  // second.
  EXPECT_EQ(&Engine::Current(), second.get());
  first.reset();  // the older one goes first: its hooks still reach it, not the newer one
  EXPECT_TRUE(firstSaw);
  EXPECT_TRUE(hookRan);
  EXPECT_EQ(&Engine::Current(), second.get());
  EXPECT_FALSE(Engine::IsAlive(first.get()));
  second.reset();
  EXPECT_FALSE(Engine::HasCurrent());
}

// A throw of any type from game code is logged where it happens and never leaves the frame.
TEST_F(EngineTest, AnythingThrownByGameCodeIsLoggedAndTheFrameGoesOn) {
  struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  // An int does not derive from std::exception, so a handler for that type alone would let it
  // through.
  struct Thrower : Component {
    void Update() override { throw 42; }
  };
  struct Row {
    const char* name;
    std::function<void(Engine&)> arm;
  } rows[] = {
      {"a hook", [](Engine&) { GameObject::Create(u"t")->AddComponent<Thrower>(); }},
      {"a frame hook", [](Engine& e) { e.AddHook(Phase::Update, [] { throw 42; }); }},
      {"a completion callback",
       [](Engine& e) {
         auto op = std::make_shared<AsyncOperation>();
         op->OnCompleted([](AsyncOperation&) { throw 42; });
         e.AddHook(Phase::Update, [op] { op->Finish(); });
       }},
      {"a finished operation's callback",
       [](Engine& e) {
         e.AddHook(Phase::Update, [] {
           auto op = std::make_shared<AsyncOperation>();
           // Finished before the callback is added, so the throw comes out of OnCompleted and not
           // out of Finish as in the row above.
           op->Finish();
           op->OnCompleted([](AsyncOperation&) { throw 42; });
         });
       }},
      {"a task",
       [](Engine&) {
         auto* host = GameObject::Create(u"h")->AddComponent<enginetest::Host>();
         // The lambda captures nothing, so the coroutine needs nothing from the temporary closure
         // after it suspends. Waiting a frame moves the throw from StartCoroutine to the later
         // resume.
         host->StartCoroutine([]() -> Task {
           co_await NextFrame();
           throw 42;
         }());
       }},
      {"a scene-loaded listener",
       [](Engine& e) {
         e.Scenes().AddLoadedListener([](Scene&, LoadSceneMode) { throw 42; });
         // The hook runs in all three frames; the shared flag limits it to one load.
         e.AddHook(Phase::Update, [&e, once = std::make_shared<bool>(false)] {
           if (!*once) e.Scenes().LoadNow(u"场景乙", LoadSceneMode::Additive);
           *once = true;
         });
       }},
  };
  ComponentType::Register<enginetest::Probe>("Probe");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Engine e;
    e.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/content");
    e.Scenes().RegisterScenesInContent();
    auto* counter = GameObject::Create(u"c")->AddComponent<Counter>();
    row.arm(e);
    // Comes after arm, so the count covers only what the frames themselves log.
    Log::ClearRecent();
    EXPECT_NO_THROW(e.StepFrames(3));
    EXPECT_EQ(counter->updates, 3);
    EXPECT_GE(ExceptionLines(), 1);
  }
}

TEST_F(EngineTest, ADelayedDestroyCountsScaledTime) {
  struct Row {
    const char* name;
    float timeScale;
    // At scale 2 a 0.1 s step counts as 0.2, so the 0.5 s delay is passed on the third frame, at
    // 0.6.
    int framesAlive;  // whole frames of 0.1 s before it goes; -1: never within the run
  } rows[] = {{"at 1", 1, 5},
              {"at 0.5 it takes twice as long", 0.5f, 10},
              {"at 2 less than half as long", 2, 3},
              {"at 0 never", 0, -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Engine e;
    e.Time().SetTimeScale(row.timeScale);
    Ref<GameObject> g(GameObject::Create(u"later"));
    Destroy(g.Get(), 0.5);
    int alive = 0;
    // Stops once the Ref turns false, leaving alive as the number of steps taken. The limit of 40
    // ends the run at scale 0, where scaled time stands still.
    for (; alive < 40 && g; ++alive) e.Step(0.1);
    EXPECT_EQ(g ? -1 : alive, row.framesAlive);
  }
}

TEST_F(EngineTest, ComponentLookupsAgreeOnDestroyPendingComponents) {
  Engine e;
  GameObject* g = GameObject::Create(u"g");
  auto* first = g->AddComponent<enginetest::Probe>();
  auto* second = g->AddComponent<enginetest::Probe>();
  // No frame follows, so first is still only queued; all three lookups must already leave it out.
  Destroy(first);
  EXPECT_EQ(g->GetComponent<enginetest::Probe>(), second);
  EXPECT_EQ(g->GetComponents<enginetest::Probe>(), (std::vector<enginetest::Probe*>{second}));
  EXPECT_EQ(g->GetComponentsInChildren<enginetest::Probe>(),
            (std::vector<enginetest::Probe*>{second}));
}

}  // namespace
