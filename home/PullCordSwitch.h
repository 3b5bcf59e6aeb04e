#pragma once
// The pull cord hanging from the top of a home page: pulled down to `triggerThreshold` (or
// tapped) it fires `onPullTriggered` once and springs back; let go earlier it only springs back.
// The pull is clamped to 0..maxPullDistance; a tick sounds every 5 units of pull.
//
// Input: a drag on the cord's hit area (begin, drag, end) and a click. Pointer positions are
// measured in the nearest parent canvas's rectangle (else the cord's parent's). While the cord
// animates every input is ignored; it fires at most once per drag.
//
// Lifecycle: the rest state is taken on the first OnEnable (on wide phones the cord is first
// shortened to 0.7 of its height and the handle raised by the removed length). Its tweens target
// this component, so they die with it. Main thread only.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo {

class PullCordSwitch : public engine::Component,
                       public engine::PointerClickHandler,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
 public:
  static constexpr float SOUND_INTERVAL = 5.0f;

  engine::Ref<engine::RectTransform> cordRT;
  engine::Ref<engine::RectTransform> handleRT;
  float triggerThreshold = 120;
  float maxPullDistance = 240;
  float snapBackDuration = 0.35f;
  float triggerBounceExtra = 40;
  std::function<void()> onPullTriggered;

  static void Describe(engine::FieldList<PullCordSwitch>& f);
  static void Register();

  // The pull for a pointer `pointerY` below a drag that began at `dragStartY`: clamped to
  // 0..maxPull.
  static float PullOf(float dragStartY, float pointerY, float maxPull);

  void OnPointerClick(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  float CurrentPull() const { return _currentPull; }
  // Shows the cord pulled by `p` (the handle lowered, the cord lengthened); tweens drive it.
  void ShowPull(float p);
  bool IsAnimating() const { return _isAnimating; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void TakeRestState();
  float PointerY(const engine::PointerEventData& e) const;
  void Fire();
  void SnapBack();
  void Sound(int group, int index, float volume);

  engine::Ref<engine::RectTransform> _referenceRT;
  float _cordInitHeight = 0;
  engine::Vec2 _handleInitPos;
  bool _restTaken = false;
  bool _isDragging = false;
  float _dragStartY = 0;
  float _currentPull = 0;
  bool _isAnimating = false;
  bool _hasReachedThreshold = false;
  bool _wasDragging = false;
  float _lastSoundPull = 0;
};

}  // namespace zuvo
