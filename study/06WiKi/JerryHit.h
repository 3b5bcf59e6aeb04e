#pragma once
// The hit target on the China map: it sits on a region for `defTime` seconds, then jumps to
// another drawn region. A touch on it takes one hit (its picture's fill runs out in 0.1 s, a
// cloud in the region's colour where the finger is, the "wrong" sound, the region dropped from
// those still to draw); the release colours the region and hides the count, and 3 s later
// ShowJerry jumps it on and shows the count again. The last hit starts the map's EndOfGame and
// the target hides, counting no further; a target with no region left to draw hides too.
//
// Parts: a sprite, a collider (its touches through the app's collider hits), a first child with
// the count (a world text), a child holding the image whose fill shows (an Image on a small
// world canvas). Lifetime: the map is held by Ref, ShowJerry is a task of this component.
// Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class Collider2D;
class Image;
class TextMesh;
}  // namespace engine

namespace zuvo {

class MapWiKiParent;

class JerryHit : public engine::Component, public engine::MouseHandler {
 public:
  static constexpr std::u16string_view kCloud = u"FX-CloudExplosionGreen-66";
  static constexpr float kCloudScale = 104;
  static constexpr float kShowAgainSeconds = 3;

  float targetTime = 0;
  int defTime = 5;
  int timesToHitJerry = 3;
  engine::Ref<MapWiKiParent> myParent;

  static void Describe(engine::FieldList<JerryHit>& f);
  static void Register();

  void ShowJerry();
  void RestartCountDown() { targetTime = static_cast<float>(defTime); }
  // The hit and its release (the touch's own handlers call them).
  void OnMouseDown() override;
  void OnMouseUp() override;

  engine::Image* Fill() const;
  engine::TextMesh* Count() const;
  engine::Collider2D* Collider() const;
  bool Finished() const { return _finished; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Draws a region and moves there (0 s, in-back); hides the target when none is left.
  void JumpToNewRegion();
  void ShowCount(bool shown);
  engine::Task ShowJerryLater();

  bool _pressed = false;
  bool _finished = false;
  engine::TaskHandle _showLater;
};

}  // namespace zuvo
