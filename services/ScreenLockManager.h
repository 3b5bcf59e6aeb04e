#pragma once
// The eye-protection lock on the persistent state object: counts the game time of the present
// period and, once the minutes the parents allow ("想学习时长分钟_int", default 20) are used up,
// covers the app with a parents' gate that only a parent can answer (any number of tries) and
// that opens by itself 8 hours after it appeared. A right answer starts a new period, and so does
// a return to the app after at least 8 hours in the background (device clock), which also removes
// a shown gate. While a gate is shown the count stands still.
//
// The minutes are read whole; a stored value below 1 (0, or no number) reads as the default 20,
// since the parents' area sets 1 and up and 0 would lock the app every second.
//
// Lifecycle: added to the state object when it wakes (InstallSeams); Start reads the minutes,
// starts the period and the monitoring task (on this component): while no gate is shown, every
// second of game time the elapsed time is refreshed and the gate shown once it reaches the
// limit. A gate destroyed by other means (a scene change) lets the monitoring go on, so a used-up
// period shows a new gate about a second later. Focus loss stores the time in "进入后台时间".
// Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace zuvo {

class DashboardMono;

class ScreenLockManager : public engine::Component {
 public:
  static constexpr int kDefaultMinutes = 20;
  static constexpr double kBackgroundResetSeconds = 8 * 3600;

  // The lock on `dashboard`'s object, added when missing.
  static ScreenLockManager& Of(DashboardMono& dashboard);
  // Adds the lock whenever the state object wakes and answers the state object's seams (the
  // elapsed time and re-reading the minutes).
  static void InstallSeams();

  // The period's length from the stored minutes.
  void UpdateLockTime();
  // The elapsed time as "mm:ss", the minutes in total (61 minutes are "61:00").
  std::u16string ElapsedTime() const;
  double ElapsedSeconds() const { return _elapsedTime; }
  double LockScreenTime() const { return _lockScreenTime; }
  // A new period from now.
  void ResetAll();
  // Shows the gate and returns its object (null when it could not be shown).
  engine::GameObject* Timeup();
  void OnExitButtonClick();
  engine::GameObject* ShowingBox() const { return _showingBox.Get(); }
  // The stored minutes as the lock reads them.
  static int Minutes();

 protected:
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  engine::Task Monitor();
  double Now() const;

  double _lockScreenTime = kDefaultMinutes * 60.0;
  double _sessionStartTime = 0;
  double _elapsedTime = 0;
  engine::Ref<engine::GameObject> _showingBox;
};

}  // namespace zuvo
