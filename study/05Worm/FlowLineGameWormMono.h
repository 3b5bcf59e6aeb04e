#pragma once
// The caterpillar "毛毛虫的一生": the head carries the current character and its radical; the
// child drags it over the field's cards, and every target card it touches is eaten and follows
// it as its body. A release after one was eaten starts a countdown (the fire trail's one turn
// while the head's ring empties); a pick cancels it. At its end the caterpillar spins a cocoon
// that shows and says the radical; a tap on the cocoon opens it into a ring of the radical's
// characters fanning out in two colours. The same ring show runs once when the game is shown.
//
// The template is a world canvas (a world unit is 100 canvas units) made at the camera and
// placed beside the brick; every figure here is in canvas units unless said. The set-up lays the
// field: the family's characters bar the current one (target cards, tag "魂环-目标字卡") and two
// of the look-alike group's ("X混淆") on the fix points, six targets at most.
//
// Lifecycle: the first Update registers with FlowLineGameWorm, names the head and the cocoon,
// lays the field and shows the game through the event "CharacterLanded"; the character on the
// road stands while the game shows and walks on after the second ring. The countdown, the cocoon
// and the ring shows are tasks on this component (one countdown at a time, none after its end);
// tweens are tied to the objects they move; objects kept across frames are Refs. OnDestroy
// removes the event's listener. Main thread only.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace zuvo {

class CircleMover;
class FlowLineGameWormOnHead;

class FlowLineGameWormMono : public engine::Component {
 public:
  static constexpr std::u16string_view kTitle = u"毛毛虫的一生";
  static constexpr std::u16string_view kAllEaten = u"字卡吃完啦~";
  static constexpr std::u16string_view kLandedEvent = u"CharacterLanded";
  static constexpr int kMaxTargets = 6;
  static constexpr int kDistractors = 2;
  static constexpr float kHintDistance = 5;

  // ---- set on the template ----
  engine::Ref<FlowLineGameWormOnHead> head;
  engine::Ref<engine::GameObject> headBodyFollowingParent;
  engine::Ref<engine::GameObject> circleParent;
  engine::Ref<engine::GameObject> mask;
  engine::Ref<engine::GameObject> bodyPrefab;
  engine::Ref<engine::GameObject> cocoon;
  engine::Ref<engine::Text> endTip;
  engine::Ref<engine::Text> subtitle;
  std::vector<engine::Color> rainbows;
  engine::Ref<CircleMover> fireTrailParticle;
  engine::Ref<engine::GameObject> fixPointsParent;
  // ---- filled by the code ----
  std::u16string _allPianpang;
  std::vector<engine::Ref<engine::GameObject>> _allCards;
  engine::Ref<engine::GameObject> _lastNearestCard;
  std::array<int, 4> _circles = {12, 20, 34, 50};

  static void Describe(engine::FieldList<FlowLineGameWormMono>& f);
  static void Register();
  static void Log(const std::u16string& line);
  // The title line: "“毛毛虫的一生”" + the part.
  static std::u16string TitleOf(std::u16string_view part);
  // The fan-out's target for n cards: 360 − 360 div n (0 for none or one).
  static int FanTarget(int n);

  // ---- the steps ----
  void InitGame();
  void ShowSubtitle(const std::u16string& text);
  bool CanGameEnd() const;
  void EatCard(engine::GameObject* card);
  void AllInOne();
  void ShowCocoon();
  void OnCharacterLanded();
  // FinishCollecting: a countdown, unless one runs (it gives way) or the countdown has ended.
  void StartCountdown();
  // The field's fix points less those used and those near the head; one at random (none: the
  // root's origin, logged).
  engine::Vec3 ChooseAPos(const std::vector<engine::Vec3>& used);
  // The nearest-card hint of one frame.
  void UpdateHint();
  bool CountdownEnded() const { return _countdownEnded; }
  bool Counting() const;
  int RingShows() const { return _ringShows; }
  // The ring a show made last; null before the first.
  engine::GameObject* LastRing() const { return _lastRing.Get(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void SetUp();
  void LayField();
  engine::GameObject* MakeCard(const std::u16string& name, const std::u16string& shown, bool target,
                               engine::Vec3 at);
  engine::Task CircleShow();
  engine::Task RadialLayoutInCircles();
  void SayCharacter(const std::u16string& character) const;

  bool _setUp = false;
  bool _listening = false;
  bool _countdownEnded = false;
  int _ringShows = 0;
  engine::TaskHandle _countdown;
  engine::Ref<engine::GameObject> _lastRing;
};

}  // namespace zuvo
