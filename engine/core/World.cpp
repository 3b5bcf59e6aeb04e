#include "engine/core/World.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"

namespace engine {

namespace {
// Pre-order snapshot of a tree's objects, so hooks that add or remove objects can't upset the walk.
void Collect(GameObject& g, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(&g);
  for (auto& c : g.Children()) Collect(*c, out);
}

std::vector<Ref<GameObject>> Snapshot(GameObject& root) {
  std::vector<Ref<GameObject>> out;
  out.reserve(64);
  Collect(root, out);
  return out;
}

std::vector<Ref<Component>> ComponentsOf(GameObject& g) {
  std::vector<Ref<Component>> out;
  out.reserve(g.Components().size());
  for (auto& c : g.Components()) out.emplace_back(c.get());
  return out;
}
}  // namespace

World::World(TaskScheduler& tasks) : tasks_(tasks) {
  kept_ = CreateScene(u"DontDestroyOnLoad");
  active_ = nullptr;
}

World::~World() {
  UnloadAll();
}

void World::UnloadAll() {
  // Destroy scene contents with their hooks, newest scene first, the kept scene last.
  while (scenes_.size() > 1 || (scenes_.size() == 1 && scenes_.front().get() != kept_)) {
    Scene* victim = nullptr;
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
      if (it->get() != kept_) {
        victim = it->get();
        break;
      }
    if (!victim) break;
    UnloadScene(victim);
  }
  if (kept_) UnloadScene(kept_);
}

Scene& World::ActiveScene() {
  if (!active_) {
    for (auto& s : scenes_)
      if (s.get() != kept_) {
        active_ = s.get();
        break;
      }
    if (!active_) active_ = CreateScene(u"");
  }
  return *active_;
}

void World::SetActiveScene(Scene* scene) {
  if (scene && scene != kept_) active_ = scene;
}

Scene& World::KeptScene() {
  return *kept_;
}

Scene* World::CreateScene(std::u16string name) {
  auto scene = std::make_unique<Scene>(std::move(name), nextHandle_++);
  Scene* raw = scene.get();
  // The kept scene stays last in load order.
  auto pos =
      std::find_if(scenes_.begin(), scenes_.end(), [this](auto& s) { return s.get() == kept_; });
  scenes_.insert(pos, std::move(scene));
  return raw;
}

Scene* World::FindScene(std::u16string_view name) const {
  for (auto& s : scenes_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

void World::UnloadScene(Scene* scene) {
  if (!scene) return;
  while (!scene->roots_.empty()) {
    GameObject* root = scene->roots_.back().get();
    DestroyNow(root);
    if (!scene->roots_.empty() && scene->roots_.back().get() == root) scene->roots_.pop_back();
  }
  scene->loaded_ = false;
  if (active_ == scene) active_ = nullptr;
  if (scene == kept_) kept_ = nullptr;
  std::erase_if(scenes_, [scene](auto& s) { return s.get() == scene; });
}

void World::AddRoot(Scene& scene, std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  object->scene_ = &scene;
  scene.roots_.push_back(std::move(object));
}

GameObject* World::Attach(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject* raw = object.get();
  if (parent && parent->prototype_) {
    Log::Error("[World] cannot place a copy inside a template");
    parent = nullptr;
  }
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = nullptr;
    parent->children_.push_back(std::move(object));
  } else {
    AddRoot(ActiveScene(), std::move(object));
  }
  return raw;
}

namespace {

// Itanium C++ ABI (g++ and clang): a pointer to a virtual member function holds 1 + the byte offset
// of its slot in the vtable, and an object starts with its vtable pointer.
using Hook = void (Component::*)();
static_assert(sizeof(Hook) == 2 * sizeof(std::ptrdiff_t));

const void* VtableEntry(const Component& c, Hook hook) {
  std::ptrdiff_t rep[2];
  std::memcpy(rep, &hook, sizeof rep);
  const void* const* vtable;
  std::memcpy(&vtable, static_cast<const void*>(&c), sizeof vtable);
  return vtable[(rep[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*))];
}

}  // namespace

int World::HookMaskOf(Component& c) {
  const ComponentType* type = c.type_;
  if (type && type->HookMask() >= 0) return type->HookMask();
  // A type overrides a hook when its vtable slot differs from the base's.
  static Component* base = new Component();
  auto overrides = [&](Hook h) { return VtableEntry(c, h) != VtableEntry(*base, h); };
  int mask = 0;
  if (overrides(&Component::FixedUpdate)) mask |= 1 << kFixed;
  if (overrides(&Component::Update)) mask |= 1 << kUpdate;
  if (overrides(&Component::LateUpdate)) mask |= 1 << kLate;
  if (type) type->SetHookMask(mask);
  return mask;
}

void World::Register(Component& c) {
  if (c.slots_[kAll] >= 0) return;
  int mask = HookMaskOf(c) | (1 << kAll);
  for (int l = 0; l < 4; ++l) {
    if (!(mask & (1 << l))) continue;
    c.slots_[l] = static_cast<int>(lists_[l].items.size());
    lists_[l].items.push_back(&c);
    ++lists_[l].live;
  }
}

void World::Unregister(Component& c) {
  for (int l = 0; l < 4; ++l) {
    if (c.slots_[l] < 0) continue;
    lists_[l].items[c.slots_[l]] = nullptr;
    c.slots_[l] = -1;
    --lists_[l].live;
  }
}

void World::Compact() {
  if (iterating_ > 0) return;
  for (int l = 0; l < 4; ++l) {
    auto& list = lists_[l];
    if (list.items.size() < 2 * list.live + 64) continue;
    size_t out = 0;
    for (Component* c : list.items) {
      if (!c) continue;
      c->slots_[l] = static_cast<int>(out);
      list.items[out++] = c;
    }
    list.items.resize(out);
  }
}

void World::ReportHookException(const Component& c, const char* hook) {
  std::string what;
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown exception";
  }
  std::string object = c.gameObject() ? ToUtf8(c.gameObject()->Name()) : "?";
  Log::Exception("[" + c.TypeName() + "] " + hook + " threw: " + what,
                 c.TypeName() + "." + hook + " on \"" + object + "\"");
}

void World::Deliver(Component& c, const char* hook, void (Component::*fn)()) {
  try {
    (c.*fn)();
  } catch (...) {
    ReportHookException(c, hook);
  }
}

void World::EnableComponent(Component& c) {
  if (c.enableCalled_ || c.destroyed_) return;
  c.enableCalled_ = true;
  if (!c.started_) pendingStart_.emplace_back(&c);
  Deliver(c, "OnEnable", &Component::OnEnable);
}

void World::DisableComponent(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  Deliver(c, "OnDisable", &Component::OnDisable);
}

void World::OnComponentAdded(Component& c) {
  Register(c);
  GameObject* g = c.owner_;
  if (!g->activeInHierarchy_) return;
  Ref<Component> keep(&c);
  c.awoken_ = true;
  Deliver(c, "Awake", &Component::Awake);
  if (keep && c.enabled_ && g->activeInHierarchy_) EnableComponent(c);
}

void World::OnEnabledChanged(Component& c) {
  GameObject* g = c.owner_;
  if (!g || g->prototype_ || !g->activeInHierarchy_) return;
  if (c.enabled_) {
    EnableComponent(c);
  } else {
    DisableComponent(c);
  }
}

void World::Activate(GameObject& root) {
  GameObject* parent = root.parent_;
  root.RecomputeActive(parent ? parent->activeInHierarchy_ : true);
  auto objects = Snapshot(root);
  for (auto& ref : objects)
    for (auto& c : ref->components_) Register(*c);
  for (auto& ref : objects) {
    // Index loop with re-checks: a hook may add components or destroy objects of this tree.
    for (size_t i = 0; ref && ref->activeInHierarchy_ && i < ref->components_.size(); ++i) {
      Component* c = ref->components_[i].get();
      if (c->destroyed_) continue;
      Ref<Component> keep(c);
      if (!c->awoken_) {
        c->awoken_ = true;
        Deliver(*c, "Awake", &Component::Awake);
      }
      if (keep && c->enabled_ && ref && ref->activeInHierarchy_) EnableComponent(*c);
    }
  }
}

void World::UpdateActive(GameObject& object) {
  if (object.prototype_) {
    object.RecomputeActive(false);
    return;
  }
  std::vector<Ref<GameObject>> changed;
  bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
  // Walk by hand: record the objects whose state flips.
  std::function<void(GameObject&, bool)> walk = [&](GameObject& g, bool pa) {
    bool now = pa && g.activeSelf_;
    if (now != g.activeInHierarchy_) {
      g.activeInHierarchy_ = now;
      changed.emplace_back(&g);
    }
    for (auto& child : g.children_) walk(*child, now);
  };
  walk(object, parentActive);
  if (changed.empty()) return;
  bool nowActive = changed.front()->activeInHierarchy_;
  for (auto& ref : changed) {
    if (!ref) continue;
    for (auto& cref : ComponentsOf(*ref)) {
      if (!cref || cref->destroyed_) continue;
      if (nowActive) {
        if (!ref->activeInHierarchy_) break;
        if (!cref->awoken_) {
          cref->awoken_ = true;
          Deliver(*cref, "Awake", &Component::Awake);
        }
        if (cref && cref->enabled_ && ref && ref->activeInHierarchy_) EnableComponent(*cref);
      } else {
        DisableComponent(*cref);
        if (cref) tasks_.StopAllOf(cref.Get());
      }
    }
  }
}

void World::MarkForDestroy(Object* object, double at, bool now) {
  if (!object) return;
  if (now) object->destroyPending_ = true;
  destroyQueue_.push_back({object->Life(), at});
}

void World::ProcessDestroyQueue(double now) {
  for (int pass = 0; pass < 16 && !destroyQueue_.empty(); ++pass) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : destroyQueue_) (p.at <= now + 1e-9 ? due : later).push_back(p);
    destroyQueue_ = std::move(later);
    if (due.empty()) break;
    for (auto& p : due) {
      Object* o = p.target->object;
      if (!o) continue;
      if (auto* g = dynamic_cast<GameObject*>(o)) {
        DestroyNow(g);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyNow(c);
      }
    }
  }
  Compact();
}

void World::DestroyTree(GameObject& root) {
  auto objects = Snapshot(root);
  for (auto& ref : objects) {
    if (!ref) continue;
    ref->destroyPending_ = true;
    for (auto& c : ref->components_) c->destroyPending_ = true;
  }
  // OnDisable for everything still enabled, then OnDestroy, as two passes over the tree.
  for (auto& ref : objects) {
    if (!ref) continue;
    for (auto& cref : ComponentsOf(*ref)) {
      if (!cref) continue;
      DisableComponent(*cref);
      if (cref) tasks_.StopAllOf(cref.Get());
    }
  }
  for (auto& ref : objects) {
    if (!ref) continue;
    for (auto& cref : ComponentsOf(*ref)) {
      if (!cref || cref->destroyed_) continue;
      cref->destroyed_ = true;
      if (cref->awoken_) Deliver(*cref, "OnDestroy", &Component::OnDestroy);
      if (cref) tasks_.StopAllOf(cref.Get());
    }
  }
  for (auto& ref : objects) {
    if (!ref) continue;
    for (auto& c : ref->components_) {
      Unregister(*c);
      c->Sever();
    }
    ref->Sever();
  }
}

void World::DestroyNow(GameObject* g) {
  if (!g) return;
  if (g->prototype_) {
    Log::Error("[World] a template's objects cannot be destroyed");
    return;
  }
  Ref<GameObject> keep(g);
  GameObject* parent = g->parent_;
  Scene* scene = parent ? nullptr : g->scene_;
  DestroyTree(*g);
  // The memory goes with the owning vector entry; Refs were severed above.
  if (parent) {
    std::erase_if(parent->children_, [g](auto& c) { return c.get() == g; });
  } else if (scene) {
    std::erase_if(scene->roots_, [g](auto& c) { return c.get() == g; });
  }
  Compact();
}

void World::DestroyNow(Component* c) {
  if (!c || c->destroyed_) return;
  GameObject* g = c->owner_;
  c->destroyPending_ = true;
  if (g && g->prototype_) {
    std::erase_if(g->components_, [c](auto& p) { return p.get() == c; });
    return;
  }
  Ref<Component> keep(c);
  DisableComponent(*c);
  tasks_.StopAllOf(c);
  c->destroyed_ = true;
  if (c->awoken_) Deliver(*c, "OnDestroy", &Component::OnDestroy);
  tasks_.StopAllOf(c);
  Unregister(*c);
  c->Sever();
  if (g) std::erase_if(g->components_, [c](auto& p) { return p.get() == c; });
}

void World::MoveToKept(GameObject* object) {
  if (!object || object->prototype_) return;
  GameObject* root = object->Root();
  Scene* from = root->scene_;
  if (!kept_ || from == kept_) return;
  if (!from) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                         [root](auto& p) { return p.get() == root; });
  if (it == from->roots_.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  from->roots_.erase(it);
  AddRoot(*kept_, std::move(owned));
}

void World::RunStarts() {
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& ref : pending) {
    Component* c = ref.Get();
    if (!c || c->started_ || c->destroyed_) continue;
    if (!c->IsActiveAndEnabled()) continue;  // re-queued when enabled again
    c->started_ = true;
    Deliver(*c, "Start", &Component::Start);
  }
}

template <class F>
void World::ForEachIn(int l, F&& f) {
  ++iterating_;
  auto& items = lists_[l].items;
  const size_t n = items.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = items[i];  // re-read each time: a hook may have unregistered it
    if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) f(*c);
  }
  --iterating_;
}

void World::RunFixedUpdate() {
  ForEachIn(kFixed, [this](Component& c) { Deliver(c, "FixedUpdate", &Component::FixedUpdate); });
}

void World::RunUpdate() {
  ForEachIn(kUpdate, [this](Component& c) { Deliver(c, "Update", &Component::Update); });
}

void World::RunLateUpdate() {
  ForEachIn(kLate, [this](Component& c) { Deliver(c, "LateUpdate", &Component::LateUpdate); });
}

void World::BroadcastFocus(bool focus) {
  ForEachIn(kAll, [&](Component& c) {
    try {
      c.OnApplicationFocus(focus);
    } catch (...) {
      ReportHookException(c, "OnApplicationFocus");
    }
  });
}

void World::BroadcastPause(bool paused) {
  ForEachIn(kAll, [&](Component& c) {
    try {
      c.OnApplicationPause(paused);
    } catch (...) {
      ReportHookException(c, "OnApplicationPause");
    }
  });
}

void World::BroadcastQuit() {
  ForEachIn(kAll, [this](Component& c) {
    Deliver(c, "OnApplicationQuit", &Component::OnApplicationQuit);
  });
}

}  // namespace engine
