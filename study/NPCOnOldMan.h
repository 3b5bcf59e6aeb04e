#pragma once
// The old man on the study road: when the child's character (a collider tagged "Player") first
// comes near, a speech bubble (the data holder's "模版-诗标题", named "NPC说的话") types
// "有本秘籍，你要看吗？" at the upper left, and 0.5 s later his collider grows to take taps; a tap
// on him or the bubble sends NPC_OnClick (63) to the driver, which has no step for it.
//
// Lifecycle: the bubble is made once per old man and held by Ref; it goes with him (Uninstall
// or the scene). The typing tween and the delayed call are linked to him. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class Collider2D;
}

namespace zuvo {

class NPCOnOldMan : public engine::Component, public engine::MouseHandler {
 public:
  static void Describe(engine::FieldList<NPCOnOldMan>&) {}
  static void Register();

  // The bubble's place: a third of the screen across, 0.76 (tablet) or 0.8 up, at depth 36.
  static engine::Vec3 GetMyLeftUpCornerPos();
  void ResetColliderSizeAndOpenIt();
  void OnClickNPC();
  // A tap on him or his bubble.
  void OnTap();
  // A tap on his collider (once it has grown).
  void OnMouseUpAsButton() override { OnTap(); }
  void Uninstall();
  // The approach (the trigger's enter; tests call it directly).
  void OnPlayerNear();
  engine::GameObject* Bubble() const { return _dialogueBox.Get(); }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> _dialogueBox;
};

}  // namespace zuvo
