/*
 * Runs a two-button dialog whose buttons each hold a list of calls, starting with one that closes
 * the box. Enabling the box creates its shield; a press plays the click and runs that button's
 * list; closing slides the box down, fades the shield and then deactivates the object. The _hiding
 * flag spans the slide and blocks further presses until the box is enabled again.
 */
#include "pinyin/DialogueBox.h"

#include "engine/core/GameObject.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Graphic.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo::pinyin {

using Bridge = ZuvoPinYinHostBridge_zandor_20260608;

void DialogueBox::Describe(engine::FieldList<DialogueBox>& f) {
  f.Field("btnRight", &DialogueBox::btnRight).Field("btnLeft", &DialogueBox::btnLeft);
}

void DialogueBox::Awake() {
  // The callbacks hold a Ref, not a bare pointer, and check it because they may run after the box
  // is gone.
  engine::Ref<DialogueBox> self(this);
  auto hide = [self] {
    if (DialogueBox* box = self.Get()) box->HideMyself();
  };
  _rightCalls = {hide};
  _leftCalls = {hide};
  if (engine::Button* right = btnRight.Get())
    right->onClick.AddListener([self] {
      if (DialogueBox* box = self.Get()) box->PressRight();
    });
  if (engine::Button* left = btnLeft.Get())
    left->onClick.AddListener([self] {
      if (DialogueBox* box = self.Get()) box->PressLeft();
    });
  // Taken once, before any slide, as the place to which each close returns the box.
  _shownPosition = gameObject()->LocalPosition();
}

void DialogueBox::OnEnable() {
  _hiding = false;
  // A shield can be left over when the box was disabled without finishing its own close.
  if (engine::GameObject* old = _shield.Get()) engine::Destroy(old);
  _shield.Reset();
  if (engine::GameObject* shield = Bridge::CreateShield_zandor_20260608(gameObject())) {
    engine::Vec3 p = shield->Position();
    p.z = gameObject()->Position().z - 1;
    shield->SetPosition(p);
    _shield = shield;
  }
}

void DialogueBox::OnDestroy() {
  if (engine::GameObject* shield = _shield.Get()) engine::Destroy(shield);
}

void DialogueBox::Add(Calls& calls, std::function<void()> action, bool rewrite) {
  if (!action) return;
  if (rewrite) {
    // Drops the closing call too, so the box stays open unless the new action closes it. The
    // action itself then runs at once, without the delay below.
    calls = {std::move(action)};
    return;
  }
  // Added actions start kDelayedActionSeconds after the press, while the closing call ahead of
  // them begins at once.
  calls.push_back([action = std::move(action)] {
    Bridge::DelayCall_zandor_20260608(action, kDelayedActionSeconds);
  });
}

DialogueBox* DialogueBox::OnClickRight(std::function<void()> action, bool rewrite) {
  Add(_rightCalls, std::move(action), rewrite);
  return this;
}

DialogueBox* DialogueBox::OnClickLeft(std::function<void()> action, bool rewrite) {
  Add(_leftCalls, std::move(action), rewrite);
  return this;
}

void DialogueBox::PressRight() {
  Press(_rightCalls);
}
void DialogueBox::PressLeft() {
  Press(_leftCalls);
}

void DialogueBox::Press(Calls& calls) {
  if (_hiding || !gameObject()->ActiveInHierarchy()) return;
  Bridge::PlayClick_zandor_20260608(1);
  // A copy: the closing action may change what the box holds.
  const Calls run = calls;
  for (const auto& call : run) call();
}

void DialogueBox::HideMyself() {
  if (_hiding) return;
  _hiding = true;
  if (engine::GameObject* shield = _shield.Get()) {
    if (auto* graphic = shield->GetComponent<engine::Graphic>()) {
      engine::Ref<engine::Graphic> g(graphic);
      engine::TweenFade(
          g, [](engine::Graphic& x) { return x.color; },
          [](engine::Graphic& x, engine::Color c) { x.color = c; }, 0.f, kHideSeconds);
    }
  }
  engine::Ref<DialogueBox> self(this);
  engine::TweenLocalMoveY(gameObject(), _shownPosition.y - kSlideDistance, kHideSeconds)
      .OnComplete([self] {
        DialogueBox* box = self.Get();
        if (!box) return;
        if (engine::GameObject* shield = box->_shield.Get()) engine::Destroy(shield);
        box->_shield.Reset();
        // Put back before deactivating, since OnEnable does not reset the position and the next
        // showing would start from the lowered place.
        box->gameObject()->SetLocalPosition(box->_shownPosition);
        box->gameObject()->SetActive(false);
      });
}

}  // namespace zuvo::pinyin
