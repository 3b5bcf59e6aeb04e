#pragma once
// A 2D shape on a world object that the pointer can hit: a box of `size` or a circle of `radius`
// around `offset`, in the object's local space (so it scales and turns with it). Hits are what
// mouse handlers and world pointer handlers receive. Other sources of world hits (physics
// colliders) add a provider; their objects sort with these.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace engine {

class HitShape2D : public Component {
 public:
  enum class Shape { Box, Circle };
  Shape shape = Shape::Box;
  Vec2 size{1, 1};
  Vec2 offset;
  float radius = 0.5f;

  static void Describe(FieldList<HitShape2D>& f);
  bool OverlapPoint(Vec2 world) const;

  using Provider = std::function<void(Vec2 world, std::vector<GameObject*>& out)>;
  static int AddProvider(Provider provider);
  static void RemoveProvider(int id);
  // Active objects under `world`, topmost first: a Renderer2D on the object decides (higher
  // sorting layer, then order), then the one nearer the camera (smaller z), then the later one.
  static std::vector<GameObject*> PickAll(Vec2 world);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
