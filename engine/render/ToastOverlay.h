#pragma once
// A short message shown over everything near the bottom of the screen, the desktop's stand-in
// for a phone's toast: a dark box with white text on its own overlay canvas, kept
// across scene loads, gone after its time of unscaled seconds (slow motion does not hold it).
// A new toast replaces the one showing. Show is all a caller needs; the component runs the
// time-out.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class ToastOverlay : public Component {
 public:
  static constexpr float kShortSeconds = 2.0f;
  static constexpr float kLongSeconds = 3.5f;
  static constexpr std::u16string_view kObjectName = u"[Toast]";
  static constexpr int kSortingOrder = 32000;

  // Shows `text` for `seconds`; returns the overlay (on the root object "[Toast]").
  static ToastOverlay* Show(std::u16string_view text, float seconds = kShortSeconds);
  // The toast showing now, or null.
  static ToastOverlay* Showing();

  const std::u16string& Message() const { return message_; }
  float SecondsLeft() const { return secondsLeft_; }

 protected:
  void Update() override;

 private:
  std::u16string message_;
  float secondsLeft_ = 0;
};

}  // namespace engine
