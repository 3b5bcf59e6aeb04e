// Game code loads, unloads, destroys, adds and copies from inside every hook. Each test is one
// re-entrant call; each row makes it from one place. A row passes when the call took effect, no
// component broke the hook contract (Reentry.h) and, under the sanitizers, nothing read freed
// memory.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Reentry.h"

using namespace engine;
using reentry::Act;
using reentry::Site;
using reentry::ThePlan;
using reentry::Violations;

namespace {

const Site kSites[] = {Site::Awake,     Site::OnEnable,  Site::Start,    Site::Update,
                       Site::OnDisable, Site::OnDestroy, Site::Listener, Site::Task};

class ReentrancyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    ComponentType::Register<reentry::Counted>("ReentryCounted");
    ComponentType::Register<reentry::Actor>("ReentryActor");
  }

  // Loads "重入甲" over a base scene with the plan set, lets it run, then destroys its root (so
  // OnDisable and OnDestroy come round), checks `took`, and shuts the engine down.
  void Run(Act act, const std::function<void(Engine&)>& took) {
    for (Site site : kSites) {
      SCOPED_TRACE(reentry::SiteName(site));
      ThePlan() = {};
      ThePlan().site = site;
      ThePlan().act = act;
      Violations().clear();
      auto e = std::make_unique<Engine>();
      e->Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/content");
      e->Scenes().RegisterScenesInContent();
      std::vector<std::u16string> heard;
      e->Scenes().AddLoadedListener([site](Scene& s, LoadSceneMode) {
        if (site == Site::Listener && s.Name() == u"重入甲") reentry::DoAct();
      });
      // A second listener reads the scene it is handed: it must be alive.
      e->Scenes().AddLoadedListener(
          [&heard](Scene& s, LoadSceneMode) { heard.push_back(s.Name() + u"/" + u"ok"); });
      ASSERT_TRUE(e->Scenes().LoadNow(u"重入底"));
      ASSERT_TRUE(e->Scenes().LoadNow(u"重入甲", LoadSceneMode::Additive));
      e->StepFrames(3);
      if (GameObject* root = GameObject::FindInScenes(u"父")) Destroy(root);
      e->StepFrames(2);
      EXPECT_TRUE(ThePlan().acted) << "the call was never made";
      took(*e);
      EXPECT_FALSE(heard.empty());
      e.reset();
      EXPECT_EQ(Violations(), std::vector<std::string>{});
    }
  }
};

TEST_F(ReentrancyTest, LoadNow) {
  Run(Act::LoadNow, [](Engine& e) {
    EXPECT_EQ(e.Scenes().ActiveSceneName(), u"重入乙");
    EXPECT_EQ(e.World().FindScene(u"重入甲"), nullptr);
    EXPECT_EQ(e.World().FindScene(u"重入底"), nullptr);
  });
}

TEST_F(ReentrancyTest, LoadNowAdditive) {
  Run(Act::LoadAdditive, [](Engine& e) {
    EXPECT_NE(e.World().FindScene(u"重入乙"), nullptr);
    EXPECT_NE(e.World().FindScene(u"重入底"), nullptr);
  });
}

TEST_F(ReentrancyTest, UnloadScene) {
  Run(Act::UnloadOwnScene, [](Engine& e) {
    EXPECT_EQ(e.World().FindScene(u"重入甲"), nullptr);
    EXPECT_FALSE(ThePlan().self);
    EXPECT_EQ(e.Scenes().ActiveSceneName(), u"重入底");
  });
}

TEST_F(ReentrancyTest, DestroyImmediateOfSelf) {
  Run(Act::DestroySelf, [](Engine&) {
    EXPECT_FALSE(ThePlan().self);
    EXPECT_TRUE(ThePlan().self.IsDestroyed());
  });
}

TEST_F(ReentrancyTest, DestroyImmediateOfParent) {
  Run(Act::DestroyParent, [](Engine&) {
    EXPECT_FALSE(ThePlan().parent);
    EXPECT_FALSE(ThePlan().self);
  });
}

TEST_F(ReentrancyTest, DestroyImmediateOfSibling) {
  Run(Act::DestroySibling, [](Engine&) { EXPECT_FALSE(ThePlan().sibling); });
}

TEST_F(ReentrancyTest, DestroyImmediateOfChild) {
  Run(Act::DestroyChild, [](Engine&) { EXPECT_FALSE(ThePlan().child); });
}

TEST_F(ReentrancyTest, AddComponent) {
  Run(Act::AddComponent, [](Engine&) {});
}

TEST_F(ReentrancyTest, Instantiate) {
  Run(Act::Instantiate, [](Engine&) {});
}

// The deferred immediate destroy: called from the object's own hook, it completes as that hook
// returns, so the rest of the hook still runs on a live object.
class SelfDestroyer : public Component {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void Update() override {
    DestroyImmediate(gameObject());
    log->push_back(gameObject()->IsDestroyPending() ? "pending" : "gone");
    log->push_back(Ref<GameObject>(gameObject()) ? "alive" : "dead");
  }
  void OnDestroy() override { log->push_back("OnDestroy"); }
};

TEST_F(ReentrancyTest, ImmediateDestroyFromAnObjectsOwnHookWaitsForTheHook) {
  Engine e;
  std::vector<std::string> log;
  GameObject* g = GameObject::Create(u"g");
  g->AddComponent<SelfDestroyer>()->log = &log;
  Ref<GameObject> ref(g);
  e.Step(1.0 / 60);  // Start
  e.Step(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"pending", "alive", "OnDestroy"}));
  EXPECT_FALSE(ref);
}

// A component whose Awake throws is switched off: no OnEnable, Start or Update.
class ThrowsInAwake : public Component {
 public:
  int hooks = 0;

 protected:
  void Awake() override { throw 7; }
  void OnEnable() override { ++hooks; }
  void Start() override { ++hooks; }
  void Update() override { ++hooks; }
};

TEST_F(ReentrancyTest, AComponentWhoseAwakeThrewIsDisabled) {
  Engine e;
  Log::ClearRecent();
  auto* c = GameObject::Create(u"g")->AddComponent<ThrowsInAwake>();
  ASSERT_NE(c, nullptr);
  e.StepFrames(3);
  EXPECT_EQ(c->hooks, 0);
  EXPECT_FALSE(c->Enabled());
  auto lines = Log::Recent();
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](auto& l) {
                           return l.find("is disabled: its Awake threw") != std::string::npos;
                         }),
            lines.end());
}

}  // namespace
