#pragma once
// The rank-up show "预制体-积分升官动画": the new rank's badge grows to the middle and waits for a
// tap; then stars fly, a cloud and a spiral swirl, a scroll unrolls with the rank's title while
// the title is voiced, the old and the following rank are shaken and pulled to two magnets, and
// the badges settle in their new places while the title flies to the character's rank label.
//
// The caller (the scene component) gives the bar's badges, the following rank and the label's
// world point (SetupAndActivate), then activates the object: enabling starts the show, disabling
// stops it (its task and the tweens on its object). The badge copies persist between shows.
//
// Lifecycle: Awake deactivates the object, takes the player sound channel and scales the show to
// 0.8 on wide screens. Everything is held by Ref; the waiting task is owned by this component.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
class TextMesh;
}  // namespace engine

namespace zuvo {

class PromotionAnimation : public engine::Component {
 public:
  // The show's length after the tap (steps 1 to 14), for callers and tests.
  static constexpr float kSecondsAfterTap = 11.7f;

  // ---- Given by the caller ----
  engine::Ref<engine::GameObject> _transLeft;
  engine::Ref<engine::GameObject> _transRight;
  std::u16string _nextRank;
  engine::Vec3 _textBoxPosition;

  // ---- Authored fields ----
  engine::Ref<engine::GameObject> shadowBigLeft, shadowBigRight, shadowBigMiddle;
  engine::Ref<engine::GameObject> shadowSmallLeft, shadowSmallRight;
  engine::Ref<engine::GameObject> starsFly;
  engine::Ref<engine::GameObject> spriralPars;
  engine::Ref<engine::ParticleSystem> cloudPars, leftWindPars, rightWindPars;
  // Child 0 the left end, 1 the right end, 2 the middle holding the rank's TextMesh.
  engine::Ref<engine::GameObject> scrollObject;
  engine::Ref<engine::GameObject> badgePrefab;
  engine::Ref<engine::GameObject> mask;
  engine::Ref<engine::GameObject> magnetPointA, magnetPointB;
  // Element 0 the opening sound; the others named like the rank titles.
  std::vector<std::shared_ptr<engine::AudioClip>> clips;

  // ---- Run-time fields ----
  // Raised when the show ends; handlers are added per show and cleared when it is stopped.
  std::vector<std::function<void()>> onAnimationEnd;
  engine::Ref<engine::GameObject> _leftCopy, _rightCopy, _nextRankCopy;
  engine::TaskHandle _waiting;
  engine::Ref<engine::TextMesh> _rankText;
  engine::Ref<engine::AudioSource> _audioSource;

  static void Describe(engine::FieldList<PromotionAnimation>& f);
  static void Register();

  void SetupAndActivate(engine::GameObject* left, engine::GameObject* right,
                        std::u16string nextRank, engine::Vec3 textPosition);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // True from the tap on until the show ends.
  bool Tapped() const { return _tapped; }
  bool IsWaitingForTap() const { return _waiting.IsRunning() && !_tapped; }

 private:
  void ResetShow();
  void StartShow();
  engine::Task Waiting();
  engine::GameObject* MakeCopy(engine::GameObject* at);
  engine::Tween Owned(engine::Tween t);
  void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1);
  bool _tapped = false;
};

}  // namespace zuvo
