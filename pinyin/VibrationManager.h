#pragma once
// The course's one way to buzz the device: every kind of feedback is a short 20 ms vibration
// through the device services (engine::DeviceServices), whatever the platform does with it (a
// desktop only records it). Set up lazily on the first vibration; a failure is logged, the
// caller carries on, and the next vibration tries again. Static; main thread only.
#include <cstdint>

namespace zuvo::pinyin {

class VibrationManager {
 public:
  static constexpr int64_t SHORT_VIBRATION_MS_20260615 = 20;

  static void VibrateSelection();
  static void VibrateLight();
  static void VibrateSuccess();
  static void VibrateFailure();
  static void VibrateHeavy();
  static void VibrateAndroid(int64_t milliseconds);
  static void InitializeAndroid();
  static bool Initialized() { return initialized; }

 private:
  static bool initialized;
};

}  // namespace zuvo::pinyin
