#pragma once
// Marks code that runs on behalf of the scene graph: a hook, an input handler, a listener or an
// engine operation that may call into game code. While one is open (see World.h):
//   - DestroyImmediate of `object` (or of an object above it) waits until the scope closes;
//   - memory of anything destroyed is released only when the outermost scope closes;
//   - `running` is the component that game code runs for (tweens made inside bind to it).
// The engine opens one for each hook, task step, handler and listener, and one for every frame;
// open one around code that calls game code from elsewhere. No engine: it does nothing.
namespace engine {

class Component;
class GameObject;
class World;

class DispatchScope {
 public:
  explicit DispatchScope(GameObject* object = nullptr, Component* running = nullptr);
  DispatchScope(World& world, GameObject* object = nullptr, Component* running = nullptr);
  ~DispatchScope();
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  World* world_;
  GameObject* object_;
  Component* previous_ = nullptr;
};

}  // namespace engine
