/*
 * Sets the window's cut-out mode once in Init and then from a scene-load callback, both through
 * Apply, whose std::exception failures end in a warning instead of reaching the caller.
 */
#include "services/AndroidDisplayCutoutMode_zandor_20260617.h"

#include <exception>
#include <string>

#include "util/IDebug.h"
#include "engine/render/DeviceServices.h"
#include "services/SceneLoadedSubscription.h"

namespace zuvo {

namespace {
SceneLoadedSubscription& Subscription() {
  // Built on first use and shared by Init and Reset, so both act on the same subscription.
  static SceneLoadedSubscription subscription;
  return subscription;
}
}  // namespace

void AndroidDisplayCutoutMode_zandor_20260617::Init_zandor_20260617() {
  Apply_zandor_20260617();
  // The callback captures nothing, so it depends on no object that could die before the
  // subscription.
  Subscription().Subscribe([](engine::Scene&, engine::LoadSceneMode) { Apply_zandor_20260617(); });
}

void AndroidDisplayCutoutMode_zandor_20260617::Reset_zandor_20260617() {
  Subscription().Reset();
}

void AndroidDisplayCutoutMode_zandor_20260617::Apply_zandor_20260617() {
  try {
    engine::DeviceServices& device = engine::DeviceServices::Current();
    if (device.ApiLevel() < ANDROID_API_P_20260617) return;
    device.SetDisplayCutoutMode(LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES_20260617);
  } catch (const std::exception& e) {
    IDebug::Debug::LogWarning(std::string("[AndroidDisplayCutoutMode] apply failed: ") + e.what());
  }
}

}  // namespace zuvo
