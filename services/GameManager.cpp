/*
 * Wraps the haptic call and the start-up display settings; the object comes from the current
 * engine, and a failed vibration is recorded instead of reaching the caller.
 */
#include "services/GameManager.h"

#include <exception>

#include "core/HZuvo.h"
#include "engine/core/Engine.h"
#include "engine/render/DeviceServices.h"

namespace zuvo {

GameManager& GameManager::Instance() {
  return engine::Engine::Current().Local<GameManager>();
}

void GameManager::Vibration() {
  try {
    engine::DeviceServices::Current().Vibrate(kVibrationPattern);
  } catch (...) {
    HZuvo::Me().RecordException(std::current_exception(), u"震动调用失败");
  }
}

void GameManager::InitStartSence() {
  engine::Engine::Current().Time().SetTargetFrameRate(kStartFrameRate);
  engine::DeviceServices::Current().KeepScreenOn(true);
}

}  // namespace zuvo
