#pragma once
// Holds the platform's audio focus while the app is in front: it asks for the focus when it
// first starts and again on every focus gain and resume, and gives it back on every pause. The
// calls go to the device services (engine::DeviceServices); on the desktop they reach the audio
// system's focus. A granted request starts the state object's audio recovery check
// (DashboardMono::CheckAndRestoreAudioFocus, which restarts a stuck output after 1 s).
//
// What it does not do: react to another app taking the focus (it asks with no listener), or give
// the focus up when the app merely loses focus. The content decides which object carries it.
//
// Every device call is wrapped: a failure is logged and changes nothing else. Main thread only.
#include "engine/core/Component.h"

namespace zuvo {

class AndroidAudioFocusManager : public engine::Component {
 public:
  bool HasAudioFocus() const { return hasAudioFocus; }
  // Asks for permanent focus on the music stream (nothing before the first start).
  void RequestAudioFocus();
  void AbandonAudioFocus();

 protected:
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  bool audioManager = false;  // the system's audio service was reached at start
  bool hasAudioFocus = false;
};

}  // namespace zuvo
