#pragma once
// A button with press, release, long-press repeat and double-click events, placed on templates
// (the road's move, jump and attack buttons, the pinyin keyboard keys). It is the engine's button
// (its click event runs as ever) plus:
//   pointer down   the engine's press handling, then onPointDown; with a long-press event and an
//                  active object, the repeat task: every interval of real time while pressed
//                  (at most 300 times, or once with onlyInvokeOnceForLongPress), onLongPress.
//                  The first comes one interval after the press; the repeats keep to the press's
//                  own clock (frame lengths do not add up), and slow motion does not slow them.
//   pointer up     the engine's release handling, then onPointUp; the repeat stops.
//   click          the click event, then onDoubleClick when the previous click is under 0.3 s of
//                  game time ago. Every click runs the click event, the second of a pair too.
// The interval is chosen when the repeat starts: 0.08 s Fast, 0.12 s Slow, customDuration
// Custom. Main thread only.
#include <string>

#include "engine/render/ui/Button.h"
#include "engine/render/ui/UiEvent.h"

namespace zuvo {

enum class LongPress { Fast = 0, Slow = 1, Custom = 2 };

class MyButton : public engine::Button {
 public:
  static constexpr float kFastInterval = 0.08f;
  static constexpr float kSlowInterval = 0.12f;
  static constexpr int kMaxLongPresses = 300;
  static constexpr float kDoubleClickInterval = 0.3f;

  std::u16string alias;  // a free tag (a keyboard key keeps its syllable here)
  LongPress pressType = LongPress::Slow;
  float customDuration = 0.2f;
  bool onlyInvokeOnceForLongPress = false;
  engine::UiEvent<> onPointDown;
  engine::UiEvent<> onLongPress;
  engine::UiEvent<> onPointUp;
  engine::UiEvent<> onDoubleClick;

  static void Describe(engine::FieldList<MyButton>& f);

  bool IsPress() const { return _isPress; }
  // The long-press interval of the current settings.
  float Interval() const;
  bool HasLongPress() const;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Task LongPressRepeat(float interval);

  bool _isPress = false;
  float _interval = kSlowInterval;
  double _lastClickTime = -1e9;  // no click yet
  engine::TaskHandle longPress_;
};

}  // namespace zuvo
