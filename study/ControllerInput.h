#pragma once
// The road's three buttons (move, jump, attack) turned into the character's actions. The scene
// binds each handler by name to a MyButton event: the Down handlers to pointer down, the Press
// handlers (and AttackButtonPush) to the long press, the Up handlers to pointer up; the Down and
// Up handlers get the button's own object.
//
// One double-press window is shared by the three buttons: a press counts as double when the last
// press of any of them was at most CONTINUOUS_CLICK_THRESHOLD seconds (engine time) before it;
// the first press ever never does (lastClickTime starts at -1). The second press of a pair is a
// bigger move: the forward flip, the double back-flip or the stick's second move.
//
// The study scene component (the HUD: hint, buttons, weapons) is the driver's current one; the
// character is the authored `Player`. Both are held by Ref and tested at each call: a missing one
// means nothing happens. Delayed calls (the held jump's sound, the strike's sound fade) are tasks
// on this component and die with it. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class FlowLineStudySceneMono;
class Player;

class ControllerInput : public engine::Component {
 public:
  static constexpr float CONTINUOUS_CLICK_THRESHOLD = 0.25f;
  // The tap classifier's wait for a second tap.
  static constexpr float kTapWindow = 0.3f;
  // Pressed look: the first child's tint and the button's scale.
  static constexpr float kPressedScale = 0.94f;
  static constexpr uint8_t kPressedGrey = 0xB4;

  // ---- Authored ----
  engine::Ref<zuvo::Player> Player;

  // ---- Run time ----
  // Set while the jump button's long press runs; nothing reads it.
  bool _isButtonPress = false;
  engine::TaskHandle _IETouchDetect;
  int _tapCount = 0;
  // Engine time of the last press of any of the three buttons; -1 before the first.
  double lastClickTime = -1;

  static void Describe(engine::FieldList<ControllerInput>& f);
  static void Register();

  // ---- Move button ----
  void MoveButtonDown(engine::GameObject* button);
  void MoveButtonPress();
  void MoveButtonUp(engine::GameObject* button);

  // ---- Jump button ----
  void JumpButtonDown(engine::GameObject* button);
  void JumpButtonPress();
  void JumpButtonUp(engine::GameObject* button);
  void JumpReady();
  void JumpDown();

  // ---- Attack button ----
  void AttackButtonDown(engine::GameObject* button);
  void AttackButtonPress();
  void AttackButtonPush();
  void AttackButtonUp(engine::GameObject* button);
  void PlayAttack();
  void PlayPunch();
  void PlayArrow();

  // ---- Thin forwarders to the character ----
  void SetBoolDownButton();
  void SetBoolUpButton();
  void ReSetPlayerBowLoad();
  void JumpPush();
  void OverJump();
  void StopAudioInScript_12();
  void PlayAudioInScript_12(int number, bool needSetVolume, float volume);
  void StopMove();
  void PlayPunchLoop();
  void StopPunchLoop();
  void ButtonPressTimerPlaying() { _isButtonPress = true; }
  void ButtonPressTimerFinish() { _isButtonPress = false; }

  // One tap or two: counts the tap, and 0.3 s after it runs the double action when two taps
  // came, else the single one.
  void CheckFirstClick(std::function<void()> singleTap, std::function<void()> doubleTap);

  // The double-press test at the current engine time; stores the time.
  bool IsDoublePress();

 private:
  engine::Task SingleOrDouble(std::function<void()> singleTap, std::function<void()> doubleTap);
  void StoreClickTime();
  static FlowLineStudySceneMono* Scene();
  static void PressedLook(engine::GameObject* button);
  static void ReleasedLook(engine::GameObject* button, bool keepColour);
};

}  // namespace zuvo
