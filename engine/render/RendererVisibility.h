#pragma once
// Tells the components of a renderer's object when the renderer comes into sight and when it
// leaves it: OnBecameVisible and OnBecameInvisible, delivered to every enabled component of that
// object that is a VisibilityHandler, in the LateUpdate phase of the frame in which the change is
// seen. Renderer2D::IsVisible reads the state.
//
// In sight means: the renderer is enabled on an active object and its world bounds
// (Renderer2D::WorldBounds) overlap, edges included, the view of an enabled camera (its
// orthographic rectangle), or the screen when the object sits in a screen-space overlay canvas
// (whose world units are screen pixels). Masks, alpha and other renderers in front do not count.
// A visible renderer that is disabled or whose object is deactivated turns invisible at once; the
// next pass tells the object's components that are still enabled (nobody, when the object went).
//
// The pass is made per engine on the first renderer's enable and runs every frame after that;
// without a camera nothing outside an overlay canvas is in sight. Main thread only.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Engine;
class GameObject;
class Renderer2D;

// What a component implements to hear it.
class VisibilityHandler {
 public:
  virtual ~VisibilityHandler() = default;
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
};

class RendererVisibility {
 public:
  // The engine's pass, hooked into its LateUpdate phase on first use.
  static RendererVisibility& Of(Engine& engine);
  // Looks at every enabled renderer now and delivers the changes (the hook calls this).
  void Pass();
  // A visible renderer was disabled: its object hears of it in the next pass.
  void Lost(Renderer2D& renderer);
  // Whether `bounds` of a renderer on `object` is in sight now.
  static bool InSight(const GameObject& object, const Rect& bounds);

 private:
  // Every enabled component of `g` hears it; stops when the object goes.
  static void Tell(GameObject* g, bool visible);

  std::vector<Ref<GameObject>> lost_;
  bool hooked_ = false;
};

}  // namespace engine
