#pragma once
// A node of the scene tree: name, tag, layer, active flag, transform, ordered children and
// components. A parent owns its children and its components; everyone else holds a Ref.
// Objects are created in the active scene (or under a parent) and die at the end of the frame in
// which they are destroyed. Prototypes (objects of a loaded template) live outside every scene:
// no hook ever runs on them; Instantiate copies them into a scene.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectList.h"

namespace engine {

class Component;
class Scene;
class ComponentType;

class GameObject : public Object {
 public:
  // Creates a root object in the active scene (awake and enabled as components are added).
  static GameObject* Create(std::u16string name = u"GameObject");
  // Creates an object under `parent` (or a root of the active scene when parent is null).
  static GameObject* Create(std::u16string name, GameObject* parent);
  ~GameObject() override;

  // ---- identity ----
  const std::u16string& Name() const { return name_; }
  void SetName(std::u16string name) { name_ = std::move(name); }
  const std::u16string& Tag() const { return tag_ ? *tag_ : UntaggedText(); }
  void SetTag(std::u16string tag) {
    if (tag.empty() || tag == UntaggedText())
      tag_.reset();
    else
      tag_ = std::make_unique<std::u16string>(std::move(tag));
  }
  bool CompareTag(std::u16string_view tag) const { return Tag() == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  Scene* GetScene() const;
  bool IsPrototype() const { return prototype_; }

  // ---- activity ----
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // ---- hierarchy ----
  GameObject* Parent() const { return parent_; }
  GameObject* Root();
  size_t ChildCount() const { return children_.size() - childHoles_; }
  GameObject* Child(size_t index) const;
  // The live children in order (a child destroyed at once leaves the list here).
  const ObjectList& Children() const {
    if (childHoles_) [[unlikely]]
      CompactChildren();
    return children_;
  }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Moves under `parent` (null: root of this object's scene). With worldPositionStays the world
  // position, rotation and scale are kept; otherwise the local values are.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  bool IsChildOf(const GameObject* ancestor) const;
  // Changes whenever an object already placed moves to another parent (any thread may read it):
  // caches of what lies above an object keep it to notice.
  static uint64_t HierarchyVersion() { return hierarchyVersion_.load(std::memory_order_relaxed); }
  // Finds a descendant by a path of names relative to this object ("a/b/c"), inactive included.
  GameObject* Find(std::u16string_view path) const;
  void DetachChildren();

  // ---- transform ----
  // The local matrix and the world matrix are kept once made: every write of a local value or of
  // the parent goes through Assign or Moved, which stamp the object, and a world matrix is made
  // again when the object or one of its ancestors was stamped since (see LocalToWorld).
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { Assign(localPosition_, p); }
  Vec3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { Assign(localEuler_, e); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { Assign(localScale_, s); }
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  // Rotation about z in world space (the 2D case: sum along the parent chain).
  float RotationZ() const;
  void SetRotationZ(float worldDegrees);
  Vec3 LossyScale() const;
  Mat4 LocalMatrix() const {
    TransformCache& c = Cache();
    if (!c.localValid) {
      c.local = Mat4::TRS(localPosition_, localEuler_, localScale_);
      c.localValid = true;
    }
    return c.local;
  }
  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().TransformPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().TransformPoint(world); }
  void Translate(Vec3 delta) {
    Vec3 p = localPosition_;
    p += delta;
    Assign(localPosition_, p);
  }

  // ---- components ----
  // Null when the new component was destroyed by its own Awake or OnEnable.
  template <class T>
  T* AddComponent();
  Component* AddComponent(const ComponentType& type);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Self first, then descendants depth-first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  Component* GetComponentByTypeName(std::string_view typeName) const;
  // Every attached component, destroy-pending ones included (the lookups above skip those).
  const ComponentList& Components() const { return components_; }

  // Depth-first pre-order walk of this object and its descendants; return false to skip a subtree.
  void Walk(const std::function<bool(GameObject&)>& visit);

  // ---- global lookups over loaded scenes (active objects only, in scene and sibling order) ----
  // A name, or a path "a/b/c" from a root.
  static GameObject* FindInScenes(std::u16string_view nameOrPath);
  static GameObject* FindWithTag(std::u16string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::u16string_view tag);

 private:
  friend class World;
  friend class Scene;
  friend class Component;
  friend class Prototype;
  friend class PrototypeBuilder;
  // Defined out of line so `new GameObject()` does not zero the object before constructing it.
  GameObject();
  // A copy's object: the source's name (with "(Clone)" for a copied root), tag, layer, activity
  // and transform, made in place rather than defaulted and then assigned.
  GameObject(const GameObject& source, bool cloneName);
  Component* Attach(std::unique_ptr<Component> component, const ComponentType& type);
  void RecomputeActive(bool parentActive);
  GameObject* FindDirectChild(std::u16string_view name) const;
  void CompactChildren() const;
  // The list this object sits in (its parent's children or its scene's roots), compacted.
  ObjectList* SiblingList() const;
  // A write of a local value: only a change of its bits stamps the object.
  void Assign(Vec3& field, Vec3 value) {
    if (std::memcmp(&field, &value, sizeof value) == 0) return;
    field = value;
    Moved();
  }
  // After a local value or the parent changed: the local matrix is made again, and the world
  // matrices of this object and its descendants are out of date.
  void Moved() {
    if (cache_) cache_->localValid = false;
    stamp_ = transformEpoch_.fetch_add(1, std::memory_order_relaxed) + 1;
  }

  // Index of its entry in the world's destroy queue, or -1 (sits in the padding after Object).
  int destroySlot_ = -1;
  std::u16string name_;
  // Null: "Untagged". Held apart, as most objects keep the default: a copy then copies a pointer.
  std::unique_ptr<std::u16string> tag_;
  static const std::u16string& UntaggedText();
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool prototype_ = false;
  bool dying_ = false;    // in a destroy sweep, or destroyed
  bool removed_ = false;  // destroyed and out of its list (an entry there until compacted)
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // roots only; children ask their root
  // Children destroyed at once stay here (removed_) until the next look compacts the list, so
  // destroying many siblings one by one is linear.
  mutable ObjectList children_;
  mutable size_t childHoles_ = 0;
  ComponentList components_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_ = Vec3::One();
  // The epoch of this object's last transform write (a new object is never older than its
  // cache, whose world epoch starts at 0).
  uint64_t stamp_ = 1;
  // The kept matrices, held apart (made at the first read) so that walks over the tree, which
  // never look at them, stay on fewer cache lines.
  struct TransformCache {
    Mat4 local;
    Mat4 world;
    uint64_t worldEpoch = 0;  // the epoch at which `world` was made
    bool localValid = false;
  };
  TransformCache& Cache() const {
    if (!cache_) [[unlikely]]
      cache_ = std::make_unique<TransformCache>();
    return *cache_;
  }
  mutable std::unique_ptr<TransformCache> cache_;
  static inline std::atomic<uint64_t> hierarchyVersion_{1};
  // Counts transform writes everywhere; starts above every new object's stamp.
  static inline std::atomic<uint64_t> transformEpoch_{1};
};

// Copies `original` (a prototype or a live object) with all its children and components.
// References between objects inside the copy point into the copy. The copy is named
// original + "(Clone)", placed under `parent` (or as a root of the active scene), and its hooks run
// (Awake, OnEnable) before this returns. Null when the copy was destroyed by its own hooks.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vec3 position, GameObject* parent = nullptr);

// Destroys at the end of this frame (after LateUpdate and the end-of-frame tasks), or at the end
// of the first frame `delaySeconds` of scaled time later (never while the time scale is 0).
void Destroy(GameObject* object, double delaySeconds = 0);
void Destroy(Component* component, double delaySeconds = 0);
// Destroys now (OnDisable, OnDestroy, Refs cut). Called while a hook or handler of the object (or
// of an object below it) runs, it waits until that hook returns, then runs in full; the object is
// destroy-pending meanwhile.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Keeps a root object (and its children) across single scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

#include "engine/core/ComponentType.h"

template <class T>
T* engine::GameObject::AddComponent() {
  auto component = std::make_unique<T>();
  return static_cast<T*>(Attach(std::move(component), ComponentType::Of<T>()));
}

template <class T>
T* engine::GameObject::GetComponent() const {
  for (auto& c : components_) {
    if (!c->IsDestroyPending())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> engine::GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->IsDestroyPending())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* engine::GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && !prototype_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : Children()) {
    if (!includeInactive && !child->activeSelf_) continue;
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> engine::GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->Walk([&](GameObject& g) {
    if (!includeInactive && !g.activeSelf_) return false;
    for (auto* t : g.GetComponents<T>()) out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* engine::GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* g = this; g; g = g->parent_) {
    if (!includeInactive && !g->activeInHierarchy_ && !g->prototype_) continue;
    if (auto* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* engine::Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

template <class U>
U* engine::FirstComponent(GameObject* g) {
  return g ? g->GetComponent<U>() : nullptr;
}
