#pragma once
// The moving world of the review scene "03小猫场景": the endless ground of recycled blocks
// (GroundLoopOnParent, with a GroundLoopOnEveryChild on each block), a wrapping backdrop layer
// (ParallaxBackgroundOnEveryChild), a constant-speed mover (MovingSpeed) and a trail of fading
// copies behind a moving text or image (GhostEffectMono). The review games reach the ground
// through FlowLineStudySceneMono::catGround and stop or restart it; it outlives every game.
//
// Lifecycle: every component acts when it wakes or is first updated and then every frame; no
// operation keeps a pointer across frames (the ground's blocks are its children, found by index).
// Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace zuvo {

// The scrolling ground. Its blocks are laid side by side in sibling order: child 0 at the
// ground's origin, each later child one collider width right of the one before it. A block made
// the last child is laid behind the previous last one; nothing else moves and no block is made
// or destroyed after set-up.
class GroundLoopOnParent : public engine::Component {
 public:
  static constexpr int kBlockCount = 10;
  static constexpr float kScrollSpeed = 6;
  // Under the daily review's label the ground runs faster.
  static constexpr float kDailyReviewScrollSpeed = 8;

  // ---- Authored ----
  // A scene object (kept inactive, outside the ground) copied for every block; it carries a box
  // collider whose width is the block's step.
  engine::Ref<engine::GameObject> blockModel;

  static void Describe(engine::FieldList<GroundLoopOnParent>& f);

  void StopMoving() { _canMove = false; }
  void ContinueMoving() { _canMove = true; }
  bool CanMove() const { return _canMove; }
  float ScrollSpeed() const { return _scrollSpeed; }
  // The height of the road surface: the ground's world y.
  float RoadHeight() const;
  engine::Vec3 WorldPosition() const;

  // Moves `block` left by the scroll speed × frame time along its own left axis.
  void MoveObj(engine::GameObject& block) const;
  // Makes the ten blocks "0" … "9" from `blockModel` (once; without a model nothing, logged).
  void CreateAndAlignBlocks();
  // Makes `currentExitingBlock` the last child (laid behind the previous last one).
  void InsertAfterLastBlock();
  // Sets `usedByEffector` on the box colliders of the children from index 3 on.
  void OpenOrCloseSurfaceForChildren(bool open);
  // A block left the view: it becomes `currentExitingBlock` and the last child.
  void BlockLeftTheView(engine::GameObject& block);

  engine::GameObject* CurrentExitingBlock() const { return currentExitingBlock.Get(); }
  bool BlocksMade() const { return _made; }
  // The step between neighbours: the world width of the model's box collider (0 without one).
  float BlockWidth() const { return _blockWidth; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  // Lays the last child one block width right of the child before it.
  void LayOutLastChild();

  bool _canMove = true;
  engine::Ref<engine::GameObject> currentExitingBlock;
  float _scrollSpeed = kScrollSpeed;
  float _blockWidth = 0;
  bool _made = false;
};

// Added by the ground to every block: marks the block seen once its collider meets the main
// camera's view and hands it back to the ground when it leaves the view again.
class GroundLoopOnEveryChild : public engine::Component {
 public:
  bool IsVisible() const { return _isVisible; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  bool _isVisible = false;
  engine::Ref<engine::BoxCollider2D> _collider2D;
};

// A backdrop layer: a sprite whose first child stands one sprite width to its right. While
// `canMoveNow` it slides left by `movingSpeed` × 0.1 world units a frame (frame-counted, not
// timed) and jumps back by one width each time it has moved that far. A layer without a sprite
// has no width: it is logged once and stays where it is.
class ParallaxBackgroundOnEveryChild : public engine::Component {
 public:
  // ---- Authored ----
  bool canMoveNow = false;
  float movingSpeed = 2;

  static void Describe(engine::FieldList<ParallaxBackgroundOnEveryChild>& f);

  float MaxPosX() const { return maxPosX; }
  float Scrolled() const { return _minPosX; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _minPosX = 0;
  float maxPosX = 0;
};

// Moves its object along its own right axis by `speed` world units per second.
class MovingSpeed : public engine::Component {
 public:
  float speed = 0;

  static void Describe(engine::FieldList<MovingSpeed>& f);

 protected:
  void Update() override;
};

// A trail of copies of `ghost` behind the object (a text or an image), one each `_ghostDelay`
// seconds while `canCreate`, put under `parent` at the object's world position; each plays its
// own tween animation and is destroyed 1 s later. A text copy takes the object's text, alpha 0.5
// and its local scale; an image copy is put first under `parent` (drawn behind).
class GhostEffectMono : public engine::Component {
 public:
  static constexpr float kGhostDelay = 0.02f;
  static constexpr float kGhostLifeSeconds = 1;

  // ---- Authored, or set by the trail's user ----
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::GameObject> ghost;
  bool canCreate = false;

  static void Describe(engine::FieldList<GhostEffectMono>& f);

  float DelayLeft() const { return _ghostDelaySeconds; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void MakeGhost();

  float _ghostDelay = kGhostDelay;
  float _ghostDelaySeconds = 0;
};

// The five component types and the ground's methods by name ("StopMoving", "ContinueMoving",
// "InsertAfterLastBlock").
void RegisterReviewGround();

}  // namespace zuvo
