#pragma once
// The course's way between its scenes: covers the screen with a solid colour, asks the host for
// an asynchronous load with its activation held back, lets it activate once it is ready (at the
// latest after 10 s of game time), and uncovers the screen in the new scene.
//
// One manager for the run (made on first use, kept across scene loads); a second copy destroys
// its own object. Its overlay is a child canvas above everything (sorting order 9999) whose fade
// image catches every touch while it shows. A second LoadScene while one runs abandons the first
// (its load is never allowed to activate) with a warning. When the host gives no load operation,
// the overlay goes, the scene stays and the caller's fallback action runs. Registered for content
// as "ZuvoPinYin.SceneTransition". Main thread only; timing follows scaled game time.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace zuvo::pinyin {

class SceneTransition : public engine::Component {
 public:
  static constexpr float kLoadTimeoutSeconds = 10;

  float fadeDuration = 0.5f;
  engine::Color fadeColor{0, 0, 0, 1};

  static void Describe(engine::FieldList<SceneTransition>& f);
  static SceneTransition* Instance();

  // Starts a transition to `sceneName`; `whenNoOperation` runs when the host gives no load.
  void LoadScene(std::u16string_view sceneName, std::function<void()> whenNoOperation = {});
  bool IsTransitioning() const { return _isTransitioning; }
  // The fade image's alpha now (0 uncovered, 1 covered).
  float CoverAlpha() const;
  bool OverlayShown() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Task Transition(std::u16string sceneName, std::function<void()> whenNoOperation);
  void BuildOverlay();
  void SetOverlay(bool shown);
  void SetAlpha(float alpha);

  static engine::Ref<SceneTransition> _instance;
  engine::Ref<engine::GameObject> _transitionCanvas;
  engine::Ref<engine::Image> _fadeImage;
  bool _isTransitioning = false;
};

}  // namespace zuvo::pinyin
