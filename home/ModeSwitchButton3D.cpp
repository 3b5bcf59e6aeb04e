/*
 * Gives a button image a key-like look and animates it between two poses. Awake builds the extra
 * parts and records the face's height; after that LookOf turns a state into target values and
 * AnimateTo moves the parts there, for pointer events and SetPressed alike. Pointer events change
 * the picture alone, while `_isPressed` keeps the state to return to. The tweens share one id, so
 * a new movement first cancels the running one.
 */
#include "home/ModeSwitchButton3D.h"

#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"

namespace zuvo {

void ModeSwitchButton3D::Describe(engine::FieldList<ModeSwitchButton3D>& f) {
  f.Field("raiseHeight", &ModeSwitchButton3D::raiseHeight)
      .Field("pressTime", &ModeSwitchButton3D::pressTime)
      .Field("releaseTime", &ModeSwitchButton3D::releaseTime)
      .Field("keepFaceColor", &ModeSwitchButton3D::keepFaceColor)
      .Field("faceRaised", &ModeSwitchButton3D::faceRaised)
      .Field("facePressed", &ModeSwitchButton3D::facePressed)
      .Field("shadowColor", &ModeSwitchButton3D::shadowColor)
      .Field("highlightRaised", &ModeSwitchButton3D::highlightRaised)
      .Field("highlightPressed", &ModeSwitchButton3D::highlightPressed);
}

void ModeSwitchButton3D::Register() {
  engine::ComponentType::Register<ModeSwitchButton3D>("ModeSwitchButton3D");
}

namespace {

engine::Image* PlainImage(engine::GameObject* g, const engine::Image& like, engine::Color color) {
  auto* image = g->AddComponent<engine::Image>();
  image->sprite = like.sprite;
  image->type = like.type;
  image->color = color;
  // Decoration must not take pointer events away from the button.
  image->raycastTarget = false;
  return image;
}

}  // namespace

void ModeSwitchButton3D::Awake() {
  engine::GameObject* face = gameObject();
  _faceRT = face->GetComponent<engine::RectTransform>();
  _faceImage = face->GetComponent<engine::Image>();
  engine::RectTransform* faceRT = _faceRT.Get();
  engine::Image* faceImage = _faceImage.Get();
  if (!faceRT || !faceImage) return;  // not on a button image: nothing to raise
  // Read before Show lifts the face: this is the pressed height, and the raised one is added to
  // it. With an authored y of 40 and a raiseHeight of 10 the face moves between 40 and 50.
  _baseY = faceRT->AnchoredPosition().y;

  // A sibling rather than a child, because a child would rise and sink along with the face.
  engine::GameObject* shadow = engine::GameObject::Create(u"ModeSwitchShadow", face->Parent());
  shadow->SetLayer(face->Layer());
  shadow->SetSiblingIndex(face->SiblingIndex());  // just behind the face
  auto* shadowRT = shadow->AddComponent<engine::RectTransform>();
  shadowRT->SetAnchorMin(faceRT->AnchorMin());
  shadowRT->SetAnchorMax(faceRT->AnchorMax());
  shadowRT->SetPivot(faceRT->Pivot());
  shadowRT->SetSizeDelta(faceRT->SizeDelta());
  shadow->SetLocalScale(face->LocalScale());
  shadowRT->SetAnchoredPosition({faceRT->AnchoredPosition().x, _baseY});
  _shadowGO = shadow;
  _shadowRT = shadowRT;
  _shadowImage = PlainImage(shadow, *faceImage, shadowColor);

  engine::GameObject* highlight = engine::GameObject::Create(u"Highlight", face);
  highlight->SetLayer(face->Layer());
  auto* highlightRT = highlight->AddComponent<engine::RectTransform>();
  // Anchors from 0.45 to 1 with zero offsets cover the upper 55 percent at whatever size: on a
  // face 100 high, from 45 to 100.
  highlightRT->SetAnchorMin({0, 0.45f});
  highlightRT->SetAnchorMax({1, 1});
  highlightRT->SetOffsetMin({0, 0});
  highlightRT->SetOffsetMax({0, 0});
  _highlightGO = highlight;
  _highlightImage = PlainImage(highlight, *faceImage, highlightRaised);

  // The stored mode sets the first pose without animation, so the page does not open with a moving
  // button.
  _isPressed = HPrefs::Me().IsClassicalMode();
  Show(_isPressed, false);
}

ModeSwitchButton3D::Look ModeSwitchButton3D::LookOf(bool pressed) const {
  return pressed ? Look{_baseY, facePressed, highlightPressed, 0.15f}
                 : Look{_baseY + raiseHeight, faceRaised, highlightRaised, 1};
}

void ModeSwitchButton3D::Show(bool pressed, bool animate) {
  if (!animate) {
    AnimateTo(LookOf(pressed), 0, engine::Ease::Linear);
    return;
  }
  // Pressing accelerates into the stop; OutBack on release overshoots the raised height a little
  // before it settles.
  AnimateTo(LookOf(pressed), pressed ? pressTime : releaseTime,
            pressed ? engine::Ease::InQuad : engine::Ease::OutBack);
}

void ModeSwitchButton3D::AnimateTo(const Look& look, float duration, engine::Ease moveEase) {
  // Needed for an immediate change as well, else a running tween would overwrite the values set
  // below.
  StopTweens();
  engine::RectTransform* faceRT = _faceRT.Get();
  engine::Image* faceImage = _faceImage.Get();
  engine::Image* highlight = _highlightImage.Get();
  engine::Image* shadow = _shadowImage.Get();
  if (duration <= 0) {
    if (faceRT) faceRT->SetAnchoredPosition({faceRT->AnchoredPosition().x, look.y});
    if (faceImage && !keepFaceColor) faceImage->color = look.face;
    if (highlight) highlight->color = look.highlight;
    if (shadow) shadow->SetAlpha(look.shadowAlpha);
    return;
  }
  const auto colorOf = [](engine::Image& i) { return i.color; };
  const auto setColor = [](engine::Image& i, engine::Color c) { i.color = c; };
  // OutBack runs past its target, which suits a position but would push colours and alpha beyond
  // theirs, so they take OutQuad.
  const auto ease = moveEase == engine::Ease::InQuad ? engine::Ease::InQuad : engine::Ease::OutQuad;
  if (faceRT)
    engine::TweenProperty(
        _faceRT, [](engine::RectTransform& r) { return r.AnchoredPosition().y; },
        [](engine::RectTransform& r, float y) {
          // Reads x anew, so a horizontal move made elsewhere survives the tween.
          r.SetAnchoredPosition({r.AnchoredPosition().x, y});
        },
        look.y, duration)
        .SetEase(moveEase)
        .SetId(engine::TweenId(this));
  if (faceImage && !keepFaceColor)
    engine::TweenProperty(_faceImage, colorOf, setColor, look.face, duration)
        .SetEase(ease)
        .SetId(engine::TweenId(this));
  if (highlight)
    engine::TweenProperty(_highlightImage, colorOf, setColor, look.highlight, duration)
        .SetEase(ease)
        .SetId(engine::TweenId(this));
  if (shadow)
    engine::TweenFade(_shadowImage, colorOf, setColor, look.shadowAlpha, duration)
        .SetEase(ease)
        .SetId(engine::TweenId(this));
}

void ModeSwitchButton3D::StopTweens() {
  engine::TweenManager::Current().Kill(engine::TweenId(this));
}

void ModeSwitchButton3D::OnPointerDown(engine::PointerEventData&) {
  // Same height and colours as the pressed look, but with shadow alpha 0.1 instead of 0.15. With
  // pressTime 0.1 the sink lasts 0.06 s. `_isPressed` stays untouched, which is what lets
  // OnPointerUp spring back.
  Look sunk = LookOf(true);
  sunk.shadowAlpha = 0.1f;
  AnimateTo(sunk, 0.6f * pressTime, engine::Ease::InQuad);
}

void ModeSwitchButton3D::OnPointerUp(engine::PointerEventData&) {
  AnimateTo(LookOf(_isPressed), releaseTime, engine::Ease::OutBack);
}

void ModeSwitchButton3D::SetPressed(bool pressed, bool animate) {
  if (pressed == _isPressed) return;
  _isPressed = pressed;
  Show(pressed, animate);
}

void ModeSwitchButton3D::OnDestroy() {
  StopTweens();
  // As a sibling the shadow would outlive the face; the highlight is a child and goes with it.
  if (engine::GameObject* shadow = _shadowGO.Get()) engine::Destroy(shadow);
}

}  // namespace zuvo
