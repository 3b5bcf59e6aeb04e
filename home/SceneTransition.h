#pragma once
// The full-screen overlay that hides a home-mode switch: ink spreading in five layers (to the
// classical home) or a dark fade (back to the new home). The load action runs once the screen is
// covered; the overlay survives the scene load it covers and destroys itself at its end. At most
// one runs: a request while one runs is ignored (its load action does not run).
//
// The overlay's waits are real time and its tweens unscaled. A tween killed under it (a facade
// scene change kills tweens) ends its wait as well: the overlay never stays on screen eating
// touches because a tween it waited for was killed.
//
// Lifecycle: PlayInk/PlayFade create "[SceneTransition]" (kept across loads) with a canvas in
// overlay mode at sorting order 32000 and run the style's task on it. Main thread only.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace engine {
class Image;
}

namespace zuvo {

class SceneTransition : public engine::Component {
 public:
  static constexpr int LayerCount = 5;
  static const engine::Color InkColors[LayerCount];

  struct FadeTimes {
    float in, hold, out;
  };
  struct InkTimes {
    float spread, stagger, hold, disperse;
  };
  static FadeTimes FadeTimings(float total) { return {0.35f * total, 0.3f * total, 0.35f * total}; }
  static InkTimes InkTimings(float total) {
    const float spread = 0.3f * total;
    return {spread, 0.12f * spread, 0.4f * total, 0.3f * total};
  }

  static void Register();
  static bool PlayInk(std::function<void()> loadAction, float duration);
  static bool PlayFade(std::function<void()> loadAction, float duration);
  static bool IsRunning();

 protected:
  void OnDestroy() override;

 private:
  static SceneTransition* Begin();
  engine::Image* FullScreenImage(const char16_t* name, engine::Color color, bool receivesTouches);
  engine::Task Fade(std::function<void()> loadAction, float duration);
  engine::Task Ink(std::function<void()> loadAction, float duration);
  void Cleanup();

  static inline engine::Ref<SceneTransition> _instance;
};

}  // namespace zuvo
