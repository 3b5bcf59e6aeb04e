#pragma once
// The one-time change of an OK button into a new button: the button shrinks to a 60 x 60 dot
// while its label vanishes, jumps to where the new button stands, and there gives way to it (a
// gear that grows, squeezes and turns a full turn); then the end action runs. Only the first
// PlayButtonOKAnimation plays; later calls do nothing, and their actions never run.
//
// Fields (file form): "transTarget" {"ref"} the new button (hidden at first; it keeps its own
// scale as the one it settles at), "buttonOKText" {"ref"} the OK label, "effectObject" {"ref"}
// a glow, "_shouldPlayAnimation" (true until it has played).
//
// Lifecycle: the tweens target the button, its label or the new button and die with them; the
// callbacks hold this component by Ref. Main thread only.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class ButtonOKChangeScript : public engine::Component {
 public:
  engine::Ref<engine::GameObject> transTarget;
  engine::Ref<engine::GameObject> buttonOKText;
  engine::Ref<engine::GameObject> effectObject;
  bool _shouldPlayAnimation = true;

  static void Describe(engine::FieldList<ButtonOKChangeScript>& f);
  static void Register();

  void PlayButtonOKAnimation(std::function<void()> whenDone);

  // The steps, each starting the next when it ends.
  void HideButtonOk();
  void MoveToTargetPositionWithUI();
  void PlayGearAnimation();
  void PutOutNewButtonGia();

 private:
  // Scene events: the change with no end action.
  void PlayFromEvent() { PlayButtonOKAnimation({}); }

  std::function<void()> whenDone_;
};

}  // namespace zuvo
