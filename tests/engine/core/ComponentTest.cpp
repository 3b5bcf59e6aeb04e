#include "engine/core/Component.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "tests/engine/core/Probe.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;
using Lines = std::vector<std::string>;

namespace {

class ComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    Journal().clear();
  }
  Probe* Make(GameObject* g, std::string label) {
    Probe* p = g->AddComponent<Probe>();
    p->label = std::move(label);
    return p;
  }
  Engine engine;
};

TEST_F(ComponentTest, AwakeAndEnableAtOnceStartOnTheNextFrame) {
  GameObject* g = GameObject::Create(u"g");
  g->AddComponent<Probe>();
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable"}));
  engine.Step(0.016);
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(ComponentTest, InactiveObjectDefersAwakeUntilActivated) {
  GameObject* g = GameObject::Create(u"g");
  g->SetActive(false);
  g->AddComponent<Probe>();
  engine.Step(0.016);
  EXPECT_TRUE(Journal().empty());
  g->SetActive(true);
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable"}));
  g->SetActive(false);
  g->SetActive(true);
  engine.Step(0.016);
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable", "p.Start",
                              "p.Update"}));
}

TEST_F(ComponentTest, SiblingsRunInCreationOrder) {
  GameObject* a = GameObject::Create(u"a");
  GameObject* b = GameObject::Create(u"b");
  Make(b, "b1");
  Make(a, "a1");
  Make(b, "b2");
  Journal().clear();
  engine.Step(0.016);
  EXPECT_EQ(Journal(), (Lines{"b1.Start", "a1.Start", "b2.Start", "b1.Update", "a1.Update",
                              "b2.Update"}));
}

TEST_F(ComponentTest, DisabledComponentGetsNoUpdateButKeepsAwake) {
  GameObject* g = GameObject::Create(u"g");
  Probe* p = Make(g, "p");
  engine.Step(0.016);
  Journal().clear();
  p->SetEnabled(false);
  engine.Step(0.016);
  EXPECT_EQ(Journal(), (Lines{"p.OnDisable"}));
}

TEST_F(ComponentTest, AnExceptionInUpdateIsLoggedAndOthersGoOn) {
  std::vector<LogMessage> seen;
  int id = Log::AddListener([&](const LogMessage& m) { seen.push_back(m); });
  GameObject* g = GameObject::Create(u"g");
  Make(g, "bad")->throwInUpdate = true;
  Make(g, "good");
  Journal().clear();
  engine.Step(0.016);
  engine.Step(0.016);
  Log::RemoveListener(id);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "good.Update"), 2);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].type, LogType::Exception);
  EXPECT_NE(seen[0].text.find("boom in update"), std::string::npos);
  EXPECT_NE(seen[0].stack.find("Probe.Update"), std::string::npos);
}

TEST_F(ComponentTest, DestroyDisablesThenDestroysWholeTree) {
  GameObject* root = GameObject::Create(u"root");
  Make(root, "r");
  GameObject* child = GameObject::Create(u"c", root);
  Make(child, "c");
  engine.Step(0.016);
  Journal().clear();
  Destroy(root);
  EXPECT_TRUE(Journal().empty());
  engine.Step(0.016);
  EXPECT_EQ(Journal(), (Lines{"r.Update", "c.Update", "r.OnDisable", "c.OnDisable",
                              "r.OnDestroy", "c.OnDestroy"}));
}

TEST_F(ComponentTest, AwakeRunsInsideInstantiateAfterTheWholeCopyExists) {
  ComponentType::Register<Probe>("Probe");
  nlohmann::json json = {
      {"name", "卡片"},
      {"id", 1},
      {"components", {{{"type", "Probe"}, {"id", 2}, {"label", "root"}, {"target", {{"ref", 3}}}}}},
      {"children",
       {{{"name", "child"},
         {"id", 3},
         {"components", {{{"type", "Probe"}, {"label", "kid"}, {"peer", {{"ref", 2}}}}}}}}}};
  std::string error;
  auto proto = Prototype::Parse(json, "card.json", error);
  ASSERT_TRUE(proto) << error;
  EXPECT_TRUE(proto->Warnings().empty());
  EXPECT_TRUE(Journal().empty()) << "no hook runs on a template";

  GameObject* copy = Instantiate(proto->Root());
  EXPECT_EQ(Journal(), (Lines{"root.Awake", "root.OnEnable", "kid.Awake", "kid.OnEnable"}));
  EXPECT_EQ(copy->Name(), u"卡片(Clone)");
  GameObject* child = copy->Find(u"child");
  ASSERT_NE(child, nullptr);
  Probe* rootProbe = copy->GetComponent<Probe>();
  Probe* kidProbe = child->GetComponent<Probe>();
  EXPECT_EQ(rootProbe->target.Get(), child) << "references point into the copy";
  EXPECT_EQ(kidProbe->peer.Get(), rootProbe);

  // A second copy is independent; a reference out of the copied tree keeps its target.
  GameObject* outside = GameObject::Create(u"outside");
  rootProbe->target.Reset(outside);
  GameObject* again = Instantiate(copy);
  EXPECT_EQ(again->Name(), u"卡片(Clone)(Clone)");
  EXPECT_EQ(again->GetComponent<Probe>()->target.Get(), outside);
  EXPECT_EQ(again->Find(u"child")->GetComponent<Probe>()->peer.Get(), again->GetComponent<Probe>());
}

TEST_F(ComponentTest, BadTemplateEntriesAreReportedNotFatal) {
  ComponentType::Register<Probe>("Probe");
  nlohmann::json json = {{"name", "t"},
                         {"components",
                          {{{"type", "NoSuchThing"}},
                           {{"type", "Probe"}, {"value", "not a number"}, {"peer", {{"ref", 99}}}}}}};
  std::string error;
  auto proto = Prototype::Parse(json, "t.json", error);
  ASSERT_TRUE(proto);
  ASSERT_EQ(proto->Warnings().size(), 3u);
  EXPECT_NE(proto->Warnings()[0].find("NoSuchThing"), std::string::npos);
  EXPECT_NE(proto->Warnings()[1].find("'value'"), std::string::npos);
  EXPECT_NE(proto->Warnings()[2].find("99"), std::string::npos);
  EXPECT_EQ(Prototype::Parse(nlohmann::json::array(), "x.json", error), nullptr);
  EXPECT_NE(error.find("x.json"), std::string::npos);
}

struct CountingBase : Component {
  int updates = 0;
  void Update() override { ++updates; }
};
struct InheritsUpdate : CountingBase {};  // overrides nothing itself

TEST_F(ComponentTest, HookInheritedFromAnIntermediateBaseStillRuns) {
  auto* leaf = GameObject::Create(u"leaf")->AddComponent<InheritsUpdate>();
  auto* plain = GameObject::Create(u"plain")->AddComponent<CountingBase>();
  engine.StepFrames(3);
  EXPECT_EQ(leaf->updates, 3);
  EXPECT_EQ(plain->updates, 3);
}

TEST_F(ComponentTest, FocusAndPauseReachActiveComponents) {
  struct Listener : Component {
    std::vector<std::string>* out = &Journal();
    void OnApplicationFocus(bool f) override { out->push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { out->push_back("quit"); }
  };
  GameObject* g = GameObject::Create(u"g");
  g->AddComponent<Listener>();
  GameObject* off = GameObject::Create(u"off");
  off->AddComponent<Listener>();
  engine.Step(0.016);
  off->SetActive(false);
  engine.SetFocus(false);
  engine.SetPause(true);
  engine.Quit();
  EXPECT_EQ(Journal(), (Lines{"blur", "pause", "quit"}));
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace

namespace {

TEST(ComponentTypeTest, LookupFromCodeKeepsTheRegisteredName) {
  struct Named : engine::Component {};
  engine::Log::SetEchoToStdout(false);
  engine::Engine e;
  engine::ComponentType::Register<Named>("命名组件");
  engine::GameObject::Create(u"g")->AddComponent<Named>();
  EXPECT_EQ(engine::ComponentType::Of<Named>().Name(), "命名组件");
  EXPECT_NE(engine::ComponentType::Find("命名组件"), nullptr);
}

TEST(EngineShutdownTest, HooksDuringShutdownMayStillReachTheEngine) {
  struct ReachesOut : engine::Component {
    std::vector<std::string>* out = nullptr;
    void OnDestroy() override {
      // Shutdown destroys the kept scene last; the scene manager and world still answer.
      out->push_back(engine::ToUtf8(engine::Engine::Current().Scenes().ActiveSceneName()));
      engine::Destroy(gameObject());
    }
  };
  engine::Log::SetEchoToStdout(false);
  std::vector<std::string> seen;
  {
    engine::Engine e;
    auto* kept = engine::GameObject::Create(u"kept");
    kept->AddComponent<ReachesOut>()->out = &seen;
    engine::DontDestroyOnLoad(kept);
    engine::GameObject::Create(u"normal")->AddComponent<ReachesOut>()->out = &seen;
  }
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
