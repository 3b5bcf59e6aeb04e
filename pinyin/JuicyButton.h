#pragma once
// The course's springy button: a raised face ("FaceGroup", its fill "MainFace", a caption) over
// a shadow ("Shadow"). A press sinks the face, buzzes the device (VibrationManager), clicks and,
// with highlightOnPress, tints to the selected look while held; the state itself changes only
// through SetState. Each state has a look (JuicyColors); changing to Correct plays the correct
// sound and a jump, to Wrong the wrong sound and a shake.
//
// Parts not set on the template are found by those child names when the object wakes; the
// normal look is read from the parts' authored colours, and looks left transparent get defaults.
// Missing face: no movement, colours still change; missing shadow: no jump.
//
// Tweens: every motion is targeted at the face, so a new press stops whatever moves it (left
// where it is) and a new state animation completes it first. However a jump ends, its grey base
// "TempBaseShadow" goes and face and shadow come back to rest; a stopped shake leaves the button
// upright. Colour tweens are not stopped; a later one simply overrides. Main thread only.
#include <optional>

#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Tween.h"
#include "pinyin/CourseEvent.h"
#include "pinyin/JuicyColors.h"
#include "pinyin/JuicyState.h"
#include "pinyin/SoundType.h"

namespace zuvo::pinyin {

class JuicyButton : public engine::Button {
 public:
  static constexpr std::u16string_view kTempBaseShadowName = u"TempBaseShadow";

  engine::Ref<engine::RectTransform> _faceRect;
  engine::Ref<engine::Image> _mainImage;
  engine::Ref<engine::Image> _strokeImage;
  engine::Ref<engine::Image> _shadowImage;
  engine::Ref<engine::Text> _contentText;
  bool _highlightOnPress = true;
  bool _autoCalculateDepth = true;
  float _pressDepth = 5;
  float _animDuration = 0.1f;
  float _jumpHeight = 30;  // carried by the template; the jump uses its own fixed heights
  float _feedbackDuration = 0.3f;
  JuicyColors _normalTheme;
  JuicyColors _selectedTheme;
  JuicyColors _correctTheme;
  JuicyColors _wrongTheme;
  CourseEvent<JuicyState> OnStateChanged;
  SoundType clickSound = SoundType::UI_Click;
  bool muteSound = false;

  static void Describe(engine::FieldList<JuicyButton>& f);

  bool HighlightOnPress() const { return _highlightOnPress; }
  void SetHighlightOnPress(bool on) { _highlightOnPress = on; }
  JuicyState CurrentState() const { return _currentState; }
  bool IsSelected() const { return _currentState == JuicyState::Selected; }
  void SetIsSelected(bool selected) {
    SetState(selected ? JuicyState::Selected : JuicyState::Normal, true);
  }
  bool IsPressed() const { return _isPressed; }
  float PressDepth() const { return _pressDepth; }
  engine::Vec2 InitialFacePosition() const { return _initialFacePosition; }

  void SetState(JuicyState state, bool notify);
  void SetCorrect() { SetState(JuicyState::Correct, true); }
  void SetWrong() { SetState(JuicyState::Wrong, true); }
  void ResetToNormal() { SetState(JuicyState::Normal, true); }

  // Only the canvas group on the button's own object counts (not the button's own flag nor
  // groups above): hides Selectable::IsInteractable for the springy press on purpose.
  bool IsInteractable() const;
  static bool IsThemeUninitialized(const JuicyColors& theme) { return theme.IsUnset(); }

  virtual void InitializeThemes();
  virtual void PlayStateAnimation(JuicyState state);
  virtual void PlayCorrectAnimation();
  virtual void PlayWrongAnimation();
  virtual const JuicyColors& GetThemeForState(JuicyState state) const;
  virtual void AnimatePress(bool down);
  virtual void ApplyTheme(const JuicyColors& theme, bool immediate);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 protected:
  template <class T>
  static void DescribeJuicy(engine::FieldList<T>& f);
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void FindParts();
  void ColorPart(engine::Graphic* graphic, engine::Color color, bool immediate);
  void StopFaceTweens(bool complete);

  JuicyState _currentState = JuicyState::Normal;
  bool _isPressed = false;
  engine::Vec2 _initialFacePosition;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

template <class T>
void JuicyButton::DescribeJuicy(engine::FieldList<T>& f) {
  DescribeSelectable(f);
  f.Field("onClick", static_cast<engine::UiEvent<> T::*>(&engine::Button::onClick));
  f.Field("_faceRect",
          static_cast<engine::Ref<engine::RectTransform> T::*>(&JuicyButton::_faceRect))
      .Field("_mainImage", static_cast<engine::Ref<engine::Image> T::*>(&JuicyButton::_mainImage))
      .Field("_strokeImage",
             static_cast<engine::Ref<engine::Image> T::*>(&JuicyButton::_strokeImage))
      .Field("_shadowImage",
             static_cast<engine::Ref<engine::Image> T::*>(&JuicyButton::_shadowImage))
      .Field("_contentText",
             static_cast<engine::Ref<engine::Text> T::*>(&JuicyButton::_contentText))
      .Field("_highlightOnPress", static_cast<bool T::*>(&JuicyButton::_highlightOnPress))
      .Field("_autoCalculateDepth", static_cast<bool T::*>(&JuicyButton::_autoCalculateDepth))
      .Field("_pressDepth", static_cast<float T::*>(&JuicyButton::_pressDepth))
      .Field("_animDuration", static_cast<float T::*>(&JuicyButton::_animDuration))
      .Field("_jumpHeight", static_cast<float T::*>(&JuicyButton::_jumpHeight))
      .Field("_feedbackDuration", static_cast<float T::*>(&JuicyButton::_feedbackDuration))
      .Field("_normalTheme", static_cast<JuicyColors T::*>(&JuicyButton::_normalTheme))
      .Field("_selectedTheme", static_cast<JuicyColors T::*>(&JuicyButton::_selectedTheme))
      .Field("_correctTheme", static_cast<JuicyColors T::*>(&JuicyButton::_correctTheme))
      .Field("_wrongTheme", static_cast<JuicyColors T::*>(&JuicyButton::_wrongTheme))
      .Field("clickSound", static_cast<SoundType T::*>(&JuicyButton::clickSound))
      .Field("muteSound", static_cast<bool T::*>(&JuicyButton::muteSound));
}

}  // namespace zuvo::pinyin
