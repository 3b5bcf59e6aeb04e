#pragma once
// A lock for listening: while sound plays the screen goes dark (brightness 0.01) and stays awake
// under an overlay that eats every touch; a finger resting or moving on the screen for
// `unlockHoldTime` seconds, or the overlay's first button, unlocks it and restores the brightness
// it had before. The brightness and the screen sleep are the device's (engine DeviceServices).
//
// Nothing runs by itself: placed in a scene it only sets `checkTime` to 3 at Start. A screen that
// uses it calls StartUsing (or sets `startUsingOnStart` in the scene), which starts the watching
// task (every `checkTime` seconds: lock when unlocked and `audioSource` plays) and the per-frame
// unlock check; or it binds LockScreen to a control.
//
// Locking while locked does nothing (the brightness to restore stays the one from before the
// lock); unlocking while unlocked, and a long hold then, leave the brightness and the screen
// sleep alone. Disabled or destroyed while locked, it unlocks first, so the screen is never left
// dim and awake. The overlay is made once from its template, beside this object and drawn over its
// siblings, then shown and hidden. Main thread only.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace zuvo {

class CrossPlatformAudioLockScreen : public engine::Component {
 public:
  static constexpr float kLockedBrightness = 0.01f;

  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::GameObject> lockScreenOverlayPrefab;
  bool isLocked = false;
  float checkTime = 3;
  float unlockHoldTime = 1.5f;
  float unlockTimer = 0;
  float originalBrightness = 1;
  engine::Ref<engine::GameObject> lockScreenOverlay;
  bool startUsingOnStart = false;

  static void Describe(engine::FieldList<CrossPlatformAudioLockScreen>& f);
  static void Register();

  // Starts the watching task and the per-frame unlock check (once; again after a deactivation).
  void StartUsing();
  bool InUse() const { return watching_.IsRunning(); }

  void LockScreen();
  void UnlockScreen();
  // One call per frame while in use.
  void CheckUnlock();
  void ShowLockScreenOverlay();
  void HideLockScreenOverlay();
  float GetCurrentBrightness() const;
  void SetScreenBrightnessToMinimum();
  void RestoreScreenBrightness();
  void ResetUnlockProgress() { unlockTimer = 0; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Task CheckAudioPlaying();

  engine::TaskHandle watching_;
};

}  // namespace zuvo
