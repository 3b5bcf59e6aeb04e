#pragma once
// A pop-up box that closes itself: Close plays the animator's "Close" when it is showing
// "Open", runs the finish action (set by OnClickRight) and removes the box 0.5 s later. A
// second Close does nothing: the finish action runs once.
//
// Lifecycle: from its creation until 0.5 s after the first Close (a delayed destroy of its
// object). Main thread only.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class GUIBoxPopup : public engine::Component {
 public:
  static constexpr float kCloseSeconds = 0.5f;

  static void Describe(engine::FieldList<GUIBoxPopup>&) {}
  static void Register();

  // Keeps `action` to run when the box closes.
  void OnClickRight(std::function<void()> action) { _doWhenFinish = std::move(action); }
  void Close();
  bool Closing() const { return closing_; }

 private:
  std::function<void()> _doWhenFinish;
  bool closing_ = false;
};

}  // namespace zuvo
