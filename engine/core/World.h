#pragma once
// The live scene graph: every loaded scene, the behaviour list in creation order, and the queue of
// pending destroys. It delivers the component hooks (see Component.h for when each runs). Owned by
// the Engine; reached through Engine::Current().World().
//
// Re-entrancy: a hook may load, unload, destroy, add and copy anything. Three rules keep that safe.
//   - While a hook or input handler of an object runs (it or an object below it: a DispatchScope),
//     DestroyImmediate of that object or of one of its components waits until the hook returns,
//     then runs in full; the object is destroy-pending meanwhile.
//   - Memory of whatever is destroyed while any hook, handler, listener or engine operation runs is
//     released when the outermost of them returns; Refs test as absent at once.
//   - Scene loads and unloads asked for while a scene activates take effect right after it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectList.h"

namespace engine {

class Component;
class GameObject;
class Scene;

class World {
 public:
  explicit World(class TaskScheduler& tasks);
  ~World();

  // ---- scenes ----
  Scene& ActiveScene();
  void SetActiveScene(Scene* scene);
  Scene& KeptScene();  // "DontDestroyOnLoad"
  Scene* CreateScene(std::u16string name);
  Scene* FindScene(std::u16string_view name) const;
  std::vector<Scene*> LoadedScenes() const;  // in load order, kept scene last
  // Destroys every object of the scene now (OnDisable, OnDestroy) and forgets it.
  void UnloadScene(Scene* scene);
  // Unloads every scene, the kept one last (engine shutdown).
  void UnloadAll();

  // ---- object lifetime ----
  void AddRoot(Scene& scene, std::unique_ptr<GameObject> object);
  // Places a detached tree under `parent` (or as a root of the active scene); no hooks.
  GameObject* Attach(std::unique_ptr<GameObject> object, GameObject* parent);
  // Runs Awake/OnEnable for the components of a freshly attached tree that is active. False when
  // the tree died in its own hooks.
  bool Activate(GameObject& root);
  // Activate in two steps for Instantiate, whose copy is activated as it is made, while each
  // object's components are still in the cache. The copy calls ActivateCopied for each object
  // in pre-order (`parentActive`: its copied parent's result, or for the root the place it is
  // attached to), before the tree is attached; no hook runs there. `quiet` starts true and stays
  // so while no component met has an Awake or OnEnable. Once the tree is attached,
  // FinishActivation runs the hooks if any are due. False when the tree died in its own hooks.
  bool ActivateCopied(GameObject& object, bool parentActive, bool& quiet);
  bool FinishActivation(GameObject& root, bool quiet);
  // Recomputes active-in-hierarchy below `object` and delivers Awake/OnEnable or OnDisable.
  void UpdateActive(GameObject& object);
  // Registers and wakes a component just attached; null when it died in its own hooks.
  Component* OnComponentAdded(Component& component);
  void OnEnabledChanged(Component& component);
  void MarkForDestroy(GameObject* object, double atScaledTime, bool now);
  void MarkForDestroy(Component* component, double atScaledTime, bool now);
  // DestroyImmediate: at once, or when the object's running hook returns (see above).
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  // Destroys what is due: everything marked with no delay, and delayed ones whose time has come.
  void ProcessDestroyQueue(double scaledTime);
  void MoveToKept(GameObject* root);
  // A queued object is freed by another path (an ancestor's destroy, an unload): drop its entry.
  static void ForgetQueued(GameObject& object);

  // ---- frame phases ----
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void BroadcastFocus(bool focus);
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  size_t BehaviourCount() const { return lists_[kAll].live; }

  // The component whose hook, task or handler runs now (innermost), or null.
  Component* RunningComponent() const { return running_; }
  // True while a hook, handler, listener or engine operation runs.
  bool Dispatching() const { return dispatchDepth_ > 0; }

  // Logs an exception escaping a hook (component type and hook name in the stack line).
  static void ReportHookException(const Component& c, const char* hook);
  // Removes destroyed objects from a child or root list, releasing them (later, while
  // dispatching).
  static void CompactList(ObjectList& list, size_t& holes);

 private:
  friend class DispatchScope;
  friend class Component;
  void Register(Component& c);
  bool ActivateOne(GameObject& g, bool parentActive, bool& quiet);
  void Unregister(Component& c);
  void Unhook(Component& c);  // Unregister's body, inline in a destroy sweep
  void Compact();
  // Runs one hook inside a dispatch of its object; false when it threw.
  bool Deliver(Component& c, const char* hook, void (Component::*fn)());
  void Awaken(Component& c);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  // `releaseBelow`: no dispatch encloses this, so a tree with no code to run may free what lies
  // below its root at once.
  void DestroyObject(GameObject& g, bool releaseBelow = false);
  void DestroyComponent(Component& c);
  void DestroyTree(GameObject& g, bool releaseBelow = false);
  // Takes the destroyed objects out of every child and root list that has some (end of frame).
  void CompactAll();
  // A hook of `g` or of an object below it is running.
  bool Busy(const GameObject& g) const;
  bool InDispatch(const GameObject& g) const;
  // The tree in pre-order; true when it is quiet: no OnDisable or OnDestroy due and no task to
  // stop, so destroying it runs none of its code.
  static bool CollectTree(GameObject& root, std::vector<GameObject*>& out);
  template <class F>
  void ForEachIn(int list, const char* hook, F&& f);

  // Dispatch bookkeeping (DispatchScope), around every hook: only the world's own memory.
  Component* Enter(GameObject* object, Component* running) {
    ++dispatchDepth_;
    if (object) dispatching_.push_back(object);
    Component* previous = running_;
    if (running) running_ = running;
    return previous;
  }
  void Leave(GameObject* object, Component* previous) {
    running_ = previous;
    if (object) {
      dispatching_.pop_back();
      if (hasDeferred_) [[unlikely]]
        RunDeferredDestroys();
    }
    if (--dispatchDepth_ == 0 && hasGraves_) [[unlikely]]
      FlushGraves();
  }
  void RunDeferredDestroys();
  void Bury(std::unique_ptr<GameObject> object);
  void Bury(std::unique_ptr<Component> component);
  void FlushGraves();

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* kept_ = nullptr;
  int nextHandle_ = 1;
  // Components in creation order, null where one died: all of them (for the broadcasts), and per
  // frame hook only those whose type overrides it, so a frame skips what does nothing.
  enum { kAll, kFixed, kUpdate, kLate };
  // Hooks a type overrides beside the three per-frame ones (bits 1 << kFixed ... of the mask): the
  // world calls only those, so a type without an Awake costs no call there.
  enum : unsigned {
    kHasAwake = 1u << 4,
    kHasOnEnable = 1u << 5,
    kHasStart = 1u << 6,
    kHasOnDisable = 1u << 7,
    kHasOnDestroy = 1u << 8,
    kHasBroadcast = 1u << 9,  // OnApplicationFocus, OnApplicationPause or OnApplicationQuit
  };
  struct HookList {
    std::vector<Component*> items;
    size_t live = 0;
  };
  HookList lists_[4];
  static int HookMaskOf(Component& c);
  // Enabled, not yet started, in the order they were enabled; null where one died. A component
  // knows its slot (startSlot_), so it is queued once and taken out when it dies.
  void QueueStart(Component& c);
  std::vector<Component*> pendingStart_;
  size_t startFrom_ = 0;  // entries before this are being started by a RunStarts on the stack
  int startDepth_ = 0;
  // A scene object is held by pointer: it knows its entry (destroySlot_) and its destructor
  // clears it, so marking one makes no lifeline. Components and templates' objects are held
  // by their lifeline. An entry with neither is spent.
  struct PendingDestroy {
    GameObject* object;
    std::shared_ptr<Lifeline> target;
    double at;
    bool isObject;  // the lifeline's is a GameObject, else a Component (no type lookup when due)
  };
  std::vector<PendingDestroy> destroyQueue_;
  void Prefetch(size_t i, size_t end) const;
  bool inQueuePass_ = false;  // lists are compacted once, when the pass ends
  int iterating_ = 0;
  TaskScheduler& tasks_;

  int dispatchDepth_ = 0;
  std::vector<GameObject*> dispatching_;  // objects whose hook or handler runs, innermost last
  Component* running_ = nullptr;
  // DestroyImmediate calls waiting for a running hook of their object to return.
  std::vector<std::shared_ptr<Lifeline>> deferred_;
  bool runningDeferred_ = false;
  bool hasDeferred_ = false;
  // Destroyed while dispatching: released when the outermost dispatch ends.
  std::vector<std::unique_ptr<GameObject>> graveObjects_;
  std::vector<std::unique_ptr<Component>> graveComponents_;
  std::vector<std::unique_ptr<Scene>> graveScenes_;
  bool flushing_ = false;
  // Reusable lists for destroy sweeps (a stack of them: sweeps nest).
  template <class T>
  struct Scratch {
    explicit Scratch(std::vector<std::vector<T>>& pool) : pool(pool) {
      if (pool.empty()) pool.emplace_back();
      list = std::move(pool.back());
      pool.pop_back();
    }
    ~Scratch() {
      list.clear();
      pool.push_back(std::move(list));
    }
    std::vector<T>& operator*() { return list; }
    std::vector<std::vector<T>>& pool;
    std::vector<T> list;
  };
  std::vector<std::vector<GameObject*>> objectBuffers_;
  std::vector<std::vector<Component*>> componentBuffers_;
  bool hasGraves_ = false;  // something waits in the three lists above
  // Lists with destroyed entries in them, compacted at the end of the frame at the latest.
  std::vector<Ref<GameObject>> holey_;
  std::vector<int> holeyScenes_;
  // Bumped whenever objects or components are added, so a destroy sweep knows to look again.
  uint64_t additions_ = 0;
};

}  // namespace engine
