#pragma once
// The road's recycler: a trigger box that keeps beyond the camera's left edge. A brick passing it
// takes its group along: a group the character has broken into ("残缺") or a link brick's
// ("00") is destroyed, any other is deactivated and kept for the next brick group the road
// places (GetOne). A ground piece's "Bridge" trigger passing it sends the leftmost piece of its
// GroundSpawner to the right end.
//
// Lifecycle: LateUpdate follows the camera (`mainCamera`, else the main camera) at its left edge
// less `edgeMargin`. Kept groups are held as Refs; a group destroyed meanwhile is skipped.
// Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
}  // namespace engine

namespace zuvo {

class BrickResourcePool : public engine::Component {
 public:
  static constexpr std::u16string_view kBrokenMark = u"残缺";
  static constexpr std::u16string_view kLinkMark = u"00";

  // ---- Authored ----
  engine::Ref<engine::Camera> mainCamera;
  // How far left of the camera's left edge the box's centre keeps (world units); it stays out
  // of sight with a ground piece's width to spare, so a piece leaves the screen before it moves.
  float edgeMargin = 5.5f;
  bool followCamera = true;

  // Brick groups waiting for reuse, oldest first.
  std::vector<engine::Ref<engine::GameObject>> bricksPool;

  static void Describe(engine::FieldList<BrickResourcePool>& f);
  static void Register();

  // Whether a group is waiting (destroyed ones are dropped first).
  bool HasOne();
  // The oldest waiting group with fresh arrow counts in its bricks, out of the list and still
  // inactive; null when none is waiting.
  engine::GameObject* GetOne();
  // What the trigger does with a collider that entered it (also for callers without physics).
  void Take(engine::Collider2D& other);
  // Moves the box to the camera's left edge.
  void FollowCamera();

 protected:
  void LateUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void DropDestroyed();
};

}  // namespace zuvo
