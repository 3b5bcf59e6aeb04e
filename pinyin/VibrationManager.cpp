#include "pinyin/VibrationManager.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DeviceServices.h"

namespace zuvo::pinyin {

bool VibrationManager::initialized = false;

void VibrationManager::VibrateSelection() {
  VibrateAndroid(SHORT_VIBRATION_MS_20260615);
}
void VibrationManager::VibrateLight() {
  VibrateAndroid(SHORT_VIBRATION_MS_20260615);
}
void VibrationManager::VibrateSuccess() {
  VibrateAndroid(SHORT_VIBRATION_MS_20260615);
}
void VibrationManager::VibrateFailure() {
  VibrateAndroid(SHORT_VIBRATION_MS_20260615);
}
void VibrationManager::VibrateHeavy() {
  VibrateAndroid(SHORT_VIBRATION_MS_20260615);
}

void VibrationManager::InitializeAndroid() {
  try {
    (void)engine::DeviceServices::Current();
    initialized = true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[VibrationManager] Failed to initialize Android Vibrator: ") +
                       e.what());
    initialized = false;
  }
}

void VibrationManager::VibrateAndroid(int64_t milliseconds) {
  if (!initialized) InitializeAndroid();
  if (!initialized) return;
  try {
    // The pattern is wait, vibrate: no wait, then the buzz. The services are looked up every
    // time (never kept): tests and the executable replace them.
    engine::DeviceServices::Current().Vibrate({0, milliseconds});
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[VibrationManager] Vibrate failed: ") + e.what());
  }
}

}  // namespace zuvo::pinyin
