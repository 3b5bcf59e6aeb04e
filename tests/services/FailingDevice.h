#pragma once
// A desktop device whose calls throw while `fail` is set, standing for a platform bridge that
// broke (a missing Java class, a dead service).
#include <stdexcept>

#include "engine/render/DesktopDeviceServices.h"

namespace zuvotest {

class FailingDevice : public engine::DesktopDeviceServices {
 public:
  bool fail = true;
  int ApiLevel() const override {
    if (fail) throw std::runtime_error("no Build$VERSION");
    return DesktopDeviceServices::ApiLevel();
  }
  bool Vibrate(const std::vector<int64_t>& p) override {
    if (fail) throw std::runtime_error("no vibrator");
    return DesktopDeviceServices::Vibrate(p);
  }
  bool RequestAudioFocus() override {
    if (fail) throw std::runtime_error("no audio service");
    return DesktopDeviceServices::RequestAudioFocus();
  }
  void AbandonAudioFocus() override {
    if (fail) throw std::runtime_error("no audio service");
    DesktopDeviceServices::AbandonAudioFocus();
  }
};

}  // namespace zuvotest
