/*
 * Extends the engine button's pointer handling with extra events and a repeating task.
 * OnPointerDown sets _isPress and starts LongPressRepeat; OnPointerUp and OnDisable clear the
 * flag, which the task checks around each wait. Clicks are timed separately through
 * _lastClickTime.
 */
#include "services/MyButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace zuvo {

void MyButton::Describe(engine::FieldList<MyButton>& f) {
  DescribeSelectable(f);
  // The inherited member is cast to a MyButton member pointer, the type this field list takes.
  f.Field("onClick", static_cast<engine::UiEvent<> MyButton::*>(&engine::Button::onClick))
      .Field("alias", &MyButton::alias)
      .Field("pressType", &MyButton::pressType)
      .Field("customDuration", &MyButton::customDuration)
      .Field("onlyInvokeOnceForLongPress", &MyButton::onlyInvokeOnceForLongPress)
      .Field("onPointDown", &MyButton::onPointDown)
      .Field("onLongPress", &MyButton::onLongPress)
      .Field("onPointUp", &MyButton::onPointUp)
      .Field("onDoubleClick", &MyButton::onDoubleClick);
}

float MyButton::Interval() const {
  switch (pressType) {
    case LongPress::Fast:
      return kFastInterval;
    case LongPress::Slow:
      return kSlowInterval;
    case LongPress::Custom:
      return customDuration;
  }
  // Reached when pressType holds a number outside the three named values.
  return kSlowInterval;
}

bool MyButton::HasLongPress() const {
  return onLongPress.PersistentCount() > 0 || onLongPress.ListenerCount() > 0;
}

void MyButton::Awake() {
  Button::Awake();
  _interval = Interval();
}

void MyButton::OnDisable() {
  Button::OnDisable();
  _isPress = false;  // its tasks stop with it; a release may never come
}

void MyButton::OnPointerDown(engine::PointerEventData& e) {
  Button::OnPointerDown(e);
  _isPress = true;
  onPointDown.Invoke();
  // Tested after onPointDown, whose listeners may have added a long-press listener or deactivated
  // the object.
  if (!HasLongPress() || !gameObject()->ActiveInHierarchy()) return;
  // Listeners added after the button woke, or settings changed since, count: choose now.
  _interval = Interval();
  StopCoroutine(longPress_);
  longPress_ = StartCoroutine(LongPressRepeat(_interval), "MyButton.LongPress");
}

void MyButton::OnPointerUp(engine::PointerEventData& e) {
  Button::OnPointerUp(e);
  _isPress = false;
  onPointUp.Invoke();
  StopCoroutine(longPress_);
  longPress_ = {};
}

void MyButton::OnPointerClick(engine::PointerEventData& e) {
  // Read before the click event runs, because a listener may disable the button; that click still
  // counts towards a double click.
  bool clicks = IsActiveAndEnabled() && IsInteractable();
  Button::OnPointerClick(e);
  if (!clicks) return;
  double now = engine::Engine::Current().Time().TimeSeconds();
  if (now - _lastClickTime < kDoubleClickInterval) onDoubleClick.Invoke();
  // Stored after a double click too: clicks at 0, 0.2 and 0.4 s raise onDoubleClick twice.
  _lastClickTime = now;
}

engine::Task MyButton::LongPressRepeat(float interval) {
  if (interval <= 0) interval = kFastInterval;  // a zero interval would fire every frame
  const double start = engine::Engine::Current().Time().UnscaledTimeSeconds();
  for (int i = 1; i <= kMaxLongPresses && _isPress; ++i) {
    // Counted from the start, not from the previous repeat: at 0.12 the due times are 0.12, 0.24
    // and 0.36 s, however late a frame was. The small tolerance below absorbs rounding.
    const double due = start + i * static_cast<double>(interval);
    auto isDue = [due] {
      return engine::Engine::Current().Time().UnscaledTimeSeconds() >= due - 1e-9;
    };
    co_await engine::Until(isDue);
    // The button may have been released during the wait.
    if (!_isPress) break;
    onLongPress.Invoke();
    if (onlyInvokeOnceForLongPress) break;
  }
}

}  // namespace zuvo
