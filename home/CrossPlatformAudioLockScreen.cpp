/*
 * Dims the screen and keeps it awake while audio plays, until a held touch or the overlay's button
 * lifts the lock. Two loops meet in isLocked: the CheckAudioPlaying task sets it through
 * LockScreen, and Update clears it through CheckUnlock and UnlockScreen. Both run only while
 * watching_ is running, so the held touch works only after StartUsing, even if LockScreen was
 * called directly. originalBrightness is meaningful only between a lock and its unlock.
 */
#include "home/CrossPlatformAudioLockScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DeviceServices.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Button.h"

namespace zuvo {

void CrossPlatformAudioLockScreen::Describe(engine::FieldList<CrossPlatformAudioLockScreen>& f) {
  f.Field("audioSource", &CrossPlatformAudioLockScreen::audioSource)
      .Field("lockScreenOverlayPrefab", &CrossPlatformAudioLockScreen::lockScreenOverlayPrefab)
      .Field("unlockHoldTime", &CrossPlatformAudioLockScreen::unlockHoldTime)
      .Field("startUsingOnStart", &CrossPlatformAudioLockScreen::startUsingOnStart);
}

void CrossPlatformAudioLockScreen::Register() {
  engine::ComponentType::Register<CrossPlatformAudioLockScreen>("CrossPlatformAudioLockScreen");
}

void CrossPlatformAudioLockScreen::Start() {
  // Set before StartUsing, whose task waits this long before its first look at the audio.
  checkTime = 3;
  if (startUsingOnStart) StartUsing();
}

void CrossPlatformAudioLockScreen::StartUsing() {
  if (watching_.IsRunning()) return;
  watching_ = StartCoroutine(CheckAudioPlaying(), "CheckAudioPlaying");
}

engine::Task CrossPlatformAudioLockScreen::CheckAudioPlaying() {
  for (;;) {
    // The interval is read anew in each round, so a change applies from the next wait. Sound that
    // still plays after an unlock locks the screen again at the next check.
    co_await engine::Seconds(checkTime);
    engine::AudioSource* source = audioSource.Get();
    if (!isLocked && source && source->IsPlaying()) LockScreen();
  }
}

void CrossPlatformAudioLockScreen::Update() {
  if (watching_.IsRunning()) CheckUnlock();
}

void CrossPlatformAudioLockScreen::OnDisable() {
  // Never leave the screen dark and awake behind a lock nobody can lift.
  if (isLocked) UnlockScreen();
}

void CrossPlatformAudioLockScreen::LockScreen() {
  if (isLocked) return;  // a second lock would keep the dimmed value as the one to restore
  // Has to be read before the screen is dimmed, or the unlock would restore the dimmed value.
  originalBrightness = GetCurrentBrightness();
  isLocked = true;
  engine::DeviceServices::Current().KeepScreenOn(true);
  SetScreenBrightnessToMinimum();
  ShowLockScreenOverlay();
}

void CrossPlatformAudioLockScreen::UnlockScreen() {
  if (!isLocked) {
    // Nothing to give back: restoring now would set a stale brightness and let the screen sleep.
    HideLockScreenOverlay();
    ResetUnlockProgress();
    return;
  }
  isLocked = false;
  engine::DeviceServices::Current().KeepScreenOn(false);
  RestoreScreenBrightness();
  HideLockScreenOverlay();
  ResetUnlockProgress();
}

void CrossPlatformAudioLockScreen::CheckUnlock() {
  if (!isLocked || engine::Input::TouchCount() == 0) {
    ResetUnlockProgress();
    return;
  }
  // Only the first touch counts, and its first frame adds no time. With the default 1.5 seconds
  // and frames of 0.5, the timer goes 0.5, 1.0, 1.5 and unlocks on the third frame after the touch
  // began. Lifting the finger starts the count over.
  switch (engine::Input::GetTouch(0).phase) {
    case engine::Touch::Phase::Began:
      break;
    case engine::Touch::Phase::Moved:
    case engine::Touch::Phase::Stationary:
      unlockTimer += engine::Engine::Current().Time().DeltaTime();
      if (unlockTimer >= unlockHoldTime) UnlockScreen();
      break;
    case engine::Touch::Phase::Ended:
      ResetUnlockProgress();
      break;
  }
}

void CrossPlatformAudioLockScreen::ShowLockScreenOverlay() {
  // The overlay is made at the first lock and reused, so its button gets one listener. Without a
  // template the lock still holds, and a held touch can lift it.
  if (!lockScreenOverlay) {
    engine::GameObject* prefab = lockScreenOverlayPrefab.Get();
    if (!prefab) {
      engine::Log::Warning(
          "[CrossPlatformAudioLockScreen] no overlay template: locked without one");
      return;
    }
    engine::GameObject* overlay = engine::Instantiate(prefab, gameObject()->Parent());
    if (!overlay) return;
    overlay->SetAsLastSibling();
    lockScreenOverlay = overlay;
    if (auto* unlock = overlay->GetComponentInChildren<engine::Button>(true)) {
      engine::Ref<CrossPlatformAudioLockScreen> self(this);
      unlock->onClick.AddListener([self] {
        if (self) self->UnlockScreen();
      });
    }
  }
  lockScreenOverlay->SetActive(true);
}

void CrossPlatformAudioLockScreen::HideLockScreenOverlay() {
  engine::GameObject* overlay = lockScreenOverlay.Get();
  // OnDisable can bring us here during teardown, when the overlay may itself be waiting for
  // destruction; it is then left alone.
  if (overlay && !overlay->IsDestroyPending()) overlay->SetActive(false);
}

float CrossPlatformAudioLockScreen::GetCurrentBrightness() const {
  return engine::DeviceServices::Current().ScreenBrightness();
}

void CrossPlatformAudioLockScreen::SetScreenBrightnessToMinimum() {
  engine::DeviceServices::Current().SetScreenBrightness(kLockedBrightness);
}

void CrossPlatformAudioLockScreen::RestoreScreenBrightness() {
  engine::DeviceServices::Current().SetScreenBrightness(originalBrightness);
}

}  // namespace zuvo
