#pragma once
// Haptic feedback for games and the start-up display settings. One per run, made on first use
// of Instance (main thread only). Vibration goes to the device services (a desktop only records
// it); a failure there is recorded as "震动调用失败" and the game goes on.
#include <cstdint>
#include <vector>

namespace zuvo {

class GameManager {
 public:
  // No wait, then 15 ms of vibration.
  static inline const std::vector<int64_t> kVibrationPattern = {0, 15};
  static constexpr int kStartFrameRate = 100;

  static GameManager& Instance();

  // One short vibration.
  void Vibration();
  // 100 frames per second and a screen that never sleeps; the splash screen calls it once.
  static void InitStartSence();

  // Nothing in the app reads these.
  float Timer = 0;
  bool IsBeginTip = false;
  bool IsOpen = true;
  bool IsOver = false;
};

}  // namespace zuvo
