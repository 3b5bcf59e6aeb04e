#include "engine/core/World.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Component.h"
#include "engine/core/DispatchScope.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"

namespace engine {

namespace {
// Passes of a destroy sweep or unload over what hooks added meanwhile; each pass finds only what
// the one before let in, so this bounds pathological hooks, not normal ones.
constexpr int kSweepPasses = 16;

std::vector<Ref<Component>> ComponentsOf(GameObject& g) {
  std::vector<Ref<Component>> out;
  out.reserve(g.Components().size());
  for (auto& c : g.Components()) out.emplace_back(c.get());
  return out;
}
}  // namespace

namespace {
// Worlds alive now (main thread), so a queued object's destructor finds its queue.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}
}  // namespace

World::World(TaskScheduler& tasks) : tasks_(tasks) {
  dispatching_.reserve(64);
  kept_ = CreateScene(u"DontDestroyOnLoad");
  active_ = nullptr;
  LiveWorlds().push_back(this);
}

World::~World() {
  UnloadAll();
  FlushGraves();
  // Whatever is still queued outlives this world: it must not look for it.
  for (auto& p : destroyQueue_)
    if (p.object) p.object->destroySlot_ = -1;
  destroyQueue_.clear();
  std::erase(LiveWorlds(), this);
  for (auto& list : lists_)
    for (Component* c : list.items)
      if (c) c->world_ = nullptr;
}

void World::UnloadAll() {
  DispatchScope scope(*this);
  // Destroy scene contents with their hooks, newest scene first, the kept scene last.
  for (int guard = 0; guard < 1000; ++guard) {
    Scene* victim = nullptr;
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
      if (it->get() != kept_ && !(*it)->unloading_) {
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
      if (s.get() != kept_ && !s->unloading_) {
        active_ = s.get();
        break;
      }
    if (!active_) active_ = CreateScene(u"");
  }
  return *active_;
}

void World::SetActiveScene(Scene* scene) {
  if (scene && scene != kept_ && !scene->unloading_) active_ = scene;
}

Scene& World::KeptScene() {
  if (!kept_) kept_ = CreateScene(u"DontDestroyOnLoad");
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
    if (s->Name() == name && !s->unloading_) return s.get();
  return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (!s->unloading_) out.push_back(s.get());
  return out;
}

void World::UnloadScene(Scene* scene) {
  if (!scene || scene->unloading_) return;
  auto owned =
      std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& s) { return s.get() == scene; });
  if (owned == scenes_.end()) return;
  DispatchScope scope(*this);
  scene->unloading_ = true;
  // Newest root first; again over roots that hooks added meanwhile.
  for (int pass = 0; pass < kSweepPasses; ++pass) {
    bool any = false;
    auto& roots = scene->roots_;
    for (size_t i = roots.size(); i-- > 0;) {
      if (i >= roots.size()) continue;
      GameObject* r = roots[i].get();
      if (r->removed_ || r->dying_) continue;
      any = true;
      DestroyObject(*r);
    }
    if (!any) break;
  }
  scene->loaded_ = false;
  if (active_ == scene) active_ = nullptr;
  if (scene == kept_) kept_ = nullptr;
  owned =
      std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& s) { return s.get() == scene; });
  if (owned == scenes_.end()) return;
  std::unique_ptr<Scene> gone = std::move(*owned);
  scenes_.erase(owned);
  graveScenes_.push_back(std::move(gone));  // released with the scope above, at the latest
  hasGraves_ = true;
}

void World::AddRoot(Scene& scene, std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  object->Moved();
  object->scene_ = &scene;
  scene.roots_.push_back(std::move(object));
  ++additions_;
}

GameObject* World::Attach(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject* raw = object.get();
  if (parent && parent->prototype_) {
    Log::Error("[World] cannot place a copy inside a template");
    parent = nullptr;
  }
  if (parent) {
    raw->parent_ = parent;
    raw->Moved();
    raw->scene_ = nullptr;
    parent->children_.push_back(std::move(object));
    ++additions_;
  } else {
    AddRoot(ActiveScene(), std::move(object));
  }
  return raw;
}

namespace {

// Itanium C++ ABI (g++ and clang): a pointer to a virtual member function holds 1 + the byte offset
// of its slot in the vtable, and an object starts with its vtable pointer.
template <class Hook>
const void* VtableEntry(const Component& c, Hook hook) {
  static_assert(sizeof(Hook) == 2 * sizeof(std::ptrdiff_t));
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
  // A type overrides a hook when its vtable slot differs from the base's (an override inherited
  // from a base class counts: the slot is that base's).
  static Component* base = new Component();
  auto overrides = [&](auto h) { return VtableEntry(c, h) != VtableEntry(*base, h); };
  int mask = 0;
  if (overrides(&Component::FixedUpdate)) mask |= 1 << kFixed;
  if (overrides(&Component::Update)) mask |= 1 << kUpdate;
  if (overrides(&Component::LateUpdate)) mask |= 1 << kLate;
  if (overrides(&Component::Awake)) mask |= kHasAwake;
  if (overrides(&Component::OnEnable)) mask |= kHasOnEnable;
  if (overrides(&Component::Start)) mask |= kHasStart;
  if (overrides(&Component::OnDisable)) mask |= kHasOnDisable;
  if (overrides(&Component::OnDestroy)) mask |= kHasOnDestroy;
  if (overrides(&Component::OnApplicationFocus) || overrides(&Component::OnApplicationPause) ||
      overrides(&Component::OnApplicationQuit))
    mask |= kHasBroadcast;
  if (type) type->SetHookMask(mask);
  return mask;
}

// Inline: Activate registers every component of a copied tree (hundreds per copy).
[[gnu::always_inline]] inline void World::Register(Component& c) {
  if (c.slots_[kAll] >= 0) return;
  const ComponentType* type = c.type_;
  const int mask = type && type->HookMask() >= 0 ? type->HookMask() : HookMaskOf(c);
  c.hooks_ = static_cast<uint16_t>(mask | (1 << kAll));
  auto add = [&](int l) {
    c.slots_[l] = static_cast<int>(lists_[l].items.size());
    lists_[l].items.push_back(&c);
    ++lists_[l].live;
  };
  add(kAll);
  if (mask & (1 << kFixed)) [[unlikely]]
    add(kFixed);
  if (mask & (1 << kUpdate)) add(kUpdate);
  if (mask & (1 << kLate)) [[unlikely]]
    add(kLate);
  c.world_ = this;
}

[[gnu::always_inline]] inline void World::Unhook(Component& c) {
  auto remove = [&](int l) {
    if (c.slots_[l] < 0) return;
    lists_[l].items[c.slots_[l]] = nullptr;
    c.slots_[l] = -1;
    --lists_[l].live;
  };
  remove(kAll);
  remove(kFixed);
  remove(kUpdate);
  remove(kLate);
  if (c.startSlot_ >= 0) {
    pendingStart_[c.startSlot_] = nullptr;
    c.startSlot_ = -1;
  }
  c.world_ = nullptr;
}

void World::Unregister(Component& c) {
  Unhook(c);
}

[[gnu::always_inline]] inline void World::QueueStart(Component& c) {
  if (c.startSlot_ >= 0) return;
  c.startSlot_ = static_cast<int>(pendingStart_.size());
  pendingStart_.push_back(&c);
}

void World::Compact() {
  if (iterating_ > 0) return;
  for (int l = 0; l < 4; ++l) {
    auto& list = lists_[l];
    // What died last (a copy destroyed soon after it was made) leaves from the end at no cost.
    while (!list.items.empty() && !list.items.back()) list.items.pop_back();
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

void World::CompactList(ObjectList& list, size_t& holes) {
  if (!holes) return;
  holes = 0;
  World* world = Engine::HasCurrent() ? &Engine::Current().World() : nullptr;
  std::vector<std::unique_ptr<GameObject>> dead;
  size_t out = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->removed_) {
      dead.push_back(std::move(list[i]));
      continue;
    }
    if (out != i) list[out] = std::move(list[i]);
    ++out;
  }
  list.resize(out);
  // Released after the list is whole again: a destructor may look at it.
  for (auto& d : dead) {
    if (world)
      world->Bury(std::move(d));
    else
      d.reset();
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

// ---- dispatch ----

bool World::InDispatch(const GameObject& g) const {
  return std::find(dispatching_.begin(), dispatching_.end(), &g) != dispatching_.end();
}

void World::Bury(std::unique_ptr<GameObject> object) {
  if (dispatchDepth_ > 0)
    graveObjects_.push_back(std::move(object)), hasGraves_ = true;
  else
    object.reset();
}

void World::Bury(std::unique_ptr<Component> component) {
  if (dispatchDepth_ > 0)
    graveComponents_.push_back(std::move(component)), hasGraves_ = true;
  else
    component.reset();
}

void World::FlushGraves() {
  if (flushing_) return;
  flushing_ = true;
  ++dispatchDepth_;  // a destructor that destroys more buries it, for the next round here
  // One at a time off the back (the lists keep their room): a destructor may bury more.
  auto release = [](auto& list) {
    bool any = !list.empty();
    while (!list.empty()) {
      auto last = std::move(list.back());
      list.pop_back();
      last.reset();
    }
    return any;
  };
  while (release(graveComponents_) | release(graveObjects_) | release(graveScenes_)) {
  }
  hasGraves_ = false;
  --dispatchDepth_;
  flushing_ = false;
}

bool World::Busy(const GameObject& root) const {
  for (const GameObject* g : dispatching_)
    if (g && g->IsChildOf(&root)) return true;
  return false;
}

void World::RunDeferredDestroys() {
  if (runningDeferred_) return;
  runningDeferred_ = true;
  DispatchScope scope(*this);
  for (int pass = 0; pass < 64 && !deferred_.empty(); ++pass) {
    auto list = std::move(deferred_);
    deferred_.clear();
    bool progress = false;
    for (auto& life : list) {
      Object* o = life->object;
      if (!o) {
        progress = true;
        continue;
      }
      if (auto* g = dynamic_cast<GameObject*>(o)) {
        if (Busy(*g)) {
          deferred_.push_back(std::move(life));
          continue;
        }
        progress = true;
        DestroyObject(*g);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (c->owner_ && InDispatch(*c->owner_)) {
          deferred_.push_back(std::move(life));
          continue;
        }
        progress = true;
        DestroyComponent(*c);
      }
    }
    if (!progress) break;
  }
  hasDeferred_ = !deferred_.empty();
  runningDeferred_ = false;
}

bool World::Deliver(Component& c, const char* hook, void (Component::*fn)()) {
  GameObject* g = c.owner_;
  Component* previous = Enter(g, &c);
  bool ok = true;
  try {
    (c.*fn)();
  } catch (...) {
    ReportHookException(c, hook);
    ok = false;
  }
  Leave(g, previous);
  return ok;
}

void World::Awaken(Component& c) {
  c.awoken_ = true;
  if (!(c.hooks_ & kHasAwake)) return;
  if (Deliver(c, "Awake", &Component::Awake)) return;
  // A component that could not set itself up must not run on half-made state.
  c.enabled_ = false;
  Log::Error("[World] " + c.TypeName() + " on \"" +
             (c.owner_ ? ToUtf8(c.owner_->Name()) : std::string("?")) +
             "\" is disabled: its Awake threw");
}

[[gnu::always_inline]] inline void World::EnableComponent(Component& c) {
  if (c.enableCalled_ || c.destroyed_) return;
  c.enableCalled_ = true;
  // Start matters only to a type with a Start or a hook that waits for it (the frame hooks and
  // the broadcasts).
  constexpr unsigned kAfterStart =
      kHasStart | kHasBroadcast | (1u << kFixed) | (1u << kUpdate) | (1u << kLate);
  if (!c.started_ && (c.hooks_ & kAfterStart)) QueueStart(c);
  if (c.hooks_ & kHasOnEnable) Deliver(c, "OnEnable", &Component::OnEnable);
}

void World::DisableComponent(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  if (c.hooks_ & kHasOnDisable) Deliver(c, "OnDisable", &Component::OnDisable);
}

Component* World::OnComponentAdded(Component& c) {
  ++additions_;
  Register(c);
  GameObject* g = c.owner_;
  if (!g->activeInHierarchy_ || c.destroyPending_) return &c;
  DispatchScope scope(*this);
  Ref<Component> keep(&c);
  Awaken(c);
  if (keep && c.enabled_ && g->activeInHierarchy_) EnableComponent(c);
  return keep.Get();
}

void World::OnEnabledChanged(Component& c) {
  GameObject* g = c.owner_;
  if (!g || g->prototype_ || g->dying_ || !g->activeInHierarchy_) return;
  DispatchScope scope(*this);
  if (c.enabled_) {
    EnableComponent(c);
  } else {
    DisableComponent(c);
  }
}

bool World::CollectTree(GameObject& root, std::vector<GameObject*>& out) {
  thread_local std::vector<GameObject*> stack;  // no hook runs in here: never re-entered
  stack.clear();
  stack.push_back(&root);
  bool quiet = true;
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    out.push_back(g);
    for (auto& owned : g->components_) {
      const Component& c = *owned;
      quiet = quiet && !(c.enableCalled_ && (c.hooks_ & kHasOnDisable)) &&
              !(c.awoken_ && !c.destroyed_ && (c.hooks_ & kHasOnDestroy)) && !c.HasTasks();
    }
    const auto& kids = g->Children();
    for (size_t i = kids.size(); i-- > 0;) stack.push_back(kids[i].get());
  }
  return quiet;
}

// One object of Activate's walk: its active-in-hierarchy, its components registered, and while
// no component met so far has an Awake or OnEnable (`quiet`), those woken and enabled.
[[gnu::always_inline]] inline bool World::ActivateOne(GameObject& g, bool parentActive,
                                                      bool& quiet) {
  const bool active = !g.prototype_ && !g.dying_ && parentActive && g.activeSelf_;
  g.activeInHierarchy_ = active;
  for (auto& owned : g.components_) {
    Component& c = *owned;
    Register(c);
    if (c.hooks_ & (kHasAwake | kHasOnEnable)) quiet = false;
    if (quiet && active && !c.destroyed_) {
      c.awoken_ = true;
      if (c.enabled_) EnableComponent(c);
    }
  }
  return active;
}

bool World::ActivateCopied(GameObject& g, bool parentActive, bool& quiet) {
  return ActivateOne(g, parentActive, quiet);
}

bool World::FinishActivation(GameObject& root, bool quiet) {
  // Activate's walk meets what the copy did and skips it (registering, waking and enabling each
  // happen once), then runs the hooks in the same order as for any attached tree.
  return quiet || Activate(root);
}

bool World::Activate(GameObject& root) {
  DispatchScope scope(*this);
  GameObject* parent = root.parent_;
  // Lists reused from call to call (a hook may activate more: each call takes its own).
  static std::vector<std::vector<Ref<GameObject>>> refPool;  // main thread only, as the world
  Scratch<GameObject*> rawBuffer(objectBuffers_);
  Scratch<Ref<GameObject>> objectsBuffer(refPool);
  std::vector<GameObject*>& raw = *rawBuffer;
  // One walk in pre-order: each object's active-in-hierarchy worked out (as RecomputeActive
  // does) and its components registered. Until the first component with an Awake or OnEnable,
  // no hook can run, so the components met so far are woken and enabled on the way; from there
  // on the loop below does it with its re-checks (it skips what the walk did).
  bool quiet = true;
  {
    thread_local std::vector<std::pair<GameObject*, bool>> stack;  // no hook runs in here
    stack.clear();
    stack.push_back({&root, parent ? parent->activeInHierarchy_ : true});
    while (!stack.empty()) {
      auto [g, parentActive] = stack.back();
      stack.pop_back();
      const bool active = ActivateOne(*g, parentActive, quiet);
      raw.push_back(g);
      const auto& kids = g->Children();
      for (size_t i = kids.size(); i-- > 0;) stack.push_back({kids[i].get(), active});
    }
  }
  if (quiet) return true;
  Ref<GameObject> keep(&root);  // no hook has run yet: the root is alive
  std::vector<Ref<GameObject>>& objects = *objectsBuffer;
  objects.assign(raw.begin(), raw.end());
  for (auto& ref : objects) {
    // Index loop with re-checks: a hook may add components or destroy objects of this tree.
    for (size_t i = 0; ref && ref->activeInHierarchy_ && i < ref->components_.size(); ++i) {
      Component* c = ref->components_[i].get();
      if (c->destroyed_) continue;
      Ref<Component> alive(c);
      if (!c->awoken_) Awaken(*c);
      if (alive && c->enabled_ && ref && ref->activeInHierarchy_) EnableComponent(*c);
    }
  }
  return static_cast<bool>(keep);
}

void World::UpdateActive(GameObject& object) {
  if (object.prototype_) {
    object.RecomputeActive(false);
    return;
  }
  if (object.dying_) return;
  DispatchScope scope(*this);
  std::vector<Ref<GameObject>> changed;
  bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
  // Record the objects whose state flips, in tree order.
  std::vector<std::pair<GameObject*, bool>> stack{{&object, parentActive}};
  while (!stack.empty()) {
    auto [g, pa] = stack.back();
    stack.pop_back();
    bool now = pa && g->activeSelf_ && !g->dying_;
    if (now != g->activeInHierarchy_) {
      g->activeInHierarchy_ = now;
      changed.emplace_back(g);
    }
    const auto& kids = g->Children();
    for (size_t i = kids.size(); i-- > 0;) stack.push_back({kids[i].get(), now});
  }
  if (changed.empty()) return;
  bool nowActive = changed.front()->activeInHierarchy_;
  for (auto& ref : changed) {
    if (!ref) continue;
    for (auto& cref : ComponentsOf(*ref)) {
      if (!cref || cref->destroyed_) continue;
      if (nowActive) {
        if (!ref || !ref->activeInHierarchy_) break;
        if (!cref->awoken_) Awaken(*cref);
        if (cref && cref->enabled_ && ref && ref->activeInHierarchy_) EnableComponent(*cref);
      } else {
        DisableComponent(*cref);
        if (cref) tasks_.StopAllOf(cref.Get());
      }
    }
  }
}

void World::MarkForDestroy(GameObject* object, double at, bool now) {
  if (!object || object->severed_) return;
  if (now) object->destroyPending_ = true;
  if (object->prototype_) {
    destroyQueue_.push_back({nullptr, object->Life(), at, true});
    return;
  }
  if (int slot = object->destroySlot_; slot >= 0) {
    if (static_cast<size_t>(slot) >= destroyQueue_.size() || destroyQueue_[slot].object != object) {
      // Queued in another engine's world: by its lifeline here.
      destroyQueue_.push_back({nullptr, object->Life(), at, true});
      return;
    }
    PendingDestroy& p = destroyQueue_[slot];
    if (p.at <= at) return;  // the earlier mark stands
    p.object = nullptr;      // the new one goes to the back, as a second mark would
  }
  object->destroySlot_ = static_cast<int>(destroyQueue_.size());
  destroyQueue_.push_back({object, nullptr, at, true});
}

void World::MarkForDestroy(Component* component, double at, bool now) {
  if (!component) return;
  if (now) component->destroyPending_ = true;
  destroyQueue_.push_back({nullptr, component->Life(), at, false});
}

void World::ForgetQueued(GameObject& object) {
  size_t slot = static_cast<size_t>(object.destroySlot_);
  object.destroySlot_ = -1;
  for (World* w : LiveWorlds())
    if (slot < w->destroyQueue_.size() && w->destroyQueue_[slot].object == &object) {
      w->destroyQueue_[slot].object = nullptr;
      return;
    }
}

void World::Prefetch(size_t i, size_t end) const {
  // Objects destroyed one by one are cold; asking for the lines a few entries ahead lets their
  // misses overlap (the sweep itself has too much work between them for that). Every object
  // pointer in the queue is alive, so it may be read.
  constexpr size_t kObject = 12, kList = 6, kComponent = 3;
  auto lines = [](const void* p, size_t bytes) {
    const char* at = static_cast<const char*>(p);
    for (size_t o = 0; o < bytes; o += 64) __builtin_prefetch(at + o);
    __builtin_prefetch(at + bytes - 1);  // blocks are not line-aligned
  };
  if (i + kObject < end)
    if (const GameObject* g = destroyQueue_[i + kObject].object) lines(g, sizeof(GameObject));
  if (i + kList < end)
    if (const GameObject* g = destroyQueue_[i + kList].object; g && !g->components_.empty())
      lines(g->components_.data(), sizeof(void*));
  if (i + kComponent < end)
    if (const GameObject* g = destroyQueue_[i + kComponent].object)
      for (auto& c : g->components_) lines(c.get(), sizeof(Component));
}

void World::ProcessDestroyQueue(double now) {
  DispatchScope scope(*this);
  if (!deferred_.empty()) RunDeferredDestroys();
  // In place: an object freed meanwhile clears its own entry. What these destroys' hooks mark
  // lands after `end` and runs in the next pass.
  const bool outer = !inQueuePass_;
  inQueuePass_ = true;
  for (int pass = 0; pass < 16 && !destroyQueue_.empty(); ++pass) {
    const size_t end = destroyQueue_.size();
    bool any = false;
    for (size_t i = 0; i < end; ++i) {
      Prefetch(i, end);
      PendingDestroy& p = destroyQueue_[i];  // not kept across a destroy: hooks may mark more
      if (!p.object && !p.target) continue;
      if (p.at > now + 1e-9) continue;
      any = true;
      if (GameObject* g = p.object) {
        p.object = nullptr;
        g->destroySlot_ = -1;
        DestroyNow(g);
        continue;
      }
      std::shared_ptr<Lifeline> life = std::move(p.target);
      Object* o = life->object;
      if (!o) continue;
      if (p.isObject)
        DestroyNow(static_cast<GameObject*>(o));
      else
        DestroyNow(static_cast<Component*>(o));
    }
    // Close the gaps in order; the objects that moved learn their new slot.
    size_t out = 0;
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
      PendingDestroy& p = destroyQueue_[i];
      if (!p.object && !p.target) continue;
      if (out != i) destroyQueue_[out] = std::move(p);
      if (GameObject* g = destroyQueue_[out].object) g->destroySlot_ = static_cast<int>(out);
      ++out;
    }
    destroyQueue_.resize(out);
    if (!any) break;
  }
  if (outer) inQueuePass_ = false;
  Compact();
  CompactAll();
}

void World::DestroyTree(GameObject& root, bool releaseBelow) {
  // Nothing in the tree is freed while this runs (every release waits for the dispatch to end)
  // and a dying object's parts cannot be destroyed on their own, so raw pointers stay valid.
  // The lists are reused from sweep to sweep (destroying many objects one by one allocates
  // nothing per object); a nested sweep takes its own.
  Scratch<GameObject*> objectsBuffer(objectBuffers_);
  Scratch<Component*> todoBuffer(componentBuffers_);
  std::vector<GameObject*>& objects = *objectsBuffer;
  std::vector<Component*>& todo = *todoBuffer;
  // Nothing to deliver (no OnDisable or OnDestroy due, no task to stop): no code of the tree's
  // runs, so the final pass alone does it.
  const bool quiet = CollectTree(root, objects);
  // The last pass: every object and component marked dead, unhooked and cut from the world.
  auto cut = [&] {
    for (GameObject* g : objects) {
      g->dying_ = true;
      g->destroyPending_ = true;
      g->activeInHierarchy_ = false;
      for (auto& owned : g->components_) {
        Component* c = owned.get();
        c->destroyed_ = true;
        c->destroyPending_ = true;
        c->enableCalled_ = false;
        Unhook(*c);
        c->Sever();
      }
      g->Sever();
    }
  };
  if (quiet) {
    if (releaseBelow) {
      // Nothing else is dispatching, so what lies below the root goes now: its destructors cut
      // its Refs and hook-list entries as the last pass would, one walk instead of two. The
      // root stays, cut, as a hole in its list until the next look.
      objects.resize(1);
      cut();
      ObjectList below = std::move(root.children_);
      root.children_ = ObjectList();
      root.childHoles_ = 0;
      below.clear();
      return;
    }
    cut();
    return;
  }
  uint64_t seen = additions_;
  auto refresh = [&] {
    if (additions_ == seen) return;
    seen = additions_;
    objects.clear();
    CollectTree(root, objects);
  };
  // The whole tree is inactive from here on, so what hooks add to it stays hookless.
  for (GameObject* g : objects) {
    g->dying_ = true;
    g->destroyPending_ = true;
    g->activeInHierarchy_ = false;
    for (auto& c : g->components_) c->destroyPending_ = true;
  }
  auto gather = [&](auto&& wanted) {
    refresh();
    todo.clear();
    for (GameObject* g : objects)
      for (auto& c : g->components_)
        if (wanted(*c)) todo.push_back(c.get());
    return !todo.empty();
  };
  // OnDisable for everything still enabled, then OnDestroy, as two passes over the tree.
  for (int pass = 0; pass < kSweepPasses && gather([](Component& c) { return c.enableCalled_; });
       ++pass) {
    for (Component* c : todo) {
      DisableComponent(*c);
      tasks_.StopAllOf(c);
    }
  }
  for (int pass = 0; pass < kSweepPasses && gather([](Component& c) { return !c.destroyed_; });
       ++pass) {
    for (Component* c : todo) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      tasks_.StopAllOf(c);
      if (c->awoken_ && (c->hooks_ & kHasOnDestroy))
        Deliver(*c, "OnDestroy", &Component::OnDestroy);
      tasks_.StopAllOf(c);
    }
  }
  refresh();
  cut();
}

void World::DestroyObject(GameObject& g, bool releaseBelow) {
  if (g.dying_) return;
  DestroyTree(g, releaseBelow);
  if (g.removed_) return;
  g.removed_ = true;
  // It stays in its list until the next look at it; a list mostly of holes is compacted now, so
  // holes never outnumber the living.
  // The destroy queue's pass compacts once at its end instead.
  if (GameObject* p = g.parent_) {
    if (p->childHoles_++ == 0) holey_.emplace_back(p);
    if (!inQueuePass_ && p->childHoles_ > 16 && 2 * p->childHoles_ > p->children_.size())
      CompactList(p->children_, p->childHoles_);
  } else if (Scene* s = g.scene_) {
    g.scene_ = nullptr;
    if (s->holes_++ == 0) holeyScenes_.push_back(s->Handle());
    if (!inQueuePass_ && s->holes_ > 16 && 2 * s->holes_ > s->roots_.size())
      CompactList(s->roots_, s->holes_);
  }
}

void World::CompactAll() {
  auto parents = std::move(holey_);
  holey_.clear();
  for (auto& p : parents)
    if (GameObject* g = p.Get()) g->Children();
  auto scenes = std::move(holeyScenes_);
  holeyScenes_.clear();
  for (int handle : scenes)
    for (auto& s : scenes_)
      if (s->Handle() == handle) s->Roots();
}

void World::DestroyNow(GameObject* g) {
  if (!g) return;
  if (g->prototype_) {
    Log::Error("[World] a template's objects cannot be destroyed");
    return;
  }
  if (g->dying_) return;
  if (Busy(*g)) {
    // A hook of it (or of something below it) is on the stack: finish when that returns.
    g->destroyPending_ = true;
    deferred_.push_back(g->Life());
    hasDeferred_ = true;
    return;
  }
  // Called from outside every hook and operation, the memory may go before this returns.
  const bool outermost = dispatchDepth_ == 0;
  DispatchScope scope(*this);
  DestroyObject(*g, outermost);
  if (!inQueuePass_) Compact();
}

void World::DestroyComponent(Component& c) {
  if (c.destroyed_) return;
  GameObject* g = c.owner_;
  if (g && g->dying_) return;  // it goes with its object
  c.destroyPending_ = true;
  Ref<Component> keep(&c);
  DisableComponent(c);
  tasks_.StopAllOf(&c);
  if (c.destroyed_) return;  // its OnDisable destroyed it
  c.destroyed_ = true;
  if (c.awoken_ && (c.hooks_ & kHasOnDestroy)) Deliver(c, "OnDestroy", &Component::OnDestroy);
  tasks_.StopAllOf(&c);
  Unregister(c);
  c.Sever();
  if (!g) return;
  auto it = std::find_if(g->components_.begin(), g->components_.end(),
                         [&c](auto& p) { return p.get() == &c; });
  if (it == g->components_.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  g->components_.erase(it);
  Bury(std::move(owned));
}

void World::DestroyNow(Component* c) {
  if (!c || c->destroyed_) return;
  GameObject* g = c->owner_;
  if (g && g->prototype_) {
    c->destroyPending_ = true;
    std::erase_if(g->components_, [c](auto& p) { return p.get() == c; });
    return;
  }
  if (g && g->dying_) return;
  if (g && InDispatch(*g)) {
    c->destroyPending_ = true;
    deferred_.push_back(c->Life());
    hasDeferred_ = true;
    return;
  }
  DispatchScope scope(*this);
  DestroyComponent(*c);
}

void World::MoveToKept(GameObject* object) {
  if (!object || object->prototype_ || object->dying_) return;
  GameObject* root = object->Root();
  Scene* from = root->scene_;
  if (!from || from == kept_) return;
  Scene& kept = KeptScene();
  from->Roots();  // compacted
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                         [root](auto& p) { return p.get() == root; });
  if (it == from->roots_.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  from->roots_.erase(it);
  AddRoot(kept, std::move(owned));
}

void World::RunStarts() {
  // Starts what was queued before this call; what its hooks enable waits for the next one. A
  // call nested in a Start hook takes only what was queued after the outer call began.
  const size_t begin = startFrom_, end = pendingStart_.size();
  startFrom_ = end;
  ++startDepth_;
  for (size_t i = begin; i < end; ++i) {
    Component* c = pendingStart_[i];  // re-read each time: a hook may have destroyed it
    if (!c) continue;
    pendingStart_[i] = nullptr;
    c->startSlot_ = -1;
    if (c->started_ || c->destroyed_) continue;
    if (!c->IsActiveAndEnabled()) continue;  // queued again when enabled again
    c->started_ = true;
    if (c->hooks_ & kHasStart) Deliver(*c, "Start", &Component::Start);
  }
  if (--startDepth_ > 0) return;
  // Outermost: drop the started prefix, and the queued rest moves to the front.
  const size_t done = startFrom_;
  pendingStart_.erase(pendingStart_.begin(), pendingStart_.begin() + static_cast<ptrdiff_t>(done));
  for (size_t i = 0; i < pendingStart_.size(); ++i)
    if (Component* c = pendingStart_[i]) c->startSlot_ = static_cast<int>(i);
  startFrom_ = 0;
}

// The hook loop of a frame phase: one dispatch for the whole loop whose slot on the dispatch
// stack names each component's object in turn, so a hook costs two stores around its call.
template <class F>
void World::ForEachIn(int l, const char* hook, F&& f) {
  ++iterating_;
  Component* previous = Enter(nullptr, nullptr);
  const size_t slot = dispatching_.size();
  dispatching_.push_back(nullptr);
  auto& items = lists_[l].items;
  const size_t n = items.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = items[i];  // re-read each time: a hook may have unregistered it
    if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) {
      dispatching_[slot] = c->owner_;
      running_ = c;
      try {
        f(*c);
      } catch (...) {
        ReportHookException(*c, hook);
      }
      if (hasDeferred_) [[unlikely]] {
        dispatching_[slot] = nullptr;
        RunDeferredDestroys();
      }
    }
  }
  dispatching_.pop_back();
  Leave(nullptr, previous);
  --iterating_;
}

void World::RunFixedUpdate() {
  ForEachIn(kFixed, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

void World::RunUpdate() {
  ForEachIn(kUpdate, "Update", [](Component& c) { c.Update(); });
}

void World::RunLateUpdate() {
  ForEachIn(kLate, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void World::BroadcastFocus(bool focus) {
  ForEachIn(kAll, "OnApplicationFocus", [focus](Component& c) { c.OnApplicationFocus(focus); });
}

void World::BroadcastPause(bool paused) {
  ForEachIn(kAll, "OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
  ForEachIn(kAll, "OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
