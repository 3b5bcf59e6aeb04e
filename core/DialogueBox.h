#pragma once
// The component on the root of every dialog template under "02弹框/": the box starts below the
// screen and slides up, puts a dimming shield (HZuvo::SetShield) right behind itself, gives each
// button the click sound and an action, slides away when an action hides it, and once it has gone
// runs the caller's finish action and destroys itself and its shield.
//
// Actions: both buttons start as HideMyself. OnClickLeft(action) adds an action that runs in the
// same press after what is there; OnClickRight(action) adds one that runs 0.2 s (game time) after
// the press, as a delayed call on the persistent state object, so it outlives the box and its
// screen (callers reach screen objects through engine::Ref). With `rewrite` the action replaces
// what is there. A box that is hiding takes no presses, so one press runs its action once.
//
// Lifecycle:
//   Awake      both actions become HideMyself; unless hasCustomAnim the box goes below the screen
//              (world z = main camera z + 10, local y = minus the screen's pixel height).
//   OnEnable   slides to local y 0 in 0.1 s (out-back) unless hasCustomAnim, makes a new shield
//              behind itself (world z one below its own) and wires the buttons once.
//   Start      with moveH != 0 a second slide to moveH wins over the first.
//   OnDisable  (hidden, its screen unloaded, or deactivated by a caller) runs the finish action
//              once; a failing one is logged ("弹框收尾回调异常[" + type + "]" in the operation
//              log) and the box and its shield are destroyed in every case.
// A box is used once. Main thread only.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

class DialogueBox : public engine::Component {
 public:
  struct Seams {
    // The finish-callback probe of the diagnostics: told which finish action failed.
    engine::Hook<void(const std::function<void()>& action)> NoteFinishFailure{
        "DialogueBox.NoteFinishFailure"};
  };
  // The current engine's.
  static Seams& seams();

  static constexpr float kPopupSeconds = 0.1f;
  static constexpr float kHideSeconds = 0.12f;
  static constexpr float kRightDelaySeconds = 0.2f;

  engine::Ref<engine::Button> btnLeft;
  engine::Ref<engine::Button> btnRight;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> content;
  int moveH = 0;
  bool hasCustomAnim = false;

  static void Describe(engine::FieldList<DialogueBox>& f);

  DialogueBox* OnClickLeft(std::function<void()> action, bool rewrite = false);
  DialogueBox* OnClickRight(std::function<void()> action, bool rewrite = false);
  DialogueBox* OnFinish(std::function<void()> action);

  // The default action of both buttons: the shield stops catching touches and fades out, the box
  // slides down by the screen's pixel height in 0.12 s (in-back) and is then deactivated.
  void HideMyself();
  // The present right action, as a press of the right button without the click sound.
  void InvokeRightCall();
  // The shield just below the box among their siblings.
  void SetShieldSiblingIndex();
  void DisableShieldRaycast_zandor_20260815();
  void PlaceOutOfScreen();
  void PopupMyself();

  bool IsHiding() const { return _hiding; }
  engine::GameObject* Shield() const { return _shieldForView.Get(); }
  // The screen's height in pixels (the main camera's; the reference height without one).
  static float ScreenPixelHeight();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Press(bool right);
  void WireButtons();
  void RunFinish();
  void DestroyShield();

  std::function<void()> _leftCall;
  std::function<void()> _rightCall;
  std::function<void()> _doWhenFinish;
  engine::Ref<engine::GameObject> _shieldForView;
  bool _listenersWired_zandor_20260818 = false;
  bool _hiding = false;
  bool _finished = false;
};

}  // namespace zuvo
