/*
 * Exercises the life and hierarchy of game objects against a real engine that is stepped by hand.
 * Objects made with GameObject::Create belong to the fixture's engine, and a plain Destroy only
 * marks them until a Step ends, so the tests hold a Ref where they must look at an object after it
 * may be gone. Probe components write their lifecycle calls to a shared journal, which shows how
 * often and in what order hooks ran. The transform tests compare positions and matrices with
 * values worked out by hand or rebuilt from local values.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Probe.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

namespace {

// Each test gets its own engine, since the framework builds a new fixture per test. The journal
// outlives the fixture, so SetUp has to empty it.
class GameObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    Journal().clear();
  }
  Engine engine;
};

TEST_F(GameObjectTest, RefIsAbsentOnlyAfterTheFrameEnds) {
  Ref<GameObject> never;
  EXPECT_FALSE(never.IsSet());
  EXPECT_FALSE(never.IsDestroyed());

  GameObject* g = GameObject::Create(u"a");
  Ref<GameObject> ref(g);
  Destroy(g);
  EXPECT_TRUE(ref) << "destroy takes effect at the end of the frame";
  EXPECT_TRUE(ref->IsDestroyPending());
  engine.Step(1.0 / 60);
  EXPECT_FALSE(ref);
  // IsSet() stays true after the object has gone; together with IsDestroyed() it tells a reference
  // that lost its object from one that never had any.
  EXPECT_TRUE(ref.IsSet());
  EXPECT_TRUE(ref.IsDestroyed());
}

TEST_F(GameObjectTest, DestroyAfterDelayAndImmediately) {
  Ref<GameObject> later(GameObject::Create(u"later"));
  Ref<GameObject> now(GameObject::Create(u"now"));
  Destroy(later.Get(), 0.5);
  DestroyImmediate(now.Get());
  EXPECT_FALSE(now);
  engine.StepFrames(20, 0.02);  // 0.4 s
  EXPECT_TRUE(later);
  // Six more frames bring the total to 26 * 0.02 = 0.52 s, just past the delay of 0.5 s.
  engine.StepFrames(6, 0.02);
  EXPECT_FALSE(later);
}

// Runs a callback from its OnDestroy (a destroy made inside a destroy's hook).
class OnDestroyDoes : public Component {
 public:
  std::function<void()> action;

 protected:
  void OnDestroy() override {
    if (action) action();
  }
};

// The destroy queue holds objects by pointer; every other way an object leaves (a second mark,
// an ancestor's destroy, an unload, a hook) must leave it neither dangling nor destroying twice.
TEST_F(GameObjectTest, QueuedDestroysMeetEveryOtherWayOut) {
  // A parent `p` with the children `a`, `b` and `c`, built anew for every case in a scene of its
  // own.
  struct Family {
    Scene* scene;
    GameObject *p, *a, *b, *c;
  };
  // The alive strings name the objects still living, in the order p, a, b, c: "pac" means that
  // only `b` has gone. A null `later` means nothing more is done between the two checks.
  struct Case {
    const char* name;
    std::function<void(Family&)> act;    // before the first frame
    const char* aliveSoon;               // after 0.1 s
    std::function<void(Family&)> later;  // then
    const char* aliveLate;               // after 1 s
  };
  auto hook = [](GameObject* g, std::function<void()> f) {
    g->AddComponent<OnDestroyDoes>()->action = std::move(f);
  };
  // The delay is 0.5 s and the checks fall at 0.1 s and 1 s. In "delayed ones move up the queue",
  // `b` goes in the first frame, which leaves "pac", and the entries of `a` and `c` must survive
  // that removal to run out later, which leaves "p". When one object is marked twice, the earlier
  // time wins whichever call came first.
  const Case cases[] = {
      {"twice", [](Family& f) { Destroy(f.a), Destroy(f.a); }, "pbc", nullptr, "pbc"},
      {"delayed, then now", [](Family& f) { Destroy(f.a, 0.5), Destroy(f.a); }, "pbc", nullptr,
       "pbc"},
      {"now, then delayed", [](Family& f) { Destroy(f.a), Destroy(f.a, 0.5); }, "pbc", nullptr,
       "pbc"},
      {"delayed ones move up the queue",
       [](Family& f) { Destroy(f.b), Destroy(f.a, 0.5), Destroy(f.c, 0.5); }, "pac", nullptr, "p"},
      {"freed at once after its entry moved",
       [](Family& f) { Destroy(f.b), Destroy(f.a, 0.5), Destroy(f.c, 0.5); }, "pac",
       [](Family& f) { DestroyImmediate(f.c); }, "p"},
      {"ancestor destroyed at once",
       [](Family& f) { Destroy(f.a), Destroy(f.b, 0.5), DestroyImmediate(f.p); }, "", nullptr, ""},
      {"parent queued first", [](Family& f) { Destroy(f.p), Destroy(f.a); }, "", nullptr, ""},
      {"scene unloaded",
       [](Family& f) {
         // One mark is due at once and one is delayed, so entries of both kinds are outstanding
         // when the unload frees their objects.
         Destroy(f.a), Destroy(f.b, 0.5);
         Engine::Current().World().UnloadScene(f.scene);
       },
       "", nullptr, ""},
      {"marked in a hook",
       [hook](Family& f) {
         // `b` enters the queue while the destroy of `a` is being carried out, so the queue grows
         // during its own processing. Both are gone by the first check.
         hook(f.a, [b = f.b] { Destroy(b); });
         Destroy(f.a);
       },
       "pc", nullptr, "pc"},
      {"queued sibling destroyed at once in a hook",
       [hook](Family& f) {
         // `c` has its own entry in the queue when the hook of `a` frees it. That entry must not
         // be followed afterwards, and `c` must still get just one OnDestroy.
         hook(f.a, [c = f.c] { DestroyImmediate(c); });
         Destroy(f.a), Destroy(f.c);
       },
       "pb", nullptr, "pb"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Journal().clear();
    World& world = engine.World();
    Family f{world.CreateScene(u"family"), nullptr, nullptr, nullptr, nullptr};
    // A root object is created in the active scene, so this has to come before `p` is made;
    // otherwise unloading the family's scene would not take the objects along.
    world.SetActiveScene(f.scene);
    f.p = GameObject::Create(u"p");
    f.a = GameObject::Create(u"a", f.p);
    f.b = GameObject::Create(u"b", f.p);
    f.c = GameObject::Create(u"c", f.p);
    std::vector<std::pair<char, Ref<GameObject>>> refs;
    // Only the first pair spells out its type; that fixes the element type of the list, and the
    // other braces convert to it.
    for (auto [name, g] : {std::pair{'p', f.p}, {'a', f.a}, {'b', f.b}, {'c', f.c}}) {
      // The label becomes the prefix of the journal lines, such as "a.OnDestroy", which are
      // counted below.
      g->AddComponent<Probe>()->label = std::string(1, name);
      refs.emplace_back(name, g);
    }
    // Asks the references and not the raw pointers in `f`, which dangle once an object is freed.
    auto alive = [&] {
      std::string out;
      for (auto& [name, ref] : refs)
        if (ref) out += name;
      return out;
    };
    k.act(f);
    engine.StepSeconds(0.1);
    EXPECT_EQ(alive(), k.aliveSoon);
    if (k.later) k.later(f);
    // Brings the total to 1 s, so every delayed destroy has run out by the second check.
    engine.StepSeconds(0.9);
    EXPECT_EQ(alive(), k.aliveLate);
    for (auto& [name, ref] : refs) {
      std::string line = std::string(1, name) + ".OnDestroy";
      // Exactly one OnDestroy for an object that has gone and none for one that lives: a second
      // destroy would count 2, a skipped hook 0.
      EXPECT_EQ(std::count(Journal().begin(), Journal().end(), line), ref ? 0 : 1) << line;
    }
    // The unload case has already removed its scene, and `f.scene` must not be used then. In the
    // other cases the scene goes here, so that the next case finds no second "family".
    if (world.FindScene(u"family")) world.UnloadScene(f.scene);
  }
}

TEST_F(GameObjectTest, ChildrenAndComponentsDieWithTheirParent) {
  GameObject* root = GameObject::Create(u"root");
  GameObject* child = GameObject::Create(u"child", root);
  Ref<Probe> probe(child->AddComponent<Probe>());
  Ref<GameObject> childRef(child);
  // Only the root is marked, yet a single step must also clear the references to the child and to
  // the component on it.
  Destroy(root);
  engine.Step(0.016);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probe);
  EXPECT_TRUE(probe.IsDestroyed());
}

TEST_F(GameObjectTest, HierarchyOrderAndPaths) {
  GameObject* root = GameObject::Create(u"画布");
  GameObject* a = GameObject::Create(u"a", root);
  GameObject* b = GameObject::Create(u"b", root);
  GameObject* c = GameObject::Create(u"c", b);
  EXPECT_EQ(root->Find(u"b/c"), c);
  EXPECT_EQ(root->Find(u"a"), a);
  EXPECT_EQ(root->Find(u"b/x"), nullptr);
  EXPECT_EQ(b->SiblingIndex(), 1);
  // Moving `b` to the front shifts `a` from index 0 to 1.
  b->SetAsFirstSibling();
  EXPECT_EQ(root->Child(0), b);
  EXPECT_EQ(a->SiblingIndex(), 1);
  c->SetActive(false);
  EXPECT_EQ(root->Find(u"b/c"), c) << "path lookup below an object includes inactive ones";
  EXPECT_EQ(GameObject::FindInScenes(u"画布/b/c"), nullptr) << "global lookups see active only";
  EXPECT_EQ(GameObject::FindInScenes(u"画布/b"), b);
  // A name without a slash matches at any depth: `a` is a child here, not a root.
  EXPECT_EQ(GameObject::FindInScenes(u"a"), a);
}

TEST_F(GameObjectTest, TagsAreFoundInSiblingOrder) {
  GameObject* root = GameObject::Create(u"root");
  std::vector<GameObject*> made;
  for (auto name : {u"x", u"y", u"z"}) {
    GameObject* g = GameObject::Create(name, root);
    g->SetTag(u"Canvas");
    made.push_back(g);
  }
  // The last one made moves to the front, so the sibling order is z, x, y while the creation order
  // stays x, y, z. The checks below tell the two apart.
  made[2]->SetSiblingIndex(0);
  auto found = GameObject::FindGameObjectsWithTag(u"Canvas");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], made[2]);
  EXPECT_EQ(found[1], made[0]);
  EXPECT_EQ(GameObject::FindWithTag(u"Canvas"), made[2]);
  made[2]->SetActive(false);
  // With z inactive the search passes on to x, the next in sibling order.
  EXPECT_EQ(GameObject::FindWithTag(u"Canvas"), made[0]);
}

TEST_F(GameObjectTest, WorldTransformFollowsParents) {
  GameObject* parent = GameObject::Create(u"p");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalScale({2, 2, 1});
  parent->SetLocalEulerAngles({0, 0, 90});
  GameObject* child = GameObject::Create(u"c", parent);
  child->SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees to
  // (0, 2, 0) and moves to (10, 2, 0).
  Vec3 w = child->Position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);
  // Sets a world position, so the parent's transform has to be undone to get the local one: (-10,
  // 0, 0) turned back is (0, 10, 0), and halved it is (0, 5, 0).
  child->SetPosition({0, 0, 0});
  EXPECT_NEAR(child->Position().x, 0, 1e-4);
  EXPECT_NEAR(child->Position().y, 0, 1e-4);

  // Re-parenting keeps the world position unless asked not to.
  GameObject* other = GameObject::Create(u"o");
  other->SetLocalPosition({-5, 3, 0});
  child->SetPosition({4, 4, 0});
  // `other` has neither rotation nor scale, so keeping (4, 4, 0) in the world makes the local
  // position (9, 1, 0).
  child->SetParent(other, true);
  EXPECT_NEAR(child->Position().x, 4, 1e-4);
  EXPECT_NEAR(child->Position().y, 4, 1e-4);
  Vec3 local = child->LocalPosition();
  // Now the local (9, 1, 0) stays and the world position jumps: under `parent` it becomes (8, 18,
  // 0).
  child->SetParent(parent, false);
  EXPECT_EQ(child->LocalPosition(), local);
}

// The world matrix made from scratch along the chain, in the order LocalToWorld uses.
Mat4 GameObjectTestFreshWorld(const GameObject* g) {
  Mat4 m = Mat4::TRS(g->LocalPosition(), g->LocalEulerAngles(), g->LocalScale());
  // Multiplies each ancestor on from the left, giving top * (mid * leaf). Another grouping could
  // round differently, and the test below compares without tolerance.
  for (const GameObject* p = g->Parent(); p; p = p->Parent())
    m = Mat4::TRS(p->LocalPosition(), p->LocalEulerAngles(), p->LocalScale()) * m;
  return m;
}

// A world matrix read once is kept: whatever moves the object or an ancestor afterwards must show
// in the next read, to the bit.
TEST_F(GameObjectTest, KeptWorldMatricesFollowEveryChangeAbove) {
  struct Tree {
    GameObject *top, *mid, *leaf, *other;
  };
  struct Case {
    // The change names the object to read because the copying cases must look at the copy's leaf
    // and not at the original one.
    const char* name;
    std::function<GameObject*(Tree&)> change;  // returns the object to read afterwards
  };
  // The cases cover local setters, world setters, re-parenting and copying. All but the copies
  // change something above `leaf` and never `leaf` itself, so its matrix has to notice a change
  // made elsewhere. The copies start from an object whose matrices are already kept, and must not
  // take those over under a new parent.
  const Case cases[] = {
      {"top moved", [](Tree& t) { t.top->SetLocalPosition({7, -2, 0}); return t.leaf; }},
      {"top turned", [](Tree& t) { t.top->SetLocalEulerAngles({0, 0, 33}); return t.leaf; }},
      {"mid scaled", [](Tree& t) { t.mid->SetLocalScale({3, 0.5f, 1}); return t.leaf; }},
      {"mid translated", [](Tree& t) { t.mid->Translate({1, 1, 0}); return t.leaf; }},
      {"mid set in world", [](Tree& t) { t.mid->SetPosition({-4, 9, 0}); return t.leaf; }},
      {"mid turned in world", [](Tree& t) { t.mid->SetRotationZ(-120); return t.leaf; }},
      {"mid re-parented, world kept",
       [](Tree& t) { t.mid->SetParent(t.other, true); return t.leaf; }},
      {"mid re-parented, local kept",
       [](Tree& t) { t.mid->SetParent(t.other, false); return t.leaf; }},
      {"mid made a root", [](Tree& t) { t.mid->SetParent(nullptr, false); return t.leaf; }},
      {"copy under another parent",
       [](Tree& t) { return Instantiate(t.mid, t.other)->Child(0); }},
      {"copy at a world position",
       [](Tree& t) { return Instantiate(t.mid, Vec3{5, 5, 0}, t.other)->Child(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree t;
    t.top = GameObject::Create(u"top");
    t.top->SetLocalPosition({10, 0, 0});
    t.top->SetLocalEulerAngles({0, 0, 90});
    t.mid = GameObject::Create(u"mid", t.top);
    t.mid->SetLocalPosition({1, 2, 0});
    t.mid->SetLocalScale({2, 2, 1});
    t.leaf = GameObject::Create(u"leaf", t.mid);
    t.leaf->SetLocalPosition({0.5f, -1, 0});
    t.leaf->SetLocalEulerAngles({0, 0, 15});
    t.other = GameObject::Create(u"other");
    t.other->SetLocalPosition({-3, 4, 0});
    t.other->SetLocalEulerAngles({0, 0, -45});
    // Without these reads nothing would be kept yet, and a missed update could not show.
    t.leaf->Position();  // every matrix on the chain is now kept
    t.mid->LocalToWorld();
    GameObject* read = c.change(t);
    ASSERT_NE(read, nullptr);
    // Built from local values alone, before LocalToWorld() is called, so making the expected
    // matrix does not depend on the kept one.
    Mat4 want = GameObjectTestFreshWorld(read);
    Mat4 got = read->LocalToWorld();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(got.m[i], want.m[i]) << "element " << i;
    // Position() is checked on its own, through the parent's matrix. Each object read here has a
    // parent, so the helper never gets null.
    EXPECT_EQ(read->Position(),
              GameObjectTestFreshWorld(read->Parent()).TransformPoint(read->LocalPosition()));
    for (GameObject* g : {t.top, t.other}) Destroy(g);
    engine.Step(1.0 / 60);
  }
}

TEST_F(GameObjectTest, ComponentLookupsIncludeInactiveOnlyWhenAsked) {
  GameObject* root = GameObject::Create(u"root");
  GameObject* child = GameObject::Create(u"child", root);
  GameObject* grandchild = GameObject::Create(u"grand", child);
  Probe* deep = grandchild->AddComponent<Probe>();
  // Only the middle object is switched off; the probe's own object keeps its flag but counts as
  // inactive through its parent.
  child->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), deep);
  EXPECT_EQ(grandchild->GetComponentInParent<Probe>(true), deep);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 1u);
  // A lookup that starts from a component searches the object it sits on, so it finds itself.
  EXPECT_EQ(deep->GetComponent<Probe>(), deep);
}

TEST_F(GameObjectTest, GetOrAddFindsTheFirstLiveComponentOrAddsOne) {
  GameObject* g = GameObject::Create(u"g");
  bool added = false;
  Probe* made = GetOrAddComponent<Probe>(*g, &added);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(added);
  // `added` is written on every call, so the true left by the first call turns false here.
  EXPECT_EQ(GetOrAddComponent<Probe>(*g, &added), made);
  EXPECT_FALSE(added);
  EXPECT_EQ(g->GetComponents<Probe>().size(), 1u);
  // One waiting to be destroyed does not count: a fresh one is added beside it.
  Destroy(made);
  // `made` is still attached until the frame ends, but it is already marked and has to be passed
  // over.
  Probe* fresh = GetOrAddComponent<Probe>(*g, &added);
  EXPECT_TRUE(added);
  EXPECT_NE(fresh, made);
  // `made` still comes before `fresh` on the object, so returning `fresh` shows that marked ones
  // are skipped and not just counted. The flag may be left out.
  EXPECT_EQ(GetOrAddComponent<Probe>(*g), fresh);
}

TEST_F(GameObjectTest, RemovingAComponentAtOnce) {
  GameObject* g = GameObject::Create(u"g");
  // Held through a Ref because the component is freed on the next line and a raw pointer could not
  // be asked afterwards.
  Ref<Probe> p(g->AddComponent<Probe>());
  DestroyImmediate(p.Get());
  EXPECT_FALSE(p);
  EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
  // No frame is stepped, so all four calls happen inside AddComponent and DestroyImmediate.
  // OnDisable comes before OnDestroy.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable",
                                                 "p.OnDestroy"}));
}

TEST_F(GameObjectTest, ParentingUnderOwnDescendantIsRefused) {
  GameObject* a = GameObject::Create(u"a");
  GameObject* b = GameObject::Create(u"b", a);
  // Accepting this would close a loop between the two, and walks up the parents would never end.
  // The refusal leaves both links as they were.
  a->SetParent(b);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(a->Parent(), nullptr);
}

}  // namespace

// Stands after the unnamed namespace closes, but the fixture's name is still visible in the rest
// of the file.
TEST_F(GameObjectTest, TheDefaultTagIsUntagged) {
  GameObject* plain = GameObject::Create(u"plain");
  GameObject* tagged = GameObject::Create(u"tagged");
  tagged->SetTag(u"Player");
  EXPECT_EQ(plain->Tag(), u"Untagged");
  EXPECT_TRUE(plain->CompareTag(u"Untagged"));
  // The empty string is a tag of its own and not another way to write the default.
  EXPECT_FALSE(plain->CompareTag(u""));
  auto untagged = GameObject::FindGameObjectsWithTag(u"Untagged");
  EXPECT_EQ(untagged, std::vector<GameObject*>{plain});
  tagged->SetTag(u"Untagged");
  EXPECT_EQ(tagged->Tag(), u"Untagged");
  // Setting the default tag by hand makes the object findable just like one that was never tagged.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag(u"Untagged").size(), 2u);
  EXPECT_EQ(GameObject::FindWithTag(u"Player"), nullptr);
}
