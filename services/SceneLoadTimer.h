#pragma once
// Logs how long each scene load took, on the state object. While enabled it hears the facade's
// scene-load-start event ("开始加载场景 " + name; the start time is noted in real time) and the
// engine's scene-loaded notification ("{name} 加载完成，用时 {s:F2} 秒。"). A scene loaded
// without the facade is timed from the last facade load.
#include <string_view>

#include "engine/core/Component.h"
#include "services/SceneLoadedSubscription.h"

namespace zuvo {

class SceneLoadTimer : public engine::Component {
 public:
  double LoadStartTime() const { return _loadStartTime; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLoadStart(std::u16string_view sceneName);
  void OnLoaded(std::u16string_view sceneName);

  double _loadStartTime = 0;  // real seconds since start-up
  int loadStartListener_ = 0;
  SceneLoadedSubscription loaded_;
};

}  // namespace zuvo
