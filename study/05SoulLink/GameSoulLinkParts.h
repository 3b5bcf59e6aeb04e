#pragma once
// The radical ring's parts: a draggable radical (GameSoulLinkOnEveryPianPang: its family of
// characters, the cut that lets them out onto the rings and back), a ring
// (GameSoulLinkOnEveryCircleParent: its radius) and the ring centre
// (GameSoulLinkTriggerCollider: it turns with the drag and judges a radical entering it).
//
// Lifetime: parts of the radical ring's template (the radicals are clones of its "右边偏旁");
// they report only through FlowLineSoulLink::OnCall and reach the game through its `myMono`.
// Tweens are tied to the objects they move. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "services/OnEverybody.h"

namespace engine {
class AudioSource;
class Collider2D;
}

namespace zuvo {

class FlowLineSoulLinkMono;

class GameSoulLinkOnEveryPianPang : public OnEverybody {
 public:
  std::u16string allWords;
  std::u16string rightSideWords;
  std::u16string cutOffWord;
  std::u16string rightsideShouldBe;
  std::u16string remainingWords;
  std::vector<engine::Ref<engine::GameObject>> allGOs;
  engine::Vec3 _startLocalPos;
  bool _isAllowAutoGoHome = false;
  float _totalDistance = 0;

  static void Describe(engine::FieldList<GameSoulLinkOnEveryPianPang>& f);

  // The set-up: family, collider, distance, home and one hidden clone of `model` a character.
  void SetUp(FlowLineSoulLinkMono& game, engine::GameObject* model);
  void OnPickMe() override;
  void OnDragMe() override;
  void OnDropMe() override;
  // The cut for where the radical stands now (the drag's work after following the finger).
  void ReCut();
  // Characters out onto their rings, in order (sound: no sound when false).
  void GoOut(std::u16string_view words, bool sound, int index);
  // Characters back onto the radical, from the last to the first.
  void ComeBack(std::u16string_view words);

 protected:
  void Update() override;

 private:
  FlowLineSoulLinkMono* Game() const;
  // The cut's sound (group 7 out, 3/4 back) on the radical's own source.
  void PlayCutSound(int group, int index, float volume);
  engine::Vec3 lastPosition_;
  engine::Ref<engine::AudioSource> cutSound_;
};

class GameSoulLinkOnEveryCircleParent : public engine::Component {
 public:
  float Radius = 1.7f;
  static void Describe(engine::FieldList<GameSoulLinkOnEveryCircleParent>& f);
};

class GameSoulLinkTriggerCollider : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 45;
  float speed = 0;
  static void Describe(engine::FieldList<GameSoulLinkTriggerCollider>& f);
  // The sprite's colour (0-255 channels).
  void SetColor(int r, int g, int b, int a);

 protected:
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool registered_ = false;
};

}  // namespace zuvo
