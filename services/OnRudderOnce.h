#pragma once
// A ship's wheel turned with one finger: a draggable piece that faces the finger, reports a step
// every intervalAngle degrees (sound, vibration, optional fireworks) and, once the finger has been
// lifted for countDownSeconds (drained on the ring), turns home, slides off the screen and reports
// the end once. Games plug in through the callback fields. The wheel's placement and exit move
// its parent, which it needs.
//
// The angle is 360 minus the world z rotation, so it grows while the wheel turns clockwise.
// "Clockwise" for a change d: d > 0 when |d| < 180, else d < 0 (it wrapped past 0/360).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "services/CircleHealthBar.h"
#include "services/OnEverybody.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class OnRudderOnce : public OnEverybody {
 public:
  static constexpr std::u16string_view kFirework = u"两个快速同时升起的烟花";
  // A drag point this close to the centre (share of the collider's radius) has no direction.
  static constexpr float kDeadZone = 0.1f;

  float intervalAngle = 23.5f;
  // The angle change of the last physics step while dragged (degrees, either sense); 0 once the
  // wheel has stood still for kStillSeconds of a drag.
  float runningSpeed = 0;
  static constexpr float kStillSeconds = 0.3f;
  float countDownSeconds = 1.5f;
  engine::Ref<CircleHealthBar> sliderBar;
  engine::Ref<engine::GameObject> circleParticals;
  bool autoEndAfterOneLoop = false;
  std::vector<std::u16string> sectorValues;
  std::u16string _fireworkLayer = u"puzzle";
  bool _needShow = false;

  std::function<void()> onPickMe, onDragMe, onDropMe, callNowOnDrop;
  std::function<void()> turnClockWise, turnAntiClockWise;
  std::function<void()> propTurnWise, propTurnAntiWise;
  std::function<void()> lineTurnWise, lineTurnAntiWise;

  int currentSectorIndex = 0;
  bool hasCompletedLoop = false;

  static void Describe(engine::FieldList<OnRudderOnce>& f);
  // The wheel's authored fields, for a derived wheel's own field list.
  template <class T>
  static void DescribeRudder(engine::FieldList<T>& f) {
    DescribeEverybody(f);
    f.Field("intervalAngle", static_cast<float T::*>(&OnRudderOnce::intervalAngle))
        .Field("countDownSeconds", static_cast<float T::*>(&OnRudderOnce::countDownSeconds))
        .Field("sliderBar",
               static_cast<engine::Ref<CircleHealthBar> T::*>(&OnRudderOnce::sliderBar))
        .Field("circleParticals",
               static_cast<engine::Ref<engine::GameObject> T::*>(&OnRudderOnce::circleParticals))
        .Field("autoEndAfterOneLoop", static_cast<bool T::*>(&OnRudderOnce::autoEndAfterOneLoop))
        .Field("sectorValues",
               static_cast<std::vector<std::u16string> T::*>(&OnRudderOnce::sectorValues))
        .Field("_fireworkLayer", static_cast<std::u16string T::*>(&OnRudderOnce::_fireworkLayer))
        .Field("_needShow", static_cast<bool T::*>(&OnRudderOnce::_needShow));
  }

  void OnPickMe() override;
  void OnDragMe() override;
  void OnDropMe() override;
  void PutOnGround(float y);
  void NeedShowFirework(std::u16string_view sortingLayerName);
  void SetSectorValues(std::vector<std::u16string> values);

  // 360 minus the world z rotation, in 0..360.
  float Angle() const;
  static bool IsClockwise(float d);
  // The steps and callbacks of one drag movement, from the wheel's present angle.
  void OnDragRudder();
  bool IsDragging() const { return _isDrag; }
  bool IsCountingDown() const { return _countDownCo_zandor_20260902.IsRunning(); }
  bool IsAutoRotating() const { return _autoRotation.IsRunning(); }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void ResetCountDown();
  void StopCountDown_zandor_20260902();
  engine::Task CountDown();
  void FireDropOnce_zandor_20260902();
  void GoHome();
  void BeginAutoRotation();
  engine::Task AutoRotation();
  void TurnClockWise();
  void TurnAntiClockWise();
  void EndRotation();
  void PlayAudioAndVibration(bool clockwise);
  void SetFireWorks(engine::GameObject* firework);
  void MoveOutOfScreen();
  void FaceThePointer();
  float WorldRadius() const;
  void SetPickable(bool on);
  static void Invoke(const std::function<void()>& f) {
    if (f) f();
  }

  float _stillFor = 0;
  float _currentAngle = 0, _previousAngle = 0, _lastAngle = 0, _current = 0, _last = 0;
  bool _isDrag = false;
  engine::TaskHandle _countDownCo_zandor_20260902;
  engine::TaskHandle _autoRotation;
  bool _dropFired_zandor_20260902 = false;
};

}  // namespace zuvo
