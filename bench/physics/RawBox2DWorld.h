#pragma once
// The baseline of the physics benchmark: the pile built straight in Box2D. A step is what a game
// written on raw Box2D would do each fixed step: the world's step, every body's position and
// angle copied into a plain array for drawing, the listener's begin/end counted like the engine's
// enter/exit hooks (both sides of each pair), and each zone's touching contacts counted as its
// stays.
#include <memory>
#include <vector>

#include "bench/physics/BenchCounters.h"
#include "bench/physics/PileLayout.h"

class b2World;
class b2Body;

namespace benchphysics {

struct Pose {
  float x, y, angle;
};

class RawBox2DWorld {
 public:
  explicit RawBox2DWorld(const PileLayout& layout);
  ~RawBox2DWorld();
  void Step(float dt);
  // Contacts whose shapes touch (a collision or a zone's overlap), counted as the engine counts
  // its entered pairs; and the world's bodies, the anchor included.
  size_t TouchingPairs() const;
  size_t BodyCount() const;
  Counts counts;
  std::vector<Pose> poses;

 private:
  class Listener;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<b2Body*> boxes_;
  std::vector<b2Body*> zones_;
};

}  // namespace benchphysics
