#pragma once
// The live scene graph: every loaded scene, the behaviour list in creation order, and the queue of
// pending destroys. It delivers the component hooks (see Component.h for when each runs). Owned by
// the Engine; reached through Engine::Current().World().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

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
  // Runs Awake/OnEnable for the components of a freshly attached tree that is active.
  void Activate(GameObject& root);
  // Recomputes active-in-hierarchy below `object` and delivers Awake/OnEnable or OnDisable.
  void UpdateActive(GameObject& object);
  void OnComponentAdded(Component& component);
  void OnEnabledChanged(Component& component);
  void MarkForDestroy(Object* object, double atScaledTime, bool now);
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  // Destroys what is due: everything marked with no delay, and delayed ones whose time has come.
  void ProcessDestroyQueue(double scaledTime);
  void MoveToKept(GameObject* root);

  // ---- frame phases ----
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void BroadcastFocus(bool focus);
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  size_t BehaviourCount() const { return lists_[kAll].live; }

  // Logs an exception escaping a hook (component type and hook name in the stack line).
  static void ReportHookException(const Component& c, const char* hook);

 private:
  void Register(Component& c);
  void Unregister(Component& c);
  void Compact();
  void Deliver(Component& c, const char* hook, void (Component::*fn)());
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void DestroyTree(GameObject& g);
  template <class F>
  void ForEachIn(int list, F&& f);

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* kept_ = nullptr;
  int nextHandle_ = 1;
  // Components in creation order, null where one died: all of them (for the broadcasts), and per
  // frame hook only those whose type overrides it, so a frame skips what does nothing.
  enum { kAll, kFixed, kUpdate, kLate };
  struct HookList {
    std::vector<Component*> items;
    size_t live = 0;
  };
  HookList lists_[4];
  static int HookMaskOf(Component& c);
  std::vector<Ref<Component>> pendingStart_;
  struct PendingDestroy {
    std::shared_ptr<Lifeline> target;
    double at;
  };
  std::vector<PendingDestroy> destroyQueue_;
  int iterating_ = 0;
  TaskScheduler& tasks_;
};

}  // namespace engine
