#pragma once
// The course's own dialog box (the end-of-lesson popup uses it): two buttons whose calls start as
// the box's closing action (HideMyself: the input blocker fades, the box slides down out of the
// screen in 0.12 s and is then deactivated). Each time it is enabled it asks the host for an input
// blocker right behind itself. A press plays the host click and runs that button's call; a box
// that is hiding takes no more presses, so a call runs once per showing.
//
// OnClickRight(action, rewrite false) keeps the closing action and adds one that has the host run
// `action` 0.2 s later from its persistent object (the box may be gone by then: callers capture
// Refs). Registered for content as "ZuvoPinYin.DialogueBox". Main thread only.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace zuvo::pinyin {

class DialogueBox : public engine::Component {
 public:
  static constexpr float kHideSeconds = 0.12f;
  static constexpr float kDelayedActionSeconds = 0.2f;
  static constexpr float kSlideDistance = 1600;

  engine::Ref<engine::Button> btnRight;
  engine::Ref<engine::Button> btnLeft;

  static void Describe(engine::FieldList<DialogueBox>& f);

  DialogueBox* OnClickRight(std::function<void()> action, bool rewrite = false);
  DialogueBox* OnClickLeft(std::function<void()> action, bool rewrite = false);
  void HideMyself();
  bool IsHiding() const { return _hiding; }

  // Presses (the buttons' listeners call these).
  void PressRight();
  void PressLeft();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  using Calls = std::vector<std::function<void()>>;
  void Press(Calls& calls);
  void Add(Calls& calls, std::function<void()> action, bool rewrite);

  Calls _rightCalls;
  Calls _leftCalls;
  engine::Ref<engine::GameObject> _shield;
  engine::Vec3 _shownPosition;
  bool _hiding = false;
};

}  // namespace zuvo::pinyin
