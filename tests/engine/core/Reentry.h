#pragma once
// Re-entrancy probes shared by the core and UI tests. Every `Counted` component checks the hook
// contract on itself (Awake once, OnEnable/OnDisable alternating, Start once while enabled, Update
// only while enabled, OnDestroy once after OnDisable, nothing after OnDestroy, and OnDestroy before
// the memory goes if Awake ran) and writes what it finds into Violations(). An `Actor` is a
// Counted component that does one re-entrant thing from one place (the Plan).
//
// The scene "重入甲" (tests/fixtures/content/scenes) holds:  父 / { 甲 (Actor) / 子 , 乙 }.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace reentry {

enum class Site { Awake, OnEnable, Start, Update, OnDisable, OnDestroy, Listener, Task, Click };
enum class Act {
  LoadNow,         // single load of "重入乙"
  LoadAdditive,    // additive load of "重入乙"
  UnloadOwnScene,  // unload "重入甲"
  DestroySelf,     // DestroyImmediate of the actor's object
  DestroyParent,   // ... of 父
  DestroySibling,  // ... of 乙
  DestroyChild,    // ... of 子
  AddComponent,    // a Counted added to the actor's object
  Instantiate,     // a copy of 乙 placed under the actor's object
};

inline const char* SiteName(Site s) {
  static const char* names[] = {"Awake",     "OnEnable", "Start", "Update",       "OnDisable",
                                "OnDestroy", "listener", "task",  "click handler"};
  return names[static_cast<int>(s)];
}

struct Plan {
  Site site = Site::Update;
  Act act = Act::DestroySelf;
  bool acted = false;
  // Set by the actor's Awake: what the acts aim at.
  engine::Ref<engine::GameObject> self, parent, sibling, child;
};
inline Plan& ThePlan() {
  static Plan p;
  return p;
}

inline std::vector<std::string>& Violations() {
  static std::vector<std::string> v;
  return v;
}

class Counted : public engine::Component {
 public:
  std::string label = "?";
  template <class T>
  static void DescribeCounted(engine::FieldList<T>& f) {
    f.Field("label", static_cast<std::string T::*>(&Counted::label));
  }
  static void Describe(engine::FieldList<Counted>& f) { DescribeCounted(f); }
  ~Counted() override {
    if (awake_ && !destroyed_) Bad("freed without OnDestroy");
    if (enabled_) Bad("freed while enabled");
  }

 protected:
  void Awake() override {
    Check("Awake");
    if (awake_) Bad("Awake twice");
    awake_ = true;
  }
  void OnEnable() override {
    Check("OnEnable");
    if (!awake_) Bad("OnEnable before Awake");
    if (enabled_) Bad("OnEnable twice");
    enabled_ = true;
  }
  void Start() override {
    Check("Start");
    if (started_) Bad("Start twice");
    if (!enabled_) Bad("Start while disabled");
    started_ = true;
  }
  void Update() override {
    Check("Update");
    if (!enabled_) Bad("Update while disabled");
  }
  void OnDisable() override {
    Check("OnDisable");
    if (!enabled_) Bad("OnDisable without OnEnable");
    enabled_ = false;
  }
  void OnDestroy() override {
    Check("OnDestroy");
    if (enabled_) Bad("OnDestroy while enabled");
    destroyed_ = true;
  }
  void Bad(const std::string& what) { Violations().push_back(label + ": " + what); }

 private:
  void Check(const char* hook) {
    if (destroyed_) Bad(std::string(hook) + " after OnDestroy");
  }
  bool awake_ = false, enabled_ = false, started_ = false, destroyed_ = false;
};

// Does the planned act (once), from wherever the plan says.
inline void DoAct() {
  Plan& p = ThePlan();
  if (p.acted) return;
  p.acted = true;
  engine::Engine& e = engine::Engine::Current();
  switch (p.act) {
    case Act::LoadNow:
      e.Scenes().LoadNow(u"重入乙");
      break;
    case Act::LoadAdditive:
      e.Scenes().LoadNow(u"重入乙", engine::LoadSceneMode::Additive);
      break;
    case Act::UnloadOwnScene:
      e.Scenes().UnloadScene(u"重入甲");
      break;
    case Act::DestroySelf:
      engine::DestroyImmediate(p.self.Get());
      break;
    case Act::DestroyParent:
      engine::DestroyImmediate(p.parent.Get());
      break;
    case Act::DestroySibling:
      engine::DestroyImmediate(p.sibling.Get());
      break;
    case Act::DestroyChild:
      engine::DestroyImmediate(p.child.Get());
      break;
    case Act::AddComponent:
      if (auto* g = p.self.Get())
        if (auto* c = g->AddComponent<Counted>()) c->label = "added";
      break;
    case Act::Instantiate:
      if (p.self && p.sibling) engine::Instantiate(p.sibling.Get(), p.self.Get());
      break;
  }
}

class Actor : public Counted {
 public:
  static void Describe(engine::FieldList<Actor>& f) { DescribeCounted(f); }

 protected:
  void Awake() override {
    Counted::Awake();
    Plan& p = ThePlan();
    engine::GameObject* g = gameObject();
    p.self.Reset(g);
    p.parent.Reset(g->Parent());
    p.child.Reset(g->Find(u"子"));
    if (g->Parent()) p.sibling.Reset(g->Parent()->Find(u"乙"));
    At(Site::Awake);
  }
  void OnEnable() override {
    Counted::OnEnable();
    At(Site::OnEnable);
  }
  void Start() override {
    Counted::Start();
    if (ThePlan().site == Site::Task) StartCoroutine(Acting());
    At(Site::Start);
  }
  void Update() override {
    Counted::Update();
    At(Site::Update);
  }
  void OnDisable() override {
    Counted::OnDisable();
    At(Site::OnDisable);
  }
  void OnDestroy() override {
    Counted::OnDestroy();
    At(Site::OnDestroy);
  }

 private:
  void At(Site s) {
    if (ThePlan().site == s) DoAct();
  }
  int afterAct_ = 0;
  engine::Task Acting() {
    co_await engine::NextFrame();
    DoAct();
    ++afterAct_;  // the owner's memory must still be there until the task suspends
    co_await engine::NextFrame();
    ++afterAct_;
  }
};

}  // namespace reentry
