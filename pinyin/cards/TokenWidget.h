#pragma once
// A tile of the listen-and-assemble game: a springy button showing a letter (and an optional
// picture) that reports a tap to its view, can be locked for good (the initial in front of the
// answer), and paints the four looks of the springy button straight onto its named parts: the
// image on "FaceGroup/MainFace" (face), on "FaceGroup" (outline) and on "Shadow". Without
// "FaceGroup/MainFace" the first image among its children is the face and all others outline.
// The caption keeps its authored colour.
//
// Unlike the plain springy button a token does not sink on press or restore its face when
// enabled: it only clicks (its clickSound, while interactable) and reports the tap on release.
// Its jump and wrong-answer shake are tweens on its own rectangle and object; they die with it.
// Main thread only.
#include "pinyin/JuicyButton.h"

namespace engine {
class Sprite;
}

namespace zuvo::pinyin {

class ListenAssembleView;

class TokenWidget : public JuicyButton {
 public:
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> iconImage;
  float animJumpHeight = 30;
  float animDuration = 0.3f;
  engine::Ref<ListenAssembleView> owner;

  static void Describe(engine::FieldList<TokenWidget>& f);

  engine::RectTransform* RectTransform() const { return rect_.Get(); }
  bool IsLocked() const { return isLocked; }

  void Initialize(ListenAssembleView* view);
  void SetLocked(bool locked);
  void SetDisplay(const std::u16string& text, std::shared_ptr<engine::Sprite> sprite);
  std::u16string DisplayedText() const;
  void MarkAsFirstCorrect();
  void ApplySelectedThemeSilently_zandor_20260618();
  void ForceApplyCurrentTheme();
  void ApplyTokenTheme_zandor_20260618(const JuicyColors& theme,
                                       bool includeTextColor_zandor_20260618);
  // Locked tokens keep their look.
  void SetHighlight(bool on);
  // Squash, rise by animJumpHeight and fall back, after `delay` seconds.
  void PlayPlainSuccessJump_zandor_20260618(float delay);
  void PlayJumpAnimation() { PlayPlainSuccessJump_zandor_20260618(0); }
  void PlayIncorrectFeedbackAnimation(std::shared_ptr<engine::Sprite> unused, float delay);
  void PlayCorrectFeedbackAnimation(std::shared_ptr<engine::Sprite> unused, float delay);
  // Stops every tween on the token's rectangle and object.
  void KillTweens();

  void ApplyTheme(const JuicyColors& theme, bool immediate) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override {}
  void OnPointerExit(engine::PointerEventData& e) override {}
  void OnPointerClick(engine::PointerEventData& e) override;
  // What a release over the token does (tests and scripts tap through here).
  void Tap();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override {}

 private:
  engine::Text* LabelOrFirst() const;
  void PlayJumpSequence(float delay);

  bool isLocked = false;
  engine::Ref<engine::RectTransform> rect_;
};

}  // namespace zuvo::pinyin
