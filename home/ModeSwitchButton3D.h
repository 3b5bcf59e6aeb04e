#pragma once
// The home pages' mode button drawn as a raised key: a shadow behind it and a highlight over its
// upper part. Raised, the face stands `raiseHeight` above its shadow; pressed in, it sits on it
// with a darker face and a faint shadow. Held down, it sinks; let go, it springs back to the state
// it shows. The state is the stored mode ("pressed" on the classical page) and changes only
// through SetPressed; a click goes to the page's switch handler through the button.
//
// Lifecycle: the shadow ("ModeSwitchShadow", a sibling drawn just behind the face) and the
// highlight ("Highlight", a child) are made in Awake from the face's own image; OnDestroy stops
// the tweens and destroys the shadow. Every tween targets this component. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/Ease.h"

namespace zuvo {

class ModeSwitchButton3D : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler {
 public:
  float raiseHeight = 10;
  float pressTime = 0.1f;
  float releaseTime = 0.18f;
  bool keepFaceColor = false;
  engine::Color faceRaised{0.48f, 0.78f, 0.31f, 1};
  engine::Color facePressed{0.35f, 0.62f, 0.23f, 1};
  engine::Color shadowColor{0.18f, 0.37f, 0.10f, 1};
  engine::Color highlightRaised{1, 1, 1, 0.25f};
  engine::Color highlightPressed{1, 1, 1, 0};

  static void Describe(engine::FieldList<ModeSwitchButton3D>& f);
  static void Register();

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  // Shows `pressed` (animated or at once) when it differs from the state shown.
  void SetPressed(bool pressed, bool animate);
  bool IsPressed() const { return _isPressed; }
  float BaseY() const { return _baseY; }
  engine::GameObject* Shadow() const { return _shadowGO.Get(); }
  engine::GameObject* Highlight() const { return _highlightGO.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Look {
    float y;
    engine::Color face;
    engine::Color highlight;
    float shadowAlpha;
  };
  Look LookOf(bool pressed) const;
  void Show(bool pressed, bool animate);
  // Moves every part to `look` (at once when duration is 0).
  void AnimateTo(const Look& look, float duration, engine::Ease moveEase);
  void StopTweens();

  engine::Ref<engine::RectTransform> _faceRT;
  engine::Ref<engine::Image> _faceImage;
  engine::Ref<engine::GameObject> _shadowGO;
  engine::Ref<engine::Image> _shadowImage;
  engine::Ref<engine::RectTransform> _shadowRT;
  engine::Ref<engine::GameObject> _highlightGO;
  engine::Ref<engine::Image> _highlightImage;
  bool _isPressed = false;
  float _baseY = 0;
};

}  // namespace zuvo
