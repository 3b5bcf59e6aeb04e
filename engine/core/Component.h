#pragma once
// Base of all behaviour attached to a GameObject. The engine calls the hooks below; each says in
// which phase it runs. Hooks never run on prototypes (template objects outside any scene).
//
//   Awake        once, when the object is first active in a scene (inside AddComponent,
//                Instantiate or the scene load), before OnEnable.
//   OnEnable     each time the component becomes enabled and its object active in the hierarchy.
//   Start        once, at the start of the first Update phase after it was enabled.
//   FixedUpdate  zero or more times a frame, on the fixed step.
//   Update / LateUpdate  once a frame while enabled and active.
//   OnDisable    when disabled, deactivated, destroyed or unloaded with its scene.
//   OnDestroy    once, when destroyed (after OnDisable), if Awake ran.
// A component whose Awake throws is disabled (no OnEnable, Start or Update) with a log line.
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit  from the platform.
//   OnTriggerEnter2D ... OnCollisionExit2D  after a physics step (engine/physics, Physics2D.h).
// An exception escaping a hook is logged with the component and hook name and stops only that
// call. Tasks started on a component stop when its object is deactivated or it is destroyed.
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class GameObject;
class ComponentType;
class Collider2D;
class Collision2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  // Name of the registered type ("Button"), used in logs and scene files.
  const std::string& TypeName() const;
  const ComponentType* Type() const { return type_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Starts a task owned by this component. It runs at once up to its first wait, then is stepped
  // once per frame. Fails (logged, empty handle) when the object is inactive or destroyed.
  TaskHandle StartCoroutine(Task task, std::string name = {},
                            std::source_location where = std::source_location::current());
  void StopCoroutine(const TaskHandle& handle);
  void StopAllCoroutines();
  size_t RunningTaskCount() const;

  // Convenience shortcuts onto the owner.
  template <class T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  // Physics contacts, delivered after a fixed physics step to the components of both colliders'
  // objects and of their bodies' objects (order and rules in engine/physics/Physics2D.h). An
  // exit's `other` is null when that collider no longer exists.
  virtual void OnTriggerEnter2D(Collider2D& other);
  virtual void OnTriggerStay2D(Collider2D& other);
  virtual void OnTriggerExit2D(Collider2D* other);
  virtual void OnCollisionEnter2D(Collision2D& collision);
  virtual void OnCollisionStay2D(Collision2D& collision);
  virtual void OnCollisionExit2D(Collision2D& collision);

 private:
  friend class Physics2D;
  // Set by the base contact hooks: the physics step learns which types leave a hook alone.
  static inline bool contactHookDefault_ = false;
  friend class World;
  friend class GameObject;
  friend class ComponentType;
  friend class TaskScheduler;
  friend class PrototypeBuilder;
  // These two sit in the padding at the end of Object, which keeps a small component in a
  // 128-byte block with the flags the frame reads beside its own fields.
  // The hooks its type overrides (World's bits), known once registered; until then all of them.
  uint16_t hooks_ = 0xFFFF;
  int startSlot_ = -1;  // index in the world's list of components waiting to start
  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  class World* world_ = nullptr;  // set while in the world's hook lists
  // The tasks it started, held apart: most components never start one, and every copy and frame
  // walks the component.
  std::unique_ptr<std::vector<std::weak_ptr<TaskState>>> tasks_;
  bool HasTasks() const { return tasks_ && !tasks_->empty(); }
  int slots_[4] = {-1, -1, -1, -1};  // index in each of the world's hook lists
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroyed_ = false;     // OnDestroy delivered
};

}  // namespace engine

#include "engine/core/GameObject.h"
