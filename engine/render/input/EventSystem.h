#pragma once
// Routes pointer and key events to UI elements and world objects, once per frame in the Input
// phase, in event order.
//   Hit test: UI graphics that take raycasts, topmost first (see UiFrame), then world objects
//   with a hit shape (see HitShape2D). A canvas group that does not block raycasts hides its
//   graphics from the pointer.
//   Press: the nearest handler of pointer-down at or above the hit becomes the press owner (or,
//   without one, the nearest click handler); the nearest drag handler becomes the drag target.
//   Drag: begins when the pointer has moved `pixelDragThreshold` from the press; from then on the
//   drag target receives the drag wherever the pointer goes. If the drag target is not the press
//   owner, the press owner gets pointer-up and loses its click (a button inside a scroll view).
//   Release: pointer-up to the press owner; click only when the release is over that same owner;
//   drop to the handler under the pointer; end drag to the drag target.
//   Hover: enter and exit to the objects under the pointer and their ancestors.
// World objects also receive mouse messages (MouseHandler) for the primary pointer, whatever UI
// lies above them. The selected object receives UpdateSelected each frame, Submit on Return and
// Cancel on Escape.
#include <map>
#include <vector>

#include "engine/core/DispatchScope.h"
#include "engine/core/GameObject.h"
#include "engine/render/input/InputEvent.h"
#include "engine/render/input/PointerEventData.h"

namespace engine {

class Engine;

// Logs an exception escaping an input handler (the frame goes on).
void ReportHandlerException(const Component& c, const char* what);

class EventSystem {
 public:
  // The current engine's event system (one per engine, gone with it).
  static EventSystem& Shared();

  float pixelDragThreshold = 10;

  // Routes this frame's events (Input::BeginFrame calls it).
  void Process(const std::vector<InputEvent>& events, Engine& engine);
  // Everything under `screen`, topmost first: UI graphics, then world hit shapes.
  void RaycastAll(Vec2 screen, std::vector<RaycastResult>& out);

  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the old object and selects the new one (null: none).
  void SetSelectedGameObject(GameObject* object);
  // True when the pointer is over a UI element that takes raycasts.
  bool IsPointerOverGameObject(int pointerId = 0) const;
  // The data of a pointer seen before, or null.
  PointerEventData* Pointer(int pointerId);
  // Forgets pointers, hover and selection (a scene change).
  void Reset();

  // Finds the nearest object at or above `g` with an enabled component implementing T.
  template <class T>
  static GameObject* GetEventHandler(GameObject* g);
  // Calls `fn` on every enabled component of `g` implementing T; true when there was one.
  template <class T, class F>
  static bool Execute(GameObject* g, F&& fn);
  // Execute on the nearest handler at or above `g`; returns it (null when none).
  template <class T, class F>
  static GameObject* ExecuteHierarchy(GameObject* g, F&& fn);

 private:
  void PointerDown(PointerEventData& data, double now);
  void PointerMoved(PointerEventData& data);
  void PointerUp(PointerEventData& data);
  void UpdateHit(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void WorldMessages(Engine& engine);
  void Keys(const std::vector<InputEvent>& events);
  bool BuildFrame();

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  bool uiBuilt_ = false;
  // World mouse messages of the primary pointer.
  Ref<GameObject> mouseOver_;
  Ref<GameObject> mouseDown_;
};

template <class T>
GameObject* EventSystem::GetEventHandler(GameObject* g) {
  for (; g; g = g->Parent()) {
    if (!g->ActiveInHierarchy()) continue;
    for (auto& c : g->Components())
      if (c->IsActiveAndEnabled() && !c->IsDestroyPending() && dynamic_cast<T*>(c.get())) return g;
  }
  return nullptr;
}

template <class T, class F>
bool EventSystem::Execute(GameObject* g, F&& fn) {
  if (!g || !g->ActiveInHierarchy()) return false;
  // Collected first: a handler may add or remove components.
  std::vector<Ref<Component>> targets;
  for (auto& c : g->Components())
    if (c->IsActiveAndEnabled() && !c->IsDestroyPending() && dynamic_cast<T*>(c.get()))
      targets.emplace_back(c.get());
  for (auto& t : targets) {
    Component* c = t.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    // A handler that destroys its own object finishes first (see DispatchScope).
    DispatchScope scope(c->gameObject(), c);
    try {
      fn(*dynamic_cast<T*>(c));
    } catch (const std::exception& e) {
      ReportHandlerException(*c, e.what());
    } catch (...) {
      ReportHandlerException(*c, "unknown exception");
    }
  }
  return !targets.empty();
}

template <class T, class F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* g, F&& fn) {
  GameObject* h = GetEventHandler<T>(g);
  if (h) Execute<T>(h, std::forward<F>(fn));
  return h;
}

}  // namespace engine
