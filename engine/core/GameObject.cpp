/*
 * Keeps the object tree: who owns whom, which objects are active in it, and where they stand in
 * the world. A parent owns its children through children_, while a root is owned by its scene's
 * list, and only then does scene_ say where it lives. Changes that matter to live objects are
 * passed on to the current engine's World, which templates (prototype_) and dying objects mostly
 * bypass. World transforms are derived from local values up the parent chain, with the matrix
 * cached against an epoch. The free functions at the end copy and destroy objects through the
 * World.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/DispatchScope.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject* GameObject::Create(std::u16string name) {
  return Create(std::move(name), nullptr);
}

GameObject* GameObject::Create(std::u16string name, GameObject* parent) {
  std::unique_ptr<GameObject> g(new GameObject());
  g->name_ = std::move(name);
  GameObject* raw = g.get();
  if (parent) {
    g->parent_ = parent;
    g->Moved();
    g->prototype_ = parent->prototype_;
    // A child made under a template, an inactive parent or a dying one starts inactive in the
    // hierarchy.
    g->activeInHierarchy_ = !parent->prototype_ && parent->activeInHierarchy_ && !parent->dying_;
    parent->children_.push_back(std::move(g));
  } else {
    // Without a parent the object becomes a root of the active scene, which takes ownership; raw
    // stays valid because only the owning pointer moves.
    World& world = Engine::Current().World();
    g->activeInHierarchy_ = true;
    world.AddRoot(world.ActiveScene(), std::move(g));
  }
  return raw;
}

GameObject::GameObject() = default;

GameObject::GameObject(const GameObject& source, bool cloneName)
    : name_(cloneName ? source.name_ + u"(Clone)" : source.name_),
      tag_(source.tag_ ? std::make_unique<std::u16string>(*source.tag_) : nullptr),
      layer_(source.layer_),
      activeSelf_(source.activeSelf_),
      localPosition_(source.localPosition_),
      localEuler_(source.localEuler_),
      localScale_(source.localScale_) {}

GameObject::~GameObject() {
  // Children and components die with their owner; their Refs were cut by the destroy sweep (or
  // are cut here for prototypes and engine teardown).
  for (auto& c : components_) c->Sever();
  Sever();
  if (destroySlot_ >= 0) [[unlikely]]
    World::ForgetQueued(*this);
}

// Only roots carry scene_, since SetParent clears it on a child, so the answer comes from the top
// of the chain. It is null when that root belongs to no scene.
Scene* GameObject::GetScene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

GameObject* GameObject::Root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // For a template or a dying object only the flag changes; there is no live state to update.
  if (prototype_ || dying_) return;
  Engine::Current().World().UpdateActive(*this);
}

// Pushes the result down the whole subtree: one inactive object makes its descendants inactive
// here while their own activeSelf_ stays as set.
void GameObject::RecomputeActive(bool parentActive) {
  activeInHierarchy_ = !prototype_ && !dying_ && parentActive && activeSelf_;
  for (auto& c : Children()) c->RecomputeActive(activeInHierarchy_);
}

void GameObject::CompactChildren() const {
  World::CompactList(children_, childHoles_);
}

GameObject* GameObject::Child(size_t index) const {
  const auto& list = Children();
  return index < list.size() ? list[index].get() : nullptr;
}

// The list that owns this object: the parent's children or the scene's roots. Null means the
// object was removed or sits in neither, and callers then leave the order alone.
ObjectList* GameObject::SiblingList() const {
  if (removed_) return nullptr;
  if (parent_) {
    parent_->Children();
    return &parent_->children_;
  }
  if (scene_) {
    scene_->Roots();
    return &scene_->roots_;
  }
  return nullptr;
}

// Also returns 0 when there is no list or the object is not in it, so 0 alone does not prove it is
// first.
int GameObject::SiblingIndex() const {
  auto* list = SiblingList();
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* list = SiblingList();
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
  if (it == list->end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  // The index counts positions after the removal: moving A to 2 in A, B, C, D first leaves B, C, D
  // and then gives B, C, A, D. Clamping to the shortened size makes a large index mean last.
  list->erase(it);
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, std::move(self));
}

// An object counts as a child of itself, so SetParent's descendant check also refuses making an
// object its own parent.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || dying_) return;
  if (parent && parent->dying_) {
    Log::Error("[GameObject] cannot parent \"" + ToUtf8(name_) +
               "\" under an object being destroyed");
    return;
  }
  if (parent && parent->IsChildOf(this)) {
    Log::Error("[GameObject] cannot parent \"" + ToUtf8(name_) + "\" under its own descendant");
    return;
  }
  if (parent && parent->prototype_ != prototype_) {
    Log::Error("[GameObject] cannot mix template objects and scene objects");
    return;
  }
  // The world pose and the scene are read before the move, because they are worked out through the
  // old parent chain.
  Vec3 worldPos = Position();
  float worldRot = RotationZ();
  Vec3 lossy = LossyScale();
  Scene* scene = GetScene();
  auto* from = SiblingList();
  std::unique_ptr<GameObject> self;
  if (from) {
    auto it = std::find_if(from->begin(), from->end(), [this](auto& p) { return p.get() == this; });
    if (it == from->end()) return;
    // Ownership is held here between the two lists; erasing the entry without moving it out first
    // would delete this object.
    self = std::move(*it);
    from->erase(it);
  } else {
    return;
  }
  hierarchyVersion_.fetch_add(1, std::memory_order_relaxed);
  if (parent) {
    parent_ = parent;
    scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    // An object that becomes a root stays in the scene its old root was in; the active scene is
    // used only when there was none.
    if (!scene) scene = &Engine::Current().World().ActiveScene();
    scene_ = scene;
    scene->roots_.push_back(std::move(self));
  }
  Moved();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotationZ(worldRot);
    // The local scale is the old world scale divided by the new parent's, axis by axis: 6 under a
    // parent of 2 gives 3. A parent scale of 0 cannot be divided out, so the world value is kept
    // as the local one.
    Vec3 ps = parent_ ? parent_->LossyScale() : Vec3::One();
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    Assign(localScale_, {div(lossy.x, ps.x), div(lossy.y, ps.y), div(lossy.z, ps.z)});
  }
  // Comes last, so the World sees the object in its new place with its final transform when the
  // activity is updated.
  if (!prototype_) Engine::Current().World().UpdateActive(*this);
}

GameObject* GameObject::FindDirectChild(std::u16string_view name) const {
  for (auto& c : Children())
    if (c->name_ == name) return c.get();
  return nullptr;
}

// Follows names separated by slashes, one level of children per part. Empty parts are skipped, so
// "a//b" finds the same object as "a/b". An empty path returns this object, while a path of
// slashes alone returns null.
GameObject* GameObject::Find(std::u16string_view path) const {
  const GameObject* g = this;
  size_t start = 0;
  while (g && start <= path.size()) {
    size_t end = path.find(u'/', start);
    if (end == std::u16string_view::npos) end = path.size();
    auto part = path.substr(start, end - start);
    if (!part.empty()) g = g->FindDirectChild(part);
    start = end + 1;
  }
  return const_cast<GameObject*>(g == this && !path.empty() ? nullptr : g);
}

void GameObject::DetachChildren() {
  while (!Children().empty()) children_.back()->SetParent(nullptr, true);
}

Mat4 GameObject::LocalToWorld() const {
  // Still right while neither this object nor an ancestor was stamped since it was made: a change
  // of the chain itself stamps the member whose parent changed, which stays in the chain.
  TransformCache& c = Cache();
  // With a cache made at epoch 7, an ancestor stamped 9 stops the walk and forces a rebuild; if
  // the walk runs off the top, no stamp was newer and the cached matrix holds.
  const GameObject* g = this;
  while (g && g->stamp_ <= c.worldEpoch) g = g->parent_;
  if (!g) return c.world;
  // Made in the same order as ever (outermost parent last), so every bit stays as it was.
  Mat4 m = LocalMatrix();
  // Each ancestor multiplies from the left, so a point goes through this object's own matrix first
  // and the root's last.
  for (const GameObject* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  c.world = m;
  c.worldEpoch = transformEpoch_.load(std::memory_order_relaxed);
  return m;
}

Vec3 GameObject::Position() const {
  return parent_ ? parent_->LocalToWorld().TransformPoint(localPosition_) : localPosition_;
}

// The given point is taken into the parent's space, since only local values are stored; for a root
// the two are the same.
void GameObject::SetPosition(Vec3 world) {
  Assign(localPosition_, parent_ ? parent_->WorldToLocal().TransformPoint(world) : world);
}

// Adds up the z angles along the chain and does not wrap them, so the result can exceed 360.
float GameObject::RotationZ() const {
  float z = 0;
  for (const GameObject* g = this; g; g = g->parent_) z += g->localEuler_.z;
  return z;
}

void GameObject::SetRotationZ(float worldDegrees) {
  Vec3 e = localEuler_;
  // Under a parent turned by 30, asking for 90 in the world stores 60 locally; x and y stay
  // untouched.
  e.z = worldDegrees - (parent_ ? parent_->RotationZ() : 0.f);
  Assign(localEuler_, e);
}

// Multiplies scales axis by axis and ignores rotation, so it does not describe the skew that a
// turned child of an unevenly scaled parent gets.
Vec3 GameObject::LossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
  return s;
}

// Sets the owner and type before the component joins the list or reaches the World. Components on
// templates, or on objects outside a scene, are stored without telling the World. Callers should
// use the returned pointer, which for live objects is whatever OnComponentAdded gives back.
Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
  Component* c = component.get();
  c->owner_ = this;
  c->type_ = &type;
  // An object being destroyed takes no new life: what is added to it dies with it, hookless.
  if (dying_) c->destroyPending_ = true;
  components_.push_back(std::move(component));
  if (!prototype_ && GetScene()) return Engine::Current().World().OnComponentAdded(*c);
  return c;
}

Component* GameObject::AddComponent(const ComponentType& type) {
  return Attach(type.Create(), type);
}

// Returns the first match in the order added and passes over components already marked for
// destruction.
Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
  for (auto& c : components_)
    if (c->TypeName() == typeName && !c->IsDestroyPending()) return c.get();
  return nullptr;
}

// Visits a parent before its children; returning false skips that object's subtree but not its
// siblings.
void GameObject::Walk(const std::function<bool(GameObject&)>& visit) {
  if (!visit(*this)) return;
  // Index loop: a visitor may append children.
  for (size_t i = 0; i < Children().size(); ++i) children_[i]->Walk(visit);
}

GameObject* GameObject::FindInScenes(std::u16string_view nameOrPath) {
  World& world = Engine::Current().World();
  bool isPath = nameOrPath.find(u'/') != std::u16string_view::npos;
  if (isPath) {
    auto slash = nameOrPath.find(u'/');
    auto rootName = nameOrPath.substr(0, slash);
    for (Scene* s : world.LoadedScenes())
      for (auto& r : s->Roots()) {
        // Several roots may share a name, so a miss or an inactive match below one of them moves
        // on to the next.
        if (!r->activeInHierarchy_ || r->name_ != rootName) continue;
        GameObject* g = r->Find(nameOrPath.substr(slash + 1));
        if (g && g->activeInHierarchy_) return g;
      }
    return nullptr;
  }
  GameObject* found = nullptr;
  for (Scene* s : world.LoadedScenes()) {
    for (auto& r : s->Roots()) {
      r->Walk([&](GameObject& g) {
        // Once something is found, the remaining siblings are still visited but return at once.
        // Inactive objects are cut off with their whole subtree.
        if (found || !g.activeInHierarchy_) return false;
        if (g.name_ == nameOrPath) found = &g;
        return !found;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

const std::u16string& GameObject::UntaggedText() {
  static const std::u16string text = u"Untagged";
  return text;
}

// Results come scene by scene and root by root, parents before children. Objects that are inactive
// in the hierarchy are left out along with everything below them.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::u16string_view tag) {
  std::vector<GameObject*> out;
  for (Scene* s : Engine::Current().World().LoadedScenes())
    for (auto& r : s->Roots())
      r->Walk([&](GameObject& g) {
        if (!g.activeInHierarchy_) return false;
        if (g.CompareTag(tag)) out.push_back(&g);
        return true;
      });
  return out;
}

GameObject* GameObject::FindWithTag(std::u16string_view tag) {
  // Gathers every match before taking the first, so it costs a full walk of the loaded scenes even
  // when an early object matches.
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

// ---- free functions ----

namespace {
// Whether a copy placed under `parent` starts active in the hierarchy (World::Attach puts a copy
// meant for a template at the root of the active scene instead).
bool PlacedActive(const GameObject* parent) {
  return !parent || parent->IsPrototype() || parent->ActiveInHierarchy();
}
}  // namespace

GameObject* Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
  if (!original) {
    Log::Error("[Instantiate] the object to copy is null");
    return nullptr;
  }
  World& world = Engine::Current().World();
  DispatchScope scope(world);
  CopyActivation activation{world, PlacedActive(parent)};
  GameObject* copy = world.Attach(CopyTree(*original, true, &activation), parent);
  // Position and z rotation are restored in world space after the copy has its parent; the scale
  // is not adjusted. A template is skipped, and its copy keeps the local values.
  if (worldPositionStays && !original->IsPrototype()) {
    copy->SetPosition(original->Position());
    copy->SetRotationZ(original->RotationZ());
  }
  // The copy may not outlast its own activation; callers then get null instead of a pointer to it.
  return world.FinishActivation(*copy, activation.quiet) ? copy : nullptr;
}

GameObject* Instantiate(const GameObject* original, Vec3 position, GameObject* parent) {
  // Hands a null original to the other overload, which logs the error and returns null.
  if (!original) return Instantiate(original, parent, false);
  World& world = Engine::Current().World();
  DispatchScope scope(world);
  CopyActivation activation{world, PlacedActive(parent)};
  GameObject* copy = world.Attach(CopyTree(*original, true, &activation), parent);
  // The position is in world space even under a parent, and is set before FinishActivation runs.
  copy->SetPosition(position);
  return world.FinishActivation(*copy, activation.quiet) ? copy : nullptr;
}

void Destroy(GameObject* object, double delay) {
  if (!object) return;
  auto& e = Engine::Current();
  // The due time is absolute: at time 10 a delay of 2.5 gives 12.5 and false for the last
  // argument, while a delay of -1 is clamped to give 10 and true.
  e.World().MarkForDestroy(object, e.Time().TimeSeconds() + std::max(0.0, delay), delay <= 0);
}

void Destroy(Component* component, double delay) {
  if (!component) return;
  auto& e = Engine::Current();
  e.World().MarkForDestroy(component, e.Time().TimeSeconds() + std::max(0.0, delay), delay <= 0);
}

void DestroyImmediate(GameObject* object) {
  Engine::Current().World().DestroyNow(object);
}
void DestroyImmediate(Component* component) {
  Engine::Current().World().DestroyNow(component);
}
void DontDestroyOnLoad(GameObject* object) {
  Engine::Current().World().MoveToKept(object);
}

}  // namespace engine
