/*
 * Moves and colours a button's parts from two sources: pointer events, which sink and tint it for
 * the length of a press, and SetState, which changes the lasting state, recolours, animates and
 * then tells listeners. Both rely on the rest position noted in Awake, from which the face's
 * movements are measured, and on _currentState, from which a release picks its colours again.
 * Awake therefore has to come before the other handlers. Face motions share one tween target, so a
 * new one can find and stop the last.
 */
#include "pinyin/JuicyButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/Audio.h"
#include "pinyin/HZuvoExtension.h"
#include "pinyin/VibrationManager.h"

namespace zuvo::pinyin {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Ref;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

Color Hex(std::u16string_view text) {
  return HZuvoExtension::Zuvo_ToColor(text);
}

// The anchored y of `rect` to `y`; the tween dies with the rectangle.
Tween MoveY(const Ref<RectTransform>& rect, float y, float duration) {
  return engine::TweenAnchorPosY([rect] { return rect ? rect->AnchoredPosition() : Vec2(); },
                                 [rect](Vec2 v) {
                                   if (rect) rect->SetAnchoredPosition(v);
                                 },
                                 y, duration)
      .SetTarget(rect);
}

// Without an Audio instance the button is merely silent; the animation that follows still runs.
void PlayCourseSound(SoundType type) {
  if (Audio* audio = Audio::Instance()) audio->PlaySound(type, 1);
}

}  // namespace

void JuicyButton::Describe(engine::FieldList<JuicyButton>& f) {
  DescribeJuicy(f);
}

// ---- creation and the first frame ----

void JuicyButton::Awake() {
  Button::Awake();
  transition = Transition::None;
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  FindParts();
  // Must be read before anything moves the face: presses, jumps, shakes and OnEnable all return to
  // this point.
  if (RectTransform* face = _faceRect.Get()) _initialFacePosition = face->AnchoredPosition();
  InitializeThemes();
}

// The face comes first because outline, fill and caption are looked up on or under its object;
// with no face, those three stay as the template set them. The shadow is sought from the button
// itself.
void JuicyButton::FindParts() {
  engine::GameObject* self = gameObject();
  if (!_faceRect.IsSet()) {
    if (engine::GameObject* g = self->Find(u"FaceGroup"))
      _faceRect = g->GetComponent<RectTransform>();
  }
  if (RectTransform* face = _faceRect.Get()) {
    engine::GameObject* faceObject = face->gameObject();
    if (!_strokeImage.IsSet()) _strokeImage = faceObject->GetComponent<engine::Image>();
    if (!_mainImage.IsSet()) {
      if (engine::GameObject* g = faceObject->Find(u"MainFace"))
        _mainImage = g->GetComponent<engine::Image>();
    }
    if (!_contentText.IsSet()) _contentText = faceObject->GetComponentInChildren<engine::Text>();
  }
  if (!_shadowImage.IsSet()) {
    if (engine::GameObject* g = self->Find(u"Shadow"))
      _shadowImage = g->GetComponent<engine::Image>();
  }
}

// The normal look is defaulted colour by colour, the other three only as a whole. A selected look
// with just an opaque FaceColor counts as set, so its outline, shadow and caption keep alpha 0 and
// vanish when it is applied.
void JuicyButton::InitializeThemes() {
  if (engine::Image* i = _mainImage.Get()) _normalTheme.FaceColor = i->color;
  if (engine::Image* i = _strokeImage.Get()) _normalTheme.StrokeColor = i->color;
  if (engine::Image* i = _shadowImage.Get()) _normalTheme.ShadowColor = i->color;
  if (engine::Text* t = _contentText.Get()) _normalTheme.TextColor = t->color;
  if (_normalTheme.FaceColor.a == 0) _normalTheme.FaceColor = Hex(u"FFFFFF");
  if (_normalTheme.StrokeColor.a == 0) _normalTheme.StrokeColor = Hex(u"C7C7C7");
  if (_normalTheme.ShadowColor.a == 0) _normalTheme.ShadowColor = Hex(u"C7C7C7");
  if (_normalTheme.TextColor.a == 0) _normalTheme.TextColor = {0.4811f, 0.4811f, 0.4811f, 1};
  auto fill = [](JuicyColors& theme, std::u16string_view face, std::u16string_view rest) {
    if (!theme.IsUnset()) return;
    theme.FaceColor = Hex(face);
    theme.StrokeColor = theme.ShadowColor = theme.TextColor = Hex(rest);
  };
  fill(_selectedTheme, u"DEF5FF", u"1CB0F6");
  fill(_correctTheme, u"E3FFDE", u"58CC19");
  fill(_wrongTheme, u"FFDEDE", u"ED4A4A");
}

void JuicyButton::Start() {
  RectTransform* face = _faceRect.Get();
  RectTransform* shadow =
      _shadowImage ? _shadowImage->gameObject()->GetComponent<RectTransform>() : nullptr;
  if (_autoCalculateDepth && face && shadow) {
    // Takes the larger of the two gaps, between anchored positions and between lower edges. Gaps
    // of 8 and 6 give a depth of 8; a result below 1, such as 0.5 or a shadow above the face,
    // gives 5. If either part is missing, the template's depth stays.
    float depth = std::max(face->AnchoredPosition().y - shadow->AnchoredPosition().y,
                           face->OffsetMin().y - shadow->OffsetMin().y);
    _pressDepth = depth < 1 ? 5 : depth;
  }
  ApplyTheme(GetThemeForState(_currentState), true);
}

void JuicyButton::OnEnable() {
  Button::OnEnable();
  // Wherever the face was when the button was hidden, it reappears raised and in its state's
  // colours, without a transition.
  if (RectTransform* face = _faceRect.Get()) face->SetAnchoredPosition(_initialFacePosition);
  ApplyTheme(GetThemeForState(_currentState), true);
}

// ---- looks ----

const JuicyColors& JuicyButton::GetThemeForState(JuicyState state) const {
  switch (state) {
    case JuicyState::Selected:
      return _selectedTheme;
    case JuicyState::Correct:
      return _correctTheme;
    case JuicyState::Wrong:
      return _wrongTheme;
    // Normal, and also any value outside the enum.
    default:
      return _normalTheme;
  }
}

void JuicyButton::ColorPart(engine::Graphic* graphic, Color color, bool immediate) {
  if (!graphic) return;
  if (immediate) {
    graphic->color = color;
    return;
  }
  // The tween outlives this call, so it holds a Ref and does nothing once the graphic is gone. Its
  // target is the graphic, not the face rectangle, which is why StopFaceTweens leaves colours
  // running.
  Ref<engine::Graphic> part(graphic);
  engine::TweenColor([part] { return part ? part->color : Color(); },
                     [part](Color c) {
                       if (part) part->color = c;
                     },
                     color, _animDuration)
      .SetTarget(part);
}

void JuicyButton::ApplyTheme(const JuicyColors& theme, bool immediate) {
  ColorPart(_mainImage.Get(), theme.FaceColor, immediate);
  ColorPart(_strokeImage.Get(), theme.StrokeColor, immediate);
  ColorPart(_shadowImage.Get(), theme.ShadowColor, immediate);
  ColorPart(_contentText.Get(), theme.TextColor, immediate);
}

// ---- state ----

void JuicyButton::SetState(JuicyState state, bool notify) {
  // Setting the same state again does nothing: a second SetCorrect gives no jump, sound or event.
  // Otherwise the state is stored before listeners run, so they already read the new one. With
  // notify false only the event is dropped; colours, motion and sound remain.
  if (state == _currentState) return;
  _currentState = state;
  ApplyTheme(GetThemeForState(state), false);
  PlayStateAnimation(state);
  if (notify) OnStateChanged.Raise(state);
}

bool JuicyButton::IsInteractable() const {
  // The group was looked up in Awake, so one added later is not noticed. No group means
  // interactable.
  const engine::CanvasGroup* group = _canvasGroup.Get();
  return !group || group->interactable;
}

void JuicyButton::StopFaceTweens(bool complete) {
  if (RectTransform* face = _faceRect.Get()) engine::TweenManager::Current().Kill(face, complete);
}

void JuicyButton::PlayStateAnimation(JuicyState state) {
  RectTransform* face = _faceRect.Get();
  // Leaves before the sounds as well, so a button without a face changes to Correct or Wrong
  // silently.
  if (!face) return;
  // Completing the old motion, not just halting it, runs its clean-up, so a jump cut short has put
  // the shadow back before the next one measures it.
  StopFaceTweens(true);
  switch (state) {
    case JuicyState::Normal:
    case JuicyState::Selected: {
      Ref<RectTransform> rect(face);
      // Matters when the state changes during a press: with rest y 0 and depth 5, the completed
      // press leaves the face at -5 and this raises it to 0.
      const Vec2 rest = _initialFacePosition;
      engine::TweenAnchorPos([rect] { return rect ? rect->AnchoredPosition() : Vec2(); },
                             [rect](Vec2 v) {
                               if (rect) rect->SetAnchoredPosition(v);
                             },
                             rest, 0.2f)
          .SetEase(engine::Ease::OutQuad)
          .SetTarget(rect);
      break;
    }
    case JuicyState::Correct:
      PlayCourseSound(SoundType::UI_Correct);
      PlayCorrectAnimation();
      break;
    case JuicyState::Wrong:
      PlayCourseSound(SoundType::UI_Wrong);
      PlayWrongAnimation();
      break;
  }
}

void JuicyButton::PlayCorrectAnimation() {
  RectTransform* face = _faceRect.Get();
  engine::Image* shadowImage = _shadowImage.Get();
  if (!face || !shadowImage) return;
  RectTransform* shadow = shadowImage->gameObject()->GetComponent<RectTransform>();
  if (!shadow) return;
  face->SetAnchoredPosition(_initialFacePosition);
  face->gameObject()->SetLocalScale(Vec3::One());
  shadow->gameObject()->SetLocalScale(Vec3::One());
  // The shadow's present height is taken as its rest, which holds because PlayStateAnimation has
  // just ended any earlier jump.
  const float s = shadow->AnchoredPosition().y;
  const float f = _initialFacePosition.y;

  // A grey copy of the shadow stays behind as the base the face jumps off.
  engine::GameObject* base = engine::Instantiate(shadowImage->gameObject(), gameObject());
  base->SetName(std::u16string(kTempBaseShadowName));
  if (auto* image = base->GetComponent<engine::Image>()) image->color = {0.9f, 0.9f, 0.9f, 1};
  // First among the siblings, the copy is drawn behind the other parts.
  base->SetAsFirstSibling();

  Ref<RectTransform> faceRef(face), shadowRef(shadow);
  Ref<engine::GameObject> baseRef(base);
  engine::GameObject* faceObject = face->gameObject();
  engine::GameObject* shadowObject = shadow->gameObject();
  // Adds one step: its first tween is appended and the rest join it, so they run together. Without
  // dy the face's scale has to be the appended one, or it would run alongside the previous step.
  auto row = [&](engine::Sequence& seq, float duration, std::optional<float> dy, Vec3 scale,
                 engine::Ease moveEase, std::optional<engine::Ease> scaleEase) {
    Tween faceScale = engine::TweenScale(faceObject, scale, duration);
    Tween shadowScale = engine::TweenScale(shadowObject, scale, duration);
    if (scaleEase) {
      faceScale.SetEase(*scaleEase);
      shadowScale.SetEase(*scaleEase);
    }
    bool first = true;
    auto add = [&](const Tween& t) {
      if (first)
        seq.Append(t);
      else
        seq.Join(t);
      first = false;
    };
    if (dy) {
      add(MoveY(faceRef, f + *dy, duration).SetEase(moveEase));
      seq.Join(MoveY(shadowRef, s + *dy, duration).SetEase(moveEase));
    }
    add(faceScale);
    seq.Join(shadowScale);
  };
  engine::Sequence seq = engine::Sequence::Create();
  // Heights are offsets from rest, not from the previous row, and face and shadow share them, so
  // their gap stays constant. With the face at 10 and the shadow at 0 they dip to 5 and -5, rise
  // to 55 and 45, hang there, then land on 10 and 0, in 0.44 seconds altogether.
  row(seq, 0.04f, -5.f, {1.05f, 0.95f, 1}, engine::Ease::OutQuad, std::nullopt);
  row(seq, 0.12f, 45.f, {0.95f, 1.05f, 1}, engine::Ease::OutQuad, std::nullopt);
  row(seq, 0.06f, std::nullopt, Vec3::One(), engine::Ease::OutQuad, std::nullopt);
  row(seq, 0.1f, 0.f, {1.05f, 0.95f, 1}, engine::Ease::InQuad, std::nullopt);
  row(seq, 0.12f, std::nullopt, Vec3::One(), engine::Ease::OutQuad, engine::Ease::OutBack);
  // Targeted at the face, so a press or a new state stops it like any face motion. Stopped
  // half-way, it would leave the base behind and the shadow up in the air: however it ends, the
  // base goes and face and shadow rest.
  seq.SetTarget(faceRef).SetLink(gameObject());
  seq.OnKill([faceRef, shadowRef, baseRef, f, s] {
    if (engine::GameObject* b = baseRef.Get()) engine::Destroy(b);
    if (RectTransform* r = faceRef.Get()) {
      r->SetAnchoredPosition({r->AnchoredPosition().x, f});
      r->gameObject()->SetLocalScale(Vec3::One());
    }
    if (RectTransform* r = shadowRef.Get()) {
      r->SetAnchoredPosition({r->AnchoredPosition().x, s});
      r->gameObject()->SetLocalScale(Vec3::One());
    }
  });
}

void JuicyButton::PlayWrongAnimation() {
  RectTransform* face = _faceRect.Get();
  if (!face) return;
  face->SetAnchoredPosition(_initialFacePosition);
  gameObject()->SetLocalEulerAngles(Vec3{0, 0, 0});
  engine::ShakeSettings shake;
  // Only z is shaken, so the button tilts in its own plane. The rotation is applied to the whole
  // button, the punch before it to the face alone.
  shake.strength = {0, 0, 15};
  shake.vibrato = 10;
  shake.randomness = 45;
  shake.fadeOut = true;
  engine::Sequence seq = engine::Sequence::Create();
  seq.Append(engine::TweenPunchPosition(face->gameObject(), {-5, 0, 0}, 0.1f, 1, 0));
  seq.Append(engine::TweenShakeRotation(gameObject(), 0.15f, shake));
  Ref<RectTransform> faceRef(face);
  Ref<engine::GameObject> self(gameObject());
  const Vec2 rest = _initialFacePosition;
  seq.SetTarget(faceRef).SetLink(gameObject());
  // A shake stopped half-way (a press) would leave the button tilted.
  seq.OnKill([self, faceRef, rest] {
    if (engine::GameObject* g = self.Get()) g->SetLocalEulerAngles(Vec3{0, 0, 0});
    if (RectTransform* r = faceRef.Get()) r->SetAnchoredPosition(rest);
  });
}

void JuicyButton::AnimatePress(bool down) {
  RectTransform* face = _faceRect.Get();
  if (!face) return;
  // Halts without completing, so the press starts from where the face is; a running jump or shake
  // still resets to rest through its OnKill.
  StopFaceTweens(false);
  // Measured from rest, so quick repeated taps cannot add up: rest 20 and depth 5 always sink to
  // 15.
  const float y = down ? _initialFacePosition.y - _pressDepth : _initialFacePosition.y;
  MoveY(Ref<RectTransform>(face), y, _animDuration).SetEase(engine::Ease::OutQuad);
}

// ---- the pointer ----

void JuicyButton::OnPointerDown(engine::PointerEventData& e) {
  Button::OnPointerDown(e);
  // The base class has already had the event; this check holds back only the springy effects.
  if (!IsInteractable()) return;
  _isPressed = true;
  AnimatePress(true);
  VibrationManager::VibrateSelection();
  // muteSound silences this click only, not the sounds for Correct and Wrong.
  if (!muteSound) PlayCourseSound(clickSound == SoundType::None ? SoundType::UI_Click : clickSound);
  // A button showing Correct or Wrong keeps that look under the finger. The tint leaves
  // _currentState alone.
  if (_highlightOnPress &&
      (_currentState == JuicyState::Normal || _currentState == JuicyState::Selected))
    ApplyTheme(_selectedTheme, false);
}

void JuicyButton::OnPointerUp(engine::PointerEventData& e) {
  Button::OnPointerUp(e);
  if (!IsInteractable()) return;
  _isPressed = false;
  AnimatePress(false);
  // The state is read afresh, so one set during the press shows its own colours on release.
  if (_highlightOnPress) ApplyTheme(GetThemeForState(_currentState), false);
}

void JuicyButton::OnPointerExit(engine::PointerEventData& e) {
  Button::OnPointerExit(e);
  // Tests the press and not the canvas group: a pointer merely passing over changes nothing, while
  // a held button rises even if it was disabled meanwhile.
  if (!_isPressed) return;
  _isPressed = false;
  AnimatePress(false);
  if (_highlightOnPress) ApplyTheme(GetThemeForState(_currentState), false);
}

}  // namespace zuvo::pinyin
