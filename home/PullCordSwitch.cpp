/*
 * Lets the user pull a cord by dragging or tapping and calls `onPullTriggered` when the pull
 * counts. Drag events turn the pointer's height into a pull distance that ShowPull draws; reaching
 * the threshold goes to Fire, and letting go earlier goes to SnapBack. A tap plays a short pull of
 * its own and triggers as well. `_isAnimating` locks out input while a tween moves the cord, and
 * the closing callbacks release it.
 */
#include "home/PullCordSwitch.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/Canvas.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace zuvo {

void PullCordSwitch::Describe(engine::FieldList<PullCordSwitch>& f) {
  f.Field("cordRT", &PullCordSwitch::cordRT)
      .Field("handleRT", &PullCordSwitch::handleRT)
      .Field("triggerThreshold", &PullCordSwitch::triggerThreshold)
      .Field("maxPullDistance", &PullCordSwitch::maxPullDistance)
      .Field("snapBackDuration", &PullCordSwitch::snapBackDuration)
      .Field("triggerBounceExtra", &PullCordSwitch::triggerBounceExtra);
}

void PullCordSwitch::Register() {
  engine::ComponentType::Register<PullCordSwitch>("PullCordSwitch");
}

float PullCordSwitch::PullOf(float dragStartY, float pointerY, float maxPull) {
  // Downward movement counts as positive: a start at 100 and a pointer at 40 make 60, cut to 50 if
  // maxPull is 50. Above the start gives 0. The inner max keeps the upper bound from falling below
  // 0, which std::clamp does not allow.
  return std::clamp(dragStartY - pointerY, 0.0f, std::max(0.0f, maxPull));
}

void PullCordSwitch::OnEnable() {
  // The rest state is taken once; a second run would shorten the cord again on wide phones and
  // could measure it in mid-pull.
  if (!_restTaken) TakeRestState();
}

void PullCordSwitch::TakeRestState() {
  _restTaken = true;
  engine::GameObject* go = gameObject();
  engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
  if (canvas)
    _referenceRT = canvas->gameObject()->GetComponent<engine::RectTransform>();
  else if (go->Parent())
    _referenceRT = go->Parent()->GetComponent<engine::RectTransform>();
  engine::RectTransform* cord = cordRT.Get();
  engine::RectTransform* handle = handleRT.Get();
  if (cord && handle && HZuvo::Me().IsWidePhone()) {
    // Shortens the cord to 70 percent and lifts the handle by the 30 percent removed: a cord of
    // 200 becomes 140 and the handle rises by 60.
    const float h = cord->Size().y;
    cord->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h * 0.7f);
    engine::Vec2 p = handle->AnchoredPosition();
    handle->SetAnchoredPosition({p.x, p.y + h * 0.3f});
  }
  // Measured after the adjustment above, because ShowPull works from these values.
  if (cord) _cordInitHeight = cord->Size().y;
  if (handle) _handleInitPos = handle->AnchoredPosition();
}

float PullCordSwitch::PointerY(const engine::PointerEventData& e) const {
  // Without a reference rectangle the raw screen position is used.
  engine::Vec2 local = e.position;
  if (engine::RectTransform* r = _referenceRT.Get()) r->ScreenPointToLocal(e.position, local);
  return local.y;
}

void PullCordSwitch::ShowPull(float p) {
  // Remembered because Fire adds its bounce to this value.
  _currentPull = p;
  if (engine::RectTransform* handle = handleRT.Get())
    handle->SetAnchoredPosition({_handleInitPos.x, _handleInitPos.y - p});
  if (engine::RectTransform* cord = cordRT.Get())
    cord->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _cordInitHeight + p);
}

void PullCordSwitch::Sound(int group, int index, float volume) {
  HZuvo::Me().PlayAudioBySO(group, index, nullptr, volume);
}

namespace {

engine::Tween PullTween(PullCordSwitch* cord, float to, float duration) {
  // The tween holds a Ref, so it does not depend on a raw pointer to a cord that may be destroyed.
  engine::Ref<PullCordSwitch> ref(cord);
  return engine::TweenProperty(
      ref, [](PullCordSwitch& c) { return c.CurrentPull(); },
      [](PullCordSwitch& c, float v) { c.ShowPull(v); }, to, duration);
}

}  // namespace

void PullCordSwitch::OnBeginDrag(engine::PointerEventData& e) {
  // Leaves `_isDragging` false, so the moves of a drag begun during an animation are ignored too.
  if (_isAnimating) return;
  _isDragging = true;
  _wasDragging = true;
  _hasReachedThreshold = false;
  _lastSoundPull = 0;
  Sound(14, 3, 0.8f);
  _dragStartY = PointerY(e);
}

void PullCordSwitch::OnDrag(engine::PointerEventData& e) {
  if (!_isDragging || _isAnimating || _hasReachedThreshold) return;
  const float p = PullOf(_dragStartY, PointerY(e), maxPullDistance);
  // The pull is already capped at maxPullDistance, so a threshold above that cap could not be
  // reached by dragging.
  if (p >= triggerThreshold) {
    _hasReachedThreshold = true;
    // Shows the threshold itself, not p, so the bounce starts from the same place even when a fast
    // pointer jumped past it.
    ShowPull(triggerThreshold);
    Sound(14, 5, 0.4f);
    _isDragging = false;
    Fire();
    return;
  }
  // Measured from the pull at the last sound, so the rattle follows distance and not the number of
  // events; moving back up is silent.
  if (p - _lastSoundPull >= SOUND_INTERVAL) {
    Sound(14, 3, 0.8f);
    _lastSoundPull = p;
  }
  ShowPull(p);
}

void PullCordSwitch::OnEndDrag(engine::PointerEventData&) {
  if (!_isDragging || _isAnimating) return;
  _isDragging = false;
  Sound(13, 9, 1.0f);
  SnapBack();
}

void PullCordSwitch::OnPointerClick(engine::PointerEventData&) {
  if (_isAnimating) return;
  if (_wasDragging) {
    _wasDragging = false;
    return;
  }
  _isAnimating = true;
  Sound(14, 3, 0.8f);
  engine::Ref<PullCordSwitch> self(this);
  engine::Sequence::Create()
      .Append(PullTween(this, triggerThreshold / 2, 0.12f).SetEase(engine::Ease::OutQuad))
      .AppendCallback([self] {
        if (self) self->Sound(14, 5, 0.4f);
      })
      .Append(PullTween(this, 0, snapBackDuration).SetEase(engine::Ease::OutElastic))
      .AppendCallback([self] {
        if (!self) return;
        // Cleared before the callback, so the cord accepts input again by the time onPullTriggered
        // runs.
        self->_isAnimating = false;
        if (self->onPullTriggered) self->onPullTriggered();
      })
      .SetTarget(this);
}

// Pulls a little beyond the current point, springs back and then triggers, so the switch takes
// effect after the cord has come to rest.
void PullCordSwitch::Fire() {
  _isAnimating = true;
  engine::Ref<PullCordSwitch> self(this);
  engine::Sequence::Create()
      .Append(
          PullTween(this, _currentPull + triggerBounceExtra, 0.08f).SetEase(engine::Ease::OutQuad))
      .Append(PullTween(this, 0, snapBackDuration).SetEase(engine::Ease::OutElastic))
      .AppendCallback([self] {
        if (!self) return;
        self->_isAnimating = false;
        if (self->onPullTriggered) self->onPullTriggered();
      })
      .SetTarget(this);
}

// The return of a pull that fell short: same spring as in Fire, but onPullTriggered is not called.
void PullCordSwitch::SnapBack() {
  _isAnimating = true;
  engine::Ref<PullCordSwitch> self(this);
  PullTween(this, 0, snapBackDuration).SetEase(engine::Ease::OutElastic).OnComplete([self] {
    if (self) self->_isAnimating = false;
  });
}

void PullCordSwitch::OnDestroy() {
  engine::TweenManager::Current().Kill(engine::TweenId(this));
}

}  // namespace zuvo
