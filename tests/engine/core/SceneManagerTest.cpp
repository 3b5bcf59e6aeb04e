/*
 * Drives scene loads through a real engine on fixture scenes and checks when each one takes
 * effect. LoadNow switches within the call, LoadScene waits for the end of the next Step, and
 * LoadSceneAsync parses on another thread before a Step brings the scene in. The tests watch this
 * through the active scene name, object lookups, the shared Journal and the listeners. Most tests
 * start with LoadNow so that there is a current scene to replace, keep or add to.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Probe.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;
using Lines = std::vector<std::string>;

namespace {

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    ComponentType::Register<Probe>("Probe");
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/content");
    engine.Scenes().RegisterScenesInContent();
    engine.Scenes().AddLoadedListener(
        [this](Scene& s, LoadSceneMode) { loaded.push_back(ToUtf8(s.Name())); });
    // Earlier tests in the same process leave their lines in the shared journal.
    Journal().clear();
  }
  Engine engine;
  Lines loaded;
};

TEST_F(SceneManagerTest, SingleLoadTakesEffectAtTheEndOfTheFrame) {
  ASSERT_TRUE(engine.Scenes().LoadNow(u"场景甲"));
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"场景甲");
  GameObject* canvas = GameObject::FindWithTag(u"Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetComponent<Probe>()->target.Get(), canvas->Find(u"按钮"));
  EXPECT_EQ(canvas->Find(u"按钮")->LocalPosition(), Vec3(10, 20, 0));
  // This frame gets Start out of the way, so after the clear the next one records only Update
  // before the switch.
  engine.Step(0.016);
  Journal().clear();

  ASSERT_TRUE(engine.Scenes().LoadScene(u"场景乙"));
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"场景甲") << "not before the frame ends";
  engine.Step(0.016);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"场景乙");
  // The old scene gets its full last frame and is torn down before the new one wakes. There is no
  // "yi.Start" yet, because the new scene arrives after that frame's updates.
  EXPECT_EQ(Journal(), (Lines{"canvas.Update", "canvas.OnDisable", "canvas.OnDestroy", "yi.Awake",
                              "yi.OnEnable"}));
  EXPECT_EQ(loaded, (Lines{"场景甲", "场景乙"}));
  EXPECT_EQ(GameObject::FindWithTag(u"Canvas"), nullptr);
}

TEST_F(SceneManagerTest, ReferencesBetweenRootsPointIntoTheLoadedScene) {
  ASSERT_TRUE(engine.Scenes().LoadNow(u"场景丙"));
  GameObject* a = GameObject::FindInScenes(u"丙甲");
  GameObject* b = GameObject::FindInScenes(u"丙乙");
  GameObject* c = GameObject::FindInScenes(u"丙丙");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->GetComponent<Probe>()->target.Get(), b) << "a later root";
  EXPECT_EQ(b->GetComponent<Probe>()->target.Get(), c);
  // The reference must lead to the live object, not to the prototype that the scene's objects are
  // copied from.
  EXPECT_FALSE(a->GetComponent<Probe>()->target->IsPrototype());
}

TEST_F(SceneManagerTest, KeptObjectsSurviveSingleLoads) {
  engine.Scenes().LoadNow(u"场景甲");
  GameObject* dash = GameObject::Create(u"仪表盘");
  dash->AddComponent<Probe>()->label = "dash";
  DontDestroyOnLoad(dash);
  Ref<GameObject> ref(dash);
  engine.Scenes().LoadScene(u"场景乙");
  engine.Step(0.016);
  engine.Scenes().LoadScene(u"场景甲");
  engine.Step(0.016);
  EXPECT_TRUE(ref);
  EXPECT_EQ(GameObject::FindInScenes(u"仪表盘"), dash);
  // Surviving is not enough: the kept object must not be switched off and on again during either
  // load.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "dash.OnDisable"), 0);
}

TEST_F(SceneManagerTest, AsyncLoadHoldsUntilActivationIsAllowed) {
  engine.Scenes().LoadNow(u"场景甲");
  auto op = engine.Scenes().LoadSceneAsync(u"场景乙");
  ASSERT_TRUE(op);
  // Set before the first Step, as a frame could otherwise bring the scene in at once.
  op->SetAllowSceneActivation(false);
  bool completed = false;
  op->OnCompleted([&](AsyncOperation&) { completed = true; });
  engine.StepFrames(5);
  // While activation is held, progress stops at 0.9 and the operation isn't done, however many
  // frames pass.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"场景甲");
  op->SetAllowSceneActivation(true);
  engine.Step(0.016);
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"场景乙");
}

TEST_F(SceneManagerTest, AsyncLoadParsesOnALoaderThreadAndNeverHoldsAFrame) {
  engine.Scenes().LoadNow(u"场景甲");
  // The hook below holds the parse until this thread releases it, so a Step that waited for the
  // parse would never return.
  engine.Scenes().SetFramesWaitForParsing(false);
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  // Atomic because the loader thread writes it and the test thread reads it.
  std::atomic<bool> offMainThread = false;
  const auto main = std::this_thread::get_id();
  // Installed before the load starts, so the parse can't slip past the gate. The hook holds its
  // own copy of the shared future.
  engine.Scenes().SetLoaderHookForTests([&, gate] {
    offMainThread = std::this_thread::get_id() != main;
    gate.wait();
  });
  auto op = engine.Scenes().LoadSceneAsync(u"场景乙");
  ASSERT_TRUE(op);
  engine.StepFrames(3);  // the parse is held: the frames go on without it
  EXPECT_TRUE(engine.Scenes().Parsing());
  EXPECT_FALSE(op->IsDone());
  // Below 0.9 means still parsing, unlike a load that is parsed and only waiting for activation.
  EXPECT_LT(op->Progress(), 0.9f);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"场景甲");
  release.set_value();
  while (engine.Scenes().Parsing()) std::this_thread::yield();
  // The end of parsing doesn't switch scenes by itself; it takes one more frame.
  engine.Step(0.016);
  EXPECT_TRUE(offMainThread);
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Error().empty());
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"场景乙");
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
  engine.Scenes().LoadNow(u"场景甲");
  engine.Scenes().LoadScene(u"场景乙", LoadSceneMode::Additive);
  engine.Step(0.016);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"场景甲");
  EXPECT_NE(GameObject::FindInScenes(u"乙根"), nullptr);
  EXPECT_NE(GameObject::FindInScenes(u"画布"), nullptr);
  engine.Scenes().UnloadScene(u"场景乙");
  // No Step comes between, so the unload has taken effect by the time the call returns.
  EXPECT_EQ(GameObject::FindInScenes(u"乙根"), nullptr);
}

TEST_F(SceneManagerTest, UnknownOrBrokenScenesAreLoggedAndTheCurrentStays) {
  engine.Scenes().LoadNow(u"场景甲");
  Lines errors;
  int id = Log::AddListener([&](const LogMessage& m) {
    if (m.type == LogType::Error) errors.push_back(m.text);
  });
  EXPECT_FALSE(engine.Scenes().LoadScene(u"没有这个场景"));
  EXPECT_FALSE(engine.Scenes().LoadScene(u"坏场景"));
  // An asynchronous load learns that the file is unreadable on its loader thread.
  auto op = engine.Scenes().LoadSceneAsync(u"坏场景");
  // Unlike LoadScene, which returns false for the same file, the call still hands back an
  // operation, and the failure shows up in its Error() once it is done.
  ASSERT_NE(op, nullptr);
  engine.Step(0.016);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Error().empty());
  // The listener refers to the local list, so it is removed before that list goes out of scope.
  Log::RemoveListener(id);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"场景甲");
  // One error for each failed load: the unknown name, the broken scene, and the broken scene again
  // from the asynchronous load. The check stops the test here if lines are absent, since the next
  // ones index into the list.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("没有这个场景"), std::string::npos);
  EXPECT_NE(errors[1].find("unreadable"), std::string::npos);
}

TEST_F(SceneManagerTest, UnloadedListenersHearEachSceneThatGoesByName) {
  Lines unloaded;
  bool objectsGone = false;
  int id = engine.Scenes().AddUnloadedListener([&](std::u16string_view name) {
    unloaded.push_back(ToUtf8(name));
    // Looked up inside the listener, so it proves that the objects are gone before listeners are
    // told, not merely afterwards.
    objectsGone = GameObject::FindInScenes(u"乙根") == nullptr;
  });
  engine.Scenes().LoadNow(u"场景甲");
  EXPECT_TRUE(unloaded.empty()) << "nothing was loaded before";
  engine.Scenes().LoadScene(u"场景乙", LoadSceneMode::Additive);
  engine.Step(0.016);
  engine.Scenes().UnloadScene(u"场景乙");
  EXPECT_EQ(unloaded, (Lines{"场景乙"}));
  EXPECT_TRUE(objectsGone);
  engine.Scenes().LoadScene(u"场景乙");
  engine.Step(0.016);
  EXPECT_EQ(unloaded, (Lines{"场景乙", "场景甲"})) << "a single load unloads the scene before";
  engine.Scenes().RemoveUnloadedListener(id);
  engine.Scenes().LoadScene(u"场景甲");
  engine.Step(0.016);
  // This last load replaces 场景乙, yet the count stays at 2 because the listener was removed.
  EXPECT_EQ(unloaded.size(), 2u);
}

}  // namespace
