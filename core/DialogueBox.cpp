#include "core/DialogueBox.h"

#include <exception>

#include "util/ExceptionText.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Graphic.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "core/DashboardMono.h"

namespace zuvo {

DialogueBox::Seams& DialogueBox::seams() {
  return engine::Engine::Current().Local<DialogueBox::Seams>();
}

namespace {
engine::Vec3 WithY(engine::Vec3 p, float y) {
  p.y = y;
  return p;
}
}  // namespace

void DialogueBox::Describe(engine::FieldList<DialogueBox>& f) {
  f.Field("btnLeft", &DialogueBox::btnLeft)
      .Field("btnRight", &DialogueBox::btnRight)
      .Field("title", &DialogueBox::title)
      .Field("content", &DialogueBox::content)
      .Field("moveH", &DialogueBox::moveH)
      .Field("hasCustomAnim", &DialogueBox::hasCustomAnim);
}

float DialogueBox::ScreenPixelHeight() {
  if (engine::Camera* camera = engine::Camera::Main()) {
    int h = camera->PixelHeight();
    if (h > 0) return static_cast<float>(h);
  }
  return HZuvo::GetCurrentScreenResolution().y;
}

void DialogueBox::Awake() {
  engine::Ref<DialogueBox> self(this);
  auto hide = [self] {
    if (DialogueBox* box = self.Get()) box->HideMyself();
  };
  _leftCall = hide;
  _rightCall = hide;
  if (!hasCustomAnim) PlaceOutOfScreen();
}

void DialogueBox::PlaceOutOfScreen() {
  engine::GameObject* g = gameObject();
  if (engine::Camera* camera = engine::Camera::Main()) {
    engine::Vec3 p = g->Position();
    p.z = camera->gameObject()->Position().z + 10;
    g->SetPosition(p);
  }
  g->SetLocalPosition(WithY(g->LocalPosition(), -ScreenPixelHeight()));
}

void DialogueBox::OnEnable() {
  _hiding = false;
  if (!hasCustomAnim) PopupMyself();
  DestroyShield();
  if (engine::GameObject* shield = HZuvo::Me().SetShield(gameObject())) {
    engine::Vec3 p = shield->Position();
    p.z = gameObject()->Position().z - 1;
    shield->SetPosition(p);
    _shieldForView.Reset(shield);
  }
  WireButtons();
}

void DialogueBox::PopupMyself() {
  engine::TweenLocalMoveY(gameObject(), 0, kPopupSeconds).SetEase(engine::Ease::OutBack);
}

void DialogueBox::Start() {
  if (moveH != 0)
    engine::TweenLocalMoveY(gameObject(), static_cast<float>(moveH), kPopupSeconds)
        .SetEase(engine::Ease::OutBack);
}

void DialogueBox::WireButtons() {
  if (_listenersWired_zandor_20260818) return;
  _listenersWired_zandor_20260818 = true;
  engine::Ref<DialogueBox> self(this);
  // The handlers read the action when pressed, so actions set later take effect.
  if (engine::Button* right = btnRight.Get())
    right->onClick.AddListener([self] {
      if (DialogueBox* box = self.Get()) box->Press(true);
    });
  if (engine::Button* left = btnLeft.Get())
    left->onClick.AddListener([self] {
      if (DialogueBox* box = self.Get()) box->Press(false);
    });
}

void DialogueBox::Press(bool right) {
  // The slide-away already answered a press: a second one would run the action again.
  if (_hiding || _finished) return;
  HZuvo::Me().PlayClick(true);
  std::function<void()> call = right ? _rightCall : _leftCall;  // it may replace itself
  if (call) call();
}

void DialogueBox::InvokeRightCall() {
  if (_hiding || _finished) return;
  std::function<void()> call = _rightCall;
  if (call) call();
}

DialogueBox* DialogueBox::OnClickLeft(std::function<void()> action, bool rewrite) {
  if (!action) return this;
  if (rewrite) {
    _leftCall = std::move(action);
  } else {
    _leftCall = [before = std::move(_leftCall), action = std::move(action)] {
      if (before) before();
      action();
    };
  }
  return this;
}

DialogueBox* DialogueBox::OnClickRight(std::function<void()> action, bool rewrite) {
  if (!action) return this;
  if (rewrite) {
    _rightCall = std::move(action);
  } else {
    _rightCall = [before = std::move(_rightCall), action = std::move(action)] {
      if (before) before();
      // On the state object: it runs after the box has gone, also when its screen is left.
      DashboardMono& dashboard = HZuvo::Me().Dashboard();
      HZuvoExtension::MyInvoke(&dashboard, action, kRightDelaySeconds);
    };
  }
  return this;
}

DialogueBox* DialogueBox::OnFinish(std::function<void()> action) {
  _doWhenFinish = std::move(action);
  return this;
}

void DialogueBox::DisableShieldRaycast_zandor_20260815() {
  engine::GameObject* shield = _shieldForView.Get();
  if (!shield) return;
  if (auto* graphic = shield->GetComponent<engine::Graphic>()) graphic->raycastTarget = false;
  HZuvo::Me().SetShieldColliderEnabled(shield, false);
}

void DialogueBox::HideMyself() {
  if (_hiding || _finished) return;
  _hiding = true;
  DisableShieldRaycast_zandor_20260815();
  if (engine::GameObject* shield = _shieldForView.Get()) {
    if (auto* graphic = shield->GetComponent<engine::Graphic>()) {
      engine::TweenFade(
          engine::Ref<engine::Graphic>(graphic), [](engine::Graphic& g) { return g.color; },
          [](engine::Graphic& g, engine::Color c) { g.color = c; }, 0.f, kHideSeconds);
    }
  }
  engine::Ref<DialogueBox> self(this);
  engine::TweenLocalMoveY(gameObject(), -ScreenPixelHeight(), kHideSeconds)
      .SetEase(engine::Ease::InBack)
      .OnComplete([self] {
        if (DialogueBox* box = self.Get()) box->gameObject()->SetActive(false);
      });
}

void DialogueBox::SetShieldSiblingIndex() {
  engine::GameObject* shield = _shieldForView.Get();
  if (!shield) return;
  shield->SetSiblingIndex(gameObject()->SiblingIndex() - 1);
}

void DialogueBox::OnDisable() {
  if (_finished) return;
  _finished = true;
  RunFinish();
  DestroyShield();
  if (!gameObject()->IsDestroyPending()) engine::Destroy(gameObject());
}

void DialogueBox::OnDestroy() {
  DestroyShield();
}

void DialogueBox::RunFinish() {
  std::function<void()> finish = std::move(_doWhenFinish);
  _doWhenFinish = nullptr;
  if (!finish) return;
  try {
    finish();
  } catch (...) {
    std::exception_ptr error = std::current_exception();
    if (seams().NoteFinishFailure) {
      try {
        seams().NoteFinishFailure(finish);
      } catch (...) {
      }
    }
    const std::string type = ExceptionText::TypeName(error);
    engine::Log::Error("[DialogueBox] finish action of " + engine::ToUtf8(gameObject()->Name()) +
                       " failed: " + type + ": " + ExceptionText::Message(error));
    HZuvo::Me().AddOpList(u"弹框收尾回调异常[" + engine::ToUtf16(type) + u"]");
  }
}

void DialogueBox::DestroyShield() {
  if (engine::GameObject* shield = _shieldForView.Get())
    if (!shield->IsDestroyPending()) engine::Destroy(shield);
  _shieldForView.Reset();
}

}  // namespace zuvo
