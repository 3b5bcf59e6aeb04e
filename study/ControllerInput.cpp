/*
 * Presses and releases of the move, jump and attack buttons become calls on the player and the
 * study scene component, along with the button's own pressed look. The Down and Up handlers are
 * built from smaller steps, many of them registered by name as well so that they can be called
 * alone. Move, jump and strike share one `lastClickTime`, so two quick presses on different
 * buttons also count as a double. CheckFirstClick stands apart: it counts taps and decides after a
 * fixed wait.
 */
#include "study/ControllerInput.h"

#include <cmath>

#include "core/HZuvoExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"

namespace zuvo {

namespace {

// The road's effect group and its items the buttons play.
constexpr int kGroup = 12;
constexpr int kSlideSound = 18;
constexpr int kJumpSound = 13;
constexpr int kShotSound = 0;
constexpr float kJumpSoundDelay = 0.1f;
constexpr float kStrikeFadeDelay = 0.25f;
constexpr float kStrikeFadeSeconds = 0.05f;
// Engine time is a sum of frame steps: a press "exactly" one window later may sit an ulp past it.
constexpr double kWindowSlack = 1e-6;

double Now() {
  return engine::Engine::Current().Time().TimeSeconds();
}

}  // namespace

void ControllerInput::Describe(engine::FieldList<ControllerInput>& f) {
  f.Field("Player", &ControllerInput::Player);
}

void ControllerInput::Register() {
  using C = ControllerInput;
  engine::ComponentType::Register<C>("ControllerInput");
  // The texts are what callers look up, so they must stay as they are even if a method is renamed.
  engine::Methods::Register<C>("MoveButtonDown", &C::MoveButtonDown);
  engine::Methods::Register<C>("MoveButtonPress", &C::MoveButtonPress);
  engine::Methods::Register<C>("MoveButtonUp", &C::MoveButtonUp);
  engine::Methods::Register<C>("JumpButtonDown", &C::JumpButtonDown);
  engine::Methods::Register<C>("JumpButtonPress", &C::JumpButtonPress);
  engine::Methods::Register<C>("JumpButtonUp", &C::JumpButtonUp);
  engine::Methods::Register<C>("JumpReady", &C::JumpReady);
  engine::Methods::Register<C>("JumpDown", &C::JumpDown);
  engine::Methods::Register<C>("AttackButtonDown", &C::AttackButtonDown);
  engine::Methods::Register<C>("AttackButtonPress", &C::AttackButtonPress);
  engine::Methods::Register<C>("AttackButtonPush", &C::AttackButtonPush);
  engine::Methods::Register<C>("AttackButtonUp", &C::AttackButtonUp);
  engine::Methods::Register<C>("PlayAttack", &C::PlayAttack);
  engine::Methods::Register<C>("PlayPunch", &C::PlayPunch);
  engine::Methods::Register<C>("PlayArrow", &C::PlayArrow);
  engine::Methods::Register<C>("SetBoolDownButton", &C::SetBoolDownButton);
  engine::Methods::Register<C>("SetBoolUpButton", &C::SetBoolUpButton);
  engine::Methods::Register<C>("ReSetPlayerBowLoad", &C::ReSetPlayerBowLoad);
  engine::Methods::Register<C>("JumpPush", &C::JumpPush);
  engine::Methods::Register<C>("OverJump", &C::OverJump);
  engine::Methods::Register<C>("StopAudioInScript_12", &C::StopAudioInScript_12);
  engine::Methods::Register<C>("StopMove", &C::StopMove);
  engine::Methods::Register<C>("PlayPunchLoop", &C::PlayPunchLoop);
  engine::Methods::Register<C>("StopPunchLoop", &C::StopPunchLoop);
  engine::Methods::Register<C>("ButtonPressTimerPlaying", &C::ButtonPressTimerPlaying);
  engine::Methods::Register<C>("ButtonPressTimerFinish", &C::ButtonPressTimerFinish);
}

FlowLineStudySceneMono* ControllerInput::Scene() {
  return FlowLineGeneral::Instance().studySceneMono.Get();
}

bool ControllerInput::IsDoublePress() {
  const double now = Now();
  // A negative time means no press yet, so the first one is never a double. A press exactly on the
  // threshold counts as one.
  const bool isDouble =
      lastClickTime >= 0 && now - lastClickTime <= CONTINUOUS_CLICK_THRESHOLD + kWindowSlack;
  // Stored after a double too, so three quick presses read as single, double, double.
  lastClickTime = now;
  return isDouble;
}

void ControllerInput::StoreClickTime() {
  lastClickTime = Now();
}

void ControllerInput::PressedLook(engine::GameObject* button) {
  if (!button) return;
  // The tint goes to the first child while the scale goes to the button itself; a button without
  // children is only scaled.
  if (!button->Children().empty())
    if (auto* g = button->Children()[0]->GetComponent<engine::Graphic>())
      g->color = engine::Color::FromBytes(kPressedGrey, kPressedGrey, kPressedGrey, 255);
  button->SetLocalScale({kPressedScale, kPressedScale, 1});
}

void ControllerInput::ReleasedLook(engine::GameObject* button, bool keepColour) {
  if (!button) return;
  // AttackButtonUp keeps the colour because AttackButtonDown changes only the scale.
  if (!keepColour && !button->Children().empty())
    if (auto* g = button->Children()[0]->GetComponent<engine::Graphic>())
      g->color = engine::Color::White();
  button->SetLocalScale({1, 1, 1});
}

// ---- Move button ------------------------------------------------------------------------------

void ControllerInput::MoveButtonDown(engine::GameObject* button) {
  zuvo::Player* p = Player.Get();
  // A press during a move is dropped whole, pressed look included.
  if (p && p->IsMoving()) return;
  PressedLook(button);
  if (FlowLineStudySceneMono* scene = Scene()) {
    // The scene part runs even without a player; only the bow reset needs one.
    scene->PauseAnimation();
    scene->LetPlayerAutoMove();
  }
  if (p) p->ReSetPlayerBowLoadAndStabReady();
  if (FlowLineStudySceneMono* scene = Scene()) scene->HideThreeBtns();
}

void ControllerInput::MoveButtonPress() {
  zuvo::Player* p = Player.Get();
  if (!p) return;
  p->MoveSlide();
  p->PlayAudioInScript_12(kSlideSound, true, 0.3f);
}

void ControllerInput::MoveButtonUp(engine::GameObject* button) {
  ReleasedLook(button, false);
  // The move button is judged on release, whereas jump and strike are judged on the press. The
  // call precedes the player check so that the time is stored either way.
  const bool isDouble = IsDoublePress();
  zuvo::Player* p = Player.Get();
  if (!p) return;
  if (isDouble)
    p->MoveOnDoubleClick();
  else
    p->MoveClick();
  p->StopMove();
  p->PushCheckButtonUp();
  p->StopAudioInScript_12();
}

// ---- Jump button ------------------------------------------------------------------------------

void ControllerInput::JumpButtonDown(engine::GameObject* button) {
  PressedLook(button);
  if (zuvo::Player* p = Player.Get()) {
    p->PushCheckButtonDown();
    p->ReSetPlayerBowLoadAndStabReady();
  }
  // The order matters: JumpReady calls MaxJumpAdd before JumpDown judges the press. A single press
  // then ends in MaxJumpReset, while a double one leaves the addition standing.
  JumpReady();
  JumpDown();
}

void ControllerInput::JumpReady() {
  zuvo::Player* p = Player.Get();
  if (!p) return;
  p->JumpReady();
  p->MaxJumpAdd();
}

void ControllerInput::JumpDown() {
  // Asked before the player check, so a press without a player still counts as the first of a
  // pair.
  const bool isDouble = IsDoublePress();
  zuvo::Player* p = Player.Get();
  if (!p) return;
  if (isDouble) {
    p->JumpPlayHouKongFanTwice();
  } else {
    p->JumpPlayHouKongFan();
    p->MaxJumpReset();
  }
}

void ControllerInput::JumpButtonPress() {
  // Raised even without a player and lowered in JumpButtonUp under the same terms, so the flag
  // follows the button alone.
  _isButtonPress = true;
  zuvo::Player* p = Player.Get();
  if (!p) return;
  p->JumpPush();
  // The sound starts 0.1 s later, when the player may be gone; the Ref lets the callback notice.
  engine::Ref<zuvo::Player> who(p);
  HZuvoExtension::MyInvoke(
      this,
      [who] {
        if (zuvo::Player* q = who.Get()) q->PlayAudioInScript_12(kJumpSound, true, 1);
      },
      kJumpSoundDelay);
}

void ControllerInput::JumpButtonUp(engine::GameObject* button) {
  ReleasedLook(button, false);
  _isButtonPress = false;
  zuvo::Player* p = Player.Get();
  if (!p) return;
  p->PushCheckButtonUp();
  p->JumpEndPush();
  p->StopAudioInScript_12();
}

// ---- Attack button ----------------------------------------------------------------------------

void ControllerInput::AttackButtonDown(engine::GameObject* button) {
  if (button) button->SetLocalScale({kPressedScale, kPressedScale, 1});
  // Cleared before PlayAttack, so that whatever this press triggers is not wiped along with the
  // old ones.
  if (zuvo::Player* p = Player.Get()) p->ResetTriggers();
  // PlayAttack raises `isPlayingStabReady` and PlayPunch lowers it, so the player calls between
  // them run with the flag up.
  PlayAttack();
  if (zuvo::Player* p = Player.Get()) {
    p->PushCheckButtonDown();
    p->ReSetPlayerBowLoadAndStabReady();
  }
  PlayPunch();
}

void ControllerInput::PlayAttack() {
  if (FlowLineStudySceneMono* scene = Scene()) scene->isPlayingStabReady = true;
  zuvo::Player* p = Player.Get();
  if (!p) return;
  p->PlayAttack();
  p->ArrowTypeChangeWhenClick();
}

void ControllerInput::PlayPunch() {
  FlowLineStudySceneMono* scene = Scene();
  if (scene) scene->isPlayingStabReady = false;
  // Without a stick in hand there is no strike, but the time is still stored, so this press can be
  // the first half of a double.
  if (!scene || !scene->IsHoldingStick()) {
    StoreClickTime();
    return;
  }
  const bool isDouble = IsDoublePress();
  zuvo::Player* p = Player.Get();
  if (!p) return;
  if (isDouble) {
    // A double press plays this in place of the punch and schedules neither the fade nor the bow
    // change below.
    p->PlayDouZi();
    return;
  }
  p->PlayPunch();
  engine::Ref<zuvo::Player> who(p);
  HZuvoExtension::MyInvoke(
      this,
      [who] {
        zuvo::Player* q = who.Get();
        if (!q) return;
        // The fade starts 0.25 s after the strike and lasts 0.05 s, so the player's audio source
        // is silent about 0.3 s after the press.
        if (auto* source = q->gameObject()->GetComponent<engine::AudioSource>())
          engine::TweenFade(engine::Ref<engine::AudioSource>(source), &engine::AudioSource::Volume,
                            &engine::AudioSource::SetVolume, 0.f, kStrikeFadeSeconds);
        FlowLineStudySceneMono* s = Scene();
        if (s && s->needChangeToBow) {
          // Lowered before the change, so one request switches to the bow once even if several
          // strikes are waiting here. The switch is skipped if the player has gone meanwhile.
          s->needChangeToBow = false;
          s->ChangeToBow();
        }
      },
      kStrikeFadeDelay);
}

void ControllerInput::AttackButtonPress() {
  zuvo::Player* p = Player.Get();
  if (!p) return;
  // Holding the button runs the punch loop as well as the arrow change; AttackButtonPush does the
  // arrow change alone.
  p->PlayPunchLoop();
  p->ArrowTypeChangeWhenPush();
}

void ControllerInput::AttackButtonPush() {
  if (zuvo::Player* p = Player.Get()) p->ArrowTypeChangeWhenPush();
}

void ControllerInput::AttackButtonUp(engine::GameObject* button) {
  ReleasedLook(button, true);
  // The loop is stopped before PlayArrow, so a shot does not start with it still running.
  if (zuvo::Player* p = Player.Get()) p->StopPunchLoop();
  PlayArrow();
  if (zuvo::Player* p = Player.Get()) p->PushCheckButtonUp();
}

void ControllerInput::PlayArrow() {
  FlowLineStudySceneMono* scene = Scene();
  // The scene decides whether the release shoots: when it answers false, or there is no scene,
  // neither the arrow change nor the sound happens.
  if (!scene || !scene->OnButtonClick(false)) return;
  if (zuvo::Player* p = Player.Get()) {
    p->ArrowTypeChangeWhenShout();
    p->PlayAttackSound(kGroup, kShotSound);
  }
}

// ---- Forwarders -------------------------------------------------------------------------------

void ControllerInput::SetBoolDownButton() {
  // Like the forwarders below, this does nothing without a player, so it may be called before one
  // is assigned.
  if (zuvo::Player* p = Player.Get()) p->PushCheckButtonDown();
}
void ControllerInput::SetBoolUpButton() {
  if (zuvo::Player* p = Player.Get()) p->PushCheckButtonUp();
}
void ControllerInput::ReSetPlayerBowLoad() {
  if (zuvo::Player* p = Player.Get()) p->ReSetPlayerBowLoadAndStabReady();
}
void ControllerInput::JumpPush() {
  if (zuvo::Player* p = Player.Get()) p->JumpPush();
}
void ControllerInput::OverJump() {
  // The same player call as in JumpButtonUp, but without the button look, the check or the sound
  // stop.
  if (zuvo::Player* p = Player.Get()) p->JumpEndPush();
}
void ControllerInput::StopAudioInScript_12() {
  if (zuvo::Player* p = Player.Get()) p->StopAudioInScript_12();
}
void ControllerInput::PlayAudioInScript_12(int number, bool needSetVolume, float volume) {
  // Unlike its neighbours, this one is not registered by name and is reached from code only.
  if (zuvo::Player* p = Player.Get()) p->PlayAudioInScript_12(number, needSetVolume, volume);
}
void ControllerInput::StopMove() {
  if (zuvo::Player* p = Player.Get()) p->StopMove();
}
void ControllerInput::PlayPunchLoop() {
  if (zuvo::Player* p = Player.Get()) p->PlayPunchLoop();
}
void ControllerInput::StopPunchLoop() {
  if (zuvo::Player* p = Player.Get()) p->StopPunchLoop();
}

// ---- Tap classifier ---------------------------------------------------------------------------

void ControllerInput::CheckFirstClick(std::function<void()> singleTap,
                                      std::function<void()> doubleTap) {
  ++_tapCount;
  engine::Log::Info("点击了 " + std::to_string(_tapCount) + " 次。");
  // Each tap starts its own wait, and the handle keeps the latest. With two taps inside the
  // window, the first task wakes first, sees a count of 2 and runs `doubleTap`, then stops the
  // second task, which would otherwise report a single tap.
  _IETouchDetect = StartCoroutine(SingleOrDouble(std::move(singleTap), std::move(doubleTap)),
                                  "ControllerInput.SingleOrDouble");
}

engine::Task ControllerInput::SingleOrDouble(std::function<void()> singleTap,
                                             std::function<void()> doubleTap) {
  // A lone tap is also answered only after the full window, since a second may come until then.
  co_await engine::Seconds(kTapWindow);
  // Exactly two taps make a double. If `doubleTap` is empty nothing runs; it does not fall back to
  // `singleTap`.
  if (_tapCount == 2) {
    engine::Log::Info("双击了");
    if (doubleTap) doubleTap();
  } else if (singleTap) {
    singleTap();
  }
  // Back to zero so that the next tap starts a new count; without this a later lone tap would be
  // taken for a second.
  _tapCount = 0;
  // The latest tap's task goes too; an earlier one still waiting runs out on its own.
  StopCoroutine(_IETouchDetect);
}

}  // namespace zuvo
