/*
 * Drives components through whole engine frames and compares the lines their hooks write to the
 * shared Journal with an exact expected order. Trees are built by hand or parsed from JSON into a
 * Prototype and copied with Instantiate; the engine is then stepped and the journal compared.
 * Objects attach to the current engine, so one has to exist before the first GameObject is
 * created. Because the journal outlives a test, it is cleared at set-up, and again wherever the
 * hooks of the preparation would blur the result. Other tests follow references into and out of
 * copied trees, destruction at once or at the frame end, and hooks during engine shutdown.
 */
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

// GoogleTest builds a new fixture for each test, so the engine member is fresh and already current
// when SetUp runs. The journal is not part of it and would carry lines over from the test before.
class ComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    Journal().clear();
  }
  // The label is set after AddComponent returns. On an active object Awake and OnEnable have run
  // by then and were journalled under the default label "p", so callers that compare labels clear
  // the journal first or look at later hooks.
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
  // Start and the first Update fall in the same frame, Start first.
  engine.Step(0.016);
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(ComponentTest, InactiveObjectDefersAwakeUntilActivated) {
  GameObject* g = GameObject::Create(u"g");
  // Must come before AddComponent: on an active object Awake would run inside that call.
  g->SetActive(false);
  g->AddComponent<Probe>();
  engine.Step(0.016);
  EXPECT_TRUE(Journal().empty());
  g->SetActive(true);
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable"}));
  // Switching off and on again before any frame delivers the OnDisable and OnEnable pair at once,
  // but repeats no Awake and still leaves a single Start for the next frame.
  g->SetActive(false);
  g->SetActive(true);
  engine.Step(0.016);
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable", "p.Start",
                              "p.Update"}));
}

TEST_F(ComponentTest, SiblingsRunInCreationOrder) {
  GameObject* a = GameObject::Create(u"a");
  GameObject* b = GameObject::Create(u"b");
  // The b, a, b order is deliberate: it differs from the order in which the objects were made and
  // from grouping by object, so the expected lines can match only if components run in the order
  // they were added. All Starts come before the first Update.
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
  // The listener holds a reference to seen, so it is removed before that vector goes out of scope.
  int id = Log::AddListener([&](const LogMessage& m) { seen.push_back(m); });
  GameObject* g = GameObject::Create(u"g");
  // The throwing component is added first, so its exception comes before good.Update in the frame.
  // Two good.Update lines after two frames show that the throw cut neither frame short.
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
  // Destroy only queues the object, hence the empty journal. The next frame still updates both
  // components, then runs every OnDisable in the tree before the first OnDestroy, parent before
  // child.
  Destroy(root);
  EXPECT_TRUE(Journal().empty());
  engine.Step(0.016);
  EXPECT_EQ(Journal(), (Lines{"r.Update", "c.Update", "r.OnDisable", "c.OnDisable",
                              "r.OnDestroy", "c.OnDestroy"}));
}

// Starts and updates, without an Awake or OnEnable of its own.
class Ticker : public Component {
 public:
  std::string label = "t";
  // The string is the key that JSON templates use, and the value passes from the template into its
  // copies. That lets one type journal as t1, t2 and t3 below.
  static void Describe(FieldList<Ticker>& f) { f.Field("label", &Ticker::label); }

 protected:
  void Start() override { Journal().push_back(label + ".Start"); }
  void Update() override { Journal().push_back(label + ".Update"); }
};

// A copy is woken in one walk up to its first component with an Awake or OnEnable, and by the
// hook loop from there: the Start queue and the frame keep tree order across that point.
TEST_F(ComponentTest, ACopyStartsInTreeOrderAcrossTypesWithAndWithoutAwake) {
  // The "type" strings in the JSON are looked up among registered types, so registration has to
  // come before Parse. An unknown name gives a warning and no component.
  ComponentType::Register<Probe>("Probe");
  ComponentType::Register<Ticker>("Ticker");
  // nlohmann::json turns a braced list into an object when every element is a pair starting with a
  // string, and into an array otherwise. The extra braces around the component therefore make a
  // one-element array, which "components" needs.
  auto object = [](const char* name, const char* type, const char* label) {
    return nlohmann::json{{"name", name}, {"components", {{{"type", type}, {"label", label}}}}};
  };
  nlohmann::json json = object("root", "Ticker", "t1");
  json["children"] = {object("a", "Probe", "p"), object("b", "Ticker", "t2")};
  // The tree is t1 at the root, p with t3 below it, then t2. Depth first that reads t1, p, t3, t2,
  // the order expected of both the Starts and the Updates.
  json["children"][0]["children"] = {object("a1", "Ticker", "t3")};
  std::string error;
  auto proto = Prototype::Parse(json, "ticks.json", error);
  ASSERT_TRUE(proto) << error;
  Instantiate(proto->Root());
  // Ticker overrides neither wake hook, so p alone is heard here although t1 stands before it in
  // the tree.
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable"}));
  engine.Step(0.016);
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable", "t1.Start", "p.Start", "t3.Start",
                              "t2.Start", "t1.Update", "p.Update", "t3.Update", "t2.Update"}));
}

TEST_F(ComponentTest, AwakeRunsInsideInstantiateAfterTheWholeCopyExists) {
  ComponentType::Register<Probe>("Probe");
  // An "id" can sit on an object or on a component, and {"ref": n} points at it. Ref 3 is used
  // before the child with id 3 appears, so references can be resolved only once the whole tree has
  // been read.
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
  // One component gets both Awake and OnEnable before the next one wakes; the hooks are not
  // grouped by kind across the tree.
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
  // Aims the reference out of the copied tree, so that the next copy holds one of each kind:
  // target must stay on outside, while the child's peer must move to the new root's Probe.
  rootProbe->target.Reset(outside);
  GameObject* again = Instantiate(copy);
  EXPECT_EQ(again->Name(), u"卡片(Clone)(Clone)");
  EXPECT_EQ(again->GetComponent<Probe>()->target.Get(), outside);
  EXPECT_EQ(again->Find(u"child")->GetComponent<Probe>()->peer.Get(), again->GetComponent<Probe>());
}

TEST_F(ComponentTest, BadTemplateEntriesAreReportedNotFatal) {
  ComponentType::Register<Probe>("Probe");
  // Holds three separate mistakes: an unknown type, a string where value needs a number, and a
  // reference to an id that does not exist. Each yields one warning in reading order, and the
  // template is still returned.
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
  // A top level that is not an object is the fatal case: Parse returns null and puts the file name
  // it was given into error.
  EXPECT_EQ(Prototype::Parse(nlohmann::json::array(), "x.json", error), nullptr);
  EXPECT_NE(error.find("x.json"), std::string::npos);
}

// The override sits one level above InheritsUpdate, so finding out which hooks a type has must
// take in the bases between it and Component.
struct CountingBase : Component {
  int updates = 0;
  void Update() override { ++updates; }
};
struct InheritsUpdate : CountingBase {};  // overrides nothing itself

TEST_F(ComponentTest, HookInheritedFromAnIntermediateBaseStillRuns) {
  auto* leaf = GameObject::Create(u"leaf")->AddComponent<InheritsUpdate>();
  auto* plain = GameObject::Create(u"plain")->AddComponent<CountingBase>();
  // The first frame both starts and updates a new component, so three frames give three updates,
  // not two.
  engine.StepFrames(3);
  EXPECT_EQ(leaf->updates, 3);
  EXPECT_EQ(plain->updates, 3);
}

// Types that override only some hooks: the world calls exactly those, in the usual order.
struct OnlyStart : Component {
  void Start() override { Journal().push_back("OnlyStart.Start"); }
};
struct OnlyTeardown : Component {
  void OnDisable() override { Journal().push_back("OnlyTeardown.OnDisable"); }
  void OnDestroy() override { Journal().push_back("OnlyTeardown.OnDestroy"); }
};
// Awake writes whatever the virtual Name returns, so the journal shows which type the inherited
// hook ran for: "AwakeAndDestroy.Awake" comes from this body.
struct AwakeBase : Component {
  void Awake() override { Journal().push_back(std::string(Name()) + ".Awake"); }
  virtual const char* Name() const { return "AwakeBase"; }
};
struct AwakeAndDestroy : AwakeBase {  // Awake inherited from its base
  const char* Name() const override { return "AwakeAndDestroy"; }
  void OnDestroy() override { Journal().push_back("AwakeAndDestroy.OnDestroy"); }
};
struct OnlyUpdate : Component {
  void Update() override { Journal().push_back("OnlyUpdate.Update"); }
};
struct Silent : Component {};

// Takes one T through its life: made by hand or from a template, one frame, disabled and enabled
// again, a second frame, then a queued destroy carried out by a third. Returns a copy of the
// journal, which the next call clears.
template <class T>
Lines HooksOf(Engine& engine, bool viaTemplate) {
  // A static in a function template exists once per T, so T is registered on the first call and
  // not again when the other viaTemplate value runs.
  static bool registered = (ComponentType::Register<T>(typeid(T).name()), true);
  (void)registered;
  Journal().clear();
  GameObject* g = nullptr;
  if (viaTemplate) {
    std::string error;
    auto proto = Prototype::Parse(
        nlohmann::json{{"name", "t"}, {"components", {{{"type", typeid(T).name()}}}}}, "t", error);
    // The copy is used after this block, while proto leaves scope with it, so the copy must not
    // depend on the template staying alive.
    g = Instantiate(proto->Root());
  } else {
    g = GameObject::Create(u"g");
    g->AddComponent<T>();
  }
  auto* c = g->GetComponent<T>();
  engine.Step(0.016);
  c->SetEnabled(false);  // no OnDisable/OnEnable pair delivered to a type without them
  c->SetEnabled(true);
  engine.Step(0.016);
  Destroy(g);
  engine.Step(0.016);
  return Journal();
}

TEST_F(ComponentTest, ATypeGetsExactlyTheHooksItOverrides) {
  struct Case {
    const char* name;
    Lines (*run)(Engine&, bool);
    Lines expected;
  };
  // The lists follow from the steps in HooksOf. OnlyTeardown sees two OnDisable calls, one from
  // SetEnabled(false) and one from the destroy. OnlyStart sees a single Start, since enabling it
  // again does not restart it.
  const std::vector<Case> cases = {
      {"OnlyStart", &HooksOf<OnlyStart>, {"OnlyStart.Start"}},
      {"OnlyTeardown",
       &HooksOf<OnlyTeardown>,
       {"OnlyTeardown.OnDisable", "OnlyTeardown.OnDisable", "OnlyTeardown.OnDestroy"}},
      {"AwakeBase", &HooksOf<AwakeBase>, {"AwakeBase.Awake"}},
      {"AwakeAndDestroy",
       &HooksOf<AwakeAndDestroy>,
       {"AwakeAndDestroy.Awake", "AwakeAndDestroy.OnDestroy"}},
      {"OnlyUpdate",
       &HooksOf<OnlyUpdate>,
       {"OnlyUpdate.Update", "OnlyUpdate.Update",
        "OnlyUpdate.Update"}},  // Destroy waits for the frame end
      {"Silent", &HooksOf<Silent>, {}},
  };
  // All runs share the fixture's engine. HooksOf destroys its object and steps before it returns,
  // so no component is left to write into the next run's journal.
  for (const auto& c : cases)
    for (bool viaTemplate : {false, true})
      EXPECT_EQ(c.run(engine, viaTemplate), c.expected)
          << c.name << (viaTemplate ? " instantiated" : " added");
}

TEST_F(ComponentTest, AComponentStartsOnceOnTheFirstFrameItIsEnabledIn) {
  auto* c = GameObject::Create(u"g")->AddComponent<OnlyStart>();
  // Still before the first frame. The pending Start is held back, not lost: it runs once the
  // component is enabled when a frame begins.
  c->SetEnabled(false);
  engine.Step(0.016);
  EXPECT_TRUE(Journal().empty()) << "disabled before its first frame: no Start";
  c->SetEnabled(true);
  c->SetEnabled(false);
  c->SetEnabled(true);  // queued once however often it is enabled
  engine.StepFrames(2);
  EXPECT_EQ(Journal(), (Lines{"OnlyStart.Start"}));
  // Destroyed while waiting for its Start: none.
  Journal().clear();
  auto* late = GameObject::Create(u"late")->AddComponent<OnlyStart>();
  DestroyImmediate(late->gameObject());
  engine.Step(0.016);
  EXPECT_TRUE(Journal().empty());
}

// Copy: every field copied, references into the copied tree (in plain and list fields) point
// into the copy, references outside it keep their targets, a destroyed target stays destroyed.
struct Wiring : Component {
  int count = 0;
  std::u16string text;
  Ref<GameObject> inside, outside, gone;
  Ref<Probe> probe;
  std::vector<Ref<GameObject>> list;
  // These strings are the keys a JSON template uses, such as "inside" and "probe" in the group
  // template further down.
  static void Describe(FieldList<Wiring>& f) {
    f.Field("count", &Wiring::count)
        .Field("text", &Wiring::text)
        .Field("inside", &Wiring::inside)
        .Field("outside", &Wiring::outside)
        .Field("gone", &Wiring::gone)
        .Field("probe", &Wiring::probe)
        .Field("list", &Wiring::list);
  }
};

TEST_F(ComponentTest, ACopysReferencesPointIntoTheCopyAndOthersKeepTheirTargets) {
  GameObject* root = GameObject::Create(u"root");
  GameObject* child = GameObject::Create(u"child", root);
  Probe* probe = Make(child, "kid");
  GameObject* far = GameObject::Create(u"far");
  GameObject* doomed = GameObject::Create(u"doomed");
  auto* w = root->AddComponent<Wiring>();
  w->count = 7;
  w->text = u"字";
  w->inside.Reset(child);
  w->outside.Reset(far);
  w->gone.Reset(doomed);
  w->probe.Reset(probe);
  // Mixes a child, an outsider and the copied root itself, so each element has to be redirected or
  // kept on its own: the copy's list must read copyChild, far, copy.
  w->list = {Ref<GameObject>(child), Ref<GameObject>(far), Ref<GameObject>(root)};
  // Has to happen before Instantiate, so that gone already refers to a destroyed object when it is
  // copied.
  DestroyImmediate(doomed);

  GameObject* copy = Instantiate(root);
  auto* cw = copy->GetComponent<Wiring>();
  GameObject* copyChild = copy->Find(u"child");
  ASSERT_TRUE(cw && copyChild);
  EXPECT_EQ(cw->count, 7);
  EXPECT_EQ(cw->text, u"字");
  EXPECT_EQ(cw->inside.Get(), copyChild);
  EXPECT_EQ(cw->outside.Get(), far);
  EXPECT_TRUE(cw->gone.IsDestroyed());
  EXPECT_EQ(cw->probe.Get(), copyChild->GetComponent<Probe>());
  ASSERT_EQ(cw->list.size(), 3u);
  EXPECT_EQ(cw->list[0].Get(), copyChild);
  EXPECT_EQ(cw->list[1].Get(), far);
  EXPECT_EQ(cw->list[2].Get(), copy);
  EXPECT_EQ(w->inside.Get(), child) << "the original is untouched";
  EXPECT_EQ(w->list[2].Get(), root);
}

// Copies of a template made one after another each point into themselves; an object copied
// before anything referred to it does not lead a later copy astray once something does.
TEST_F(ComponentTest, RepeatedCopiesPointIntoThemselvesAndLaterReferencesStayOutside) {
  ComponentType::Register<Ticker>("Ticker");
  ComponentType::Register<Wiring>("Wiring");
  // Ref 1 points from child a up to the root, so a correct copy has inside equal to the copy's own
  // root. Nothing refers to id 2.
  nlohmann::json json = {
      {"name", "组"},
      {"id", 1},
      {"children",
       {{{"name", "a"},
         {"components", {{{"type", "Wiring"}, {"inside", {{"ref", 1}}}, {"probe", nullptr}}}}},
        {{"name", "b"}, {"id", 2}, {"components", {{{"type", "Ticker"}}}}}}}};
  std::string error;
  auto proto = Prototype::Parse(json, "group.json", error);
  ASSERT_TRUE(proto) << error;
  GameObject* first = Instantiate(proto->Root());
  // If the link from template to copy outlived this first Instantiate, the copies in the loop
  // would point at a destroyed object.
  DestroyImmediate(first);
  for (int i = 0; i < 3; ++i) {
    GameObject* copy = Instantiate(proto->Root());
    auto* w = copy->Find(u"a")->GetComponent<Wiring>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->inside.Get(), copy) << "copy " << i;
  }

  // A live tree whose child had no Ref when it was copied.
  GameObject* tree = GameObject::Create(u"tree");
  GameObject* leaf = GameObject::Create(u"leaf", tree);
  Instantiate(tree);
  GameObject* other = GameObject::Create(u"other");
  // The first Ref to leaf is made after leaf was copied along with tree. Copying other must keep
  // the original leaf as the target, not the duplicate from that earlier copy.
  other->AddComponent<Wiring>()->outside.Reset(leaf);
  GameObject* otherCopy = Instantiate(other);
  EXPECT_EQ(otherCopy->GetComponent<Wiring>()->outside.Get(), leaf);
}

// A copy placed under an inactive parent is registered but not woken; activating the parent
// wakes it, and it starts on the next frame.
TEST_F(ComponentTest, ACopyUnderAnInactiveParentWakesWhenTheParentActivates) {
  ComponentType::Register<Probe>("Probe");
  ComponentType::Register<Ticker>("Ticker");
  nlohmann::json json = {{"name", "card"},
                         {"components", {{{"type", "Ticker"}, {"label", "t"}}}},
                         {"children", {{{"name", "p"}, {"components", {{{"type", "Probe"}}}}}}}};
  std::string error;
  auto proto = Prototype::Parse(json, "card.json", error);
  ASSERT_TRUE(proto) << error;
  GameObject* shelf = GameObject::Create(u"shelf");
  shelf->SetActive(false);
  // Taken after shelf exists, so the difference counts the copy's components alone: one Ticker and
  // one Probe, registered although neither is awake.
  const size_t before = engine.World().BehaviourCount();
  GameObject* copy = Instantiate(proto->Root(), shelf);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(engine.World().BehaviourCount(), before + 2);
  EXPECT_FALSE(copy->ActiveInHierarchy());
  engine.Step(0.016);
  EXPECT_TRUE(Journal().empty());
  // Wakes the copy inside this call, without a frame. The Starts still wait for the next Step and
  // then run in tree order, t before p.
  shelf->SetActive(true);
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable"}));
  engine.Step(0.016);
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable", "t.Start", "p.Start", "t.Update",
                              "p.Update"}));
}

// DestroyImmediate of a tree with no code to run: every Ref below it is absent at once, its
// components leave the frame, and a child's own queued destroy is dropped with it; from inside a
// hook the same holds.
TEST_F(ComponentTest, DestroyImmediateOfAQuietTreeCutsEverythingBelowAtOnce) {
  const size_t before = engine.World().BehaviourCount();
  GameObject* root = GameObject::Create(u"root");
  GameObject* mid = GameObject::Create(u"mid", root);
  GameObject* leaf = GameObject::Create(u"leaf", mid);
  auto* ticker = leaf->AddComponent<Ticker>();
  mid->AddComponent<Wiring>()->inside.Reset(leaf);
  // Taken before the destroy, as the raw pointers cannot tell whether their objects still exist.
  Ref<GameObject> midRef(mid), leafRef(leaf);
  Ref<Ticker> tickerRef(ticker);
  // Leaves a delayed destroy pending on leaf when its root goes, the entry that must be dropped
  // along with the tree.
  Destroy(leaf, 5.0);
  DestroyImmediate(root);
  EXPECT_FALSE(midRef);
  EXPECT_FALSE(leafRef);
  EXPECT_FALSE(tickerRef);
  EXPECT_EQ(engine.World().BehaviourCount(), before);
  engine.StepFrames(2);
  EXPECT_TRUE(Journal().empty()) << "nothing of the tree started or updated";

  // From a hook: the same, the memory going once the hook returns.
  GameObject* host = GameObject::Create(u"host");
  GameObject* doomed = GameObject::Create(u"doomed");
  GameObject* below = GameObject::Create(u"below", doomed);
  Ref<GameObject> belowRef(below);
  // Destroys victim from inside Update and notes at once whether the Ref behind seen has become
  // false. The test sets both pointers after AddComponent and before the frame; a null victim
  // makes Update do nothing.
  struct Killer : Component {
    GameObject* victim = nullptr;
    Ref<GameObject>* seen = nullptr;
    bool absent = false;
    void Update() override {
      if (!victim) return;
      DestroyImmediate(victim);
      // Recorded inside the hook because a check after Step could not tell an immediate cut from
      // one made at the end of the frame.
      absent = !*seen;
      victim = nullptr;
    }
  };
  auto* killer = host->AddComponent<Killer>();
  killer->victim = doomed;
  killer->seen = &belowRef;
  engine.Step(0.016);
  EXPECT_TRUE(killer->absent);
  EXPECT_FALSE(belowRef);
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
  // Starts both listeners while they are active. Switching off afterwards then leaves one
  // receiver, hence one line per event; the three calls deliver without another Step.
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
  // Registered before AddComponent uses the type from code. That later lookup must find this entry
  // and not put another name in its place.
  engine::ComponentType::Register<Named>("命名组件");
  engine::GameObject::Create(u"g")->AddComponent<Named>();
  EXPECT_EQ(engine::ComponentType::Of<Named>().Name(), "命名组件");
  EXPECT_NE(engine::ComponentType::Find("命名组件"), nullptr);
}

TEST(EngineShutdownTest, HooksDuringShutdownMayStillReachTheEngine) {
  struct ReachesOut : engine::Component {
    std::vector<std::string>* out = nullptr;
    // Also asks to destroy its own object while that object is being torn down; the request must
    // not bring a second OnDestroy.
    void OnDestroy() override {
      // Shutdown destroys the kept scene last; the scene manager and world still answer.
      out->push_back(engine::ToUtf8(engine::Engine::Current().Scenes().ActiveSceneName()));
      engine::Destroy(gameObject());
    }
  };
  engine::Log::SetEchoToStdout(false);
  std::vector<std::string> seen;
  {
    // The inner scope ends the engine while seen is still alive, so the hooks that run in its
    // destructor have somewhere to write. Two entries mean one call each for normal and kept.
    engine::Engine e;
    auto* kept = engine::GameObject::Create(u"kept");
    kept->AddComponent<ReachesOut>()->out = &seen;
    engine::DontDestroyOnLoad(kept);
    engine::GameObject::Create(u"normal")->AddComponent<ReachesOut>()->out = &seen;
  }
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
