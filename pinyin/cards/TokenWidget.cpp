/*
 * Drives one tile's look, lock and movement on top of the springy button's state. Looks are
 * applied in two steps: the state is set first, then ForceApplyCurrentTheme paints the colours
 * that belong to it. Taps pass through Tap, which tests the lock, runs the click listeners and
 * then tells the owning view. Movement is built as sequences targeted at the cached rectangle and
 * linked to the object, so Awake has to run before a jump can play.
 */
#include "pinyin/cards/TokenWidget.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/Audio.h"
#include "pinyin/cards/ListenAssembleView.h"

namespace zuvo::pinyin {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

// Getter and setter both test the rectangle, so a tween that outlives it reads zero and writes
// nothing. The target is what lets KillTweens find this move.
engine::Tween MoveAnchorY(const Ref<engine::RectTransform>& r, float y, float duration) {
  return engine::TweenAnchorPosY([r] { return r ? r->AnchoredPosition() : Vec2(); },
                                 [r](Vec2 v) {
                                   if (r) r->SetAnchoredPosition(v);
                                 },
                                 y, duration)
      .SetTarget(r);
}

}  // namespace

void TokenWidget::Describe(engine::FieldList<TokenWidget>& f) {
  DescribeJuicy(f);
  f.Field("label", &TokenWidget::label)
      .Field("iconImage", &TokenWidget::iconImage)
      .Field("animJumpHeight", &TokenWidget::animJumpHeight)
      .Field("animDuration", &TokenWidget::animDuration);
}

void TokenWidget::Awake() {
  JuicyButton::Awake();
  // Set after the base Awake so that this value stands whatever that call chose.
  transition = Transition::None;
  rect_ = GetComponent<engine::RectTransform>();
}

void TokenWidget::OnEnable() {
  // The springy button would put its face back and repaint here; a token keeps what it shows.
  engine::Button::OnEnable();
}

void TokenWidget::Initialize(ListenAssembleView* view) {
  owner = view;
  // Initialising also unlocks, so a tile meant to stay locked must be locked after this call.
  isLocked = false;
  SetInteractable(true);
}

void TokenWidget::SetLocked(bool locked) {
  isLocked = locked;
  SetInteractable(!locked);
}

engine::Text* TokenWidget::LabelOrFirst() const {
  if (engine::Text* t = label.Get()) return t;
  return gameObject()->GetComponentInChildren<engine::Text>(true);
}

void TokenWidget::SetDisplay(const std::u16string& text, std::shared_ptr<engine::Sprite> sprite) {
  if (engine::Text* t = LabelOrFirst()) t->SetText(text);
  if (engine::Image* icon = iconImage.Get()) {
    // The null test has to come before the move on the next line: a moved-from shared_ptr is
    // empty, and the icon would always be switched off.
    icon->SetEnabled(sprite != nullptr);
    icon->sprite = std::move(sprite);
  }
}

std::u16string TokenWidget::DisplayedText() const {
  engine::Text* t = LabelOrFirst();
  return t ? t->text : std::u16string();
}

void TokenWidget::MarkAsFirstCorrect() {
  SetState(JuicyState::Selected, false);
  ForceApplyCurrentTheme();
  // The lock comes with the Selected look already painted; from here SetHighlight returns early
  // and cannot replace it.
  isLocked = true;
  SetInteractable(false);
}

void TokenWidget::ApplySelectedThemeSilently_zandor_20260618() {
  SetState(JuicyState::Selected, false);
  ForceApplyCurrentTheme();
}

void TokenWidget::ForceApplyCurrentTheme() {
  // The colours come from the current state, so callers must change the state before calling this.
  ApplyTokenTheme_zandor_20260618(GetThemeForState(CurrentState()), false);
}

// The second argument is ignored: the colours are assigned at once either way.
void TokenWidget::ApplyTheme(const JuicyColors& theme, bool) {
  ApplyTokenTheme_zandor_20260618(theme, false);
}

void TokenWidget::ApplyTokenTheme_zandor_20260618(const JuicyColors& theme, bool includeText) {
  engine::GameObject* self = gameObject();
  auto imageAt = [self](std::u16string_view path) -> engine::Image* {
    engine::GameObject* g = self->Find(path);
    return g ? g->GetComponent<engine::Image>() : nullptr;
  };
  engine::Image* face = imageAt(u"FaceGroup/MainFace");
  if (!face) {
    // Images found as tile, icon, border give the tile the face colour and the border the outline
    // colour. The icon is passed over without using up the first place, so a picture is never
    // tinted, and ShadowColor goes unused in this branch.
    bool first = true;
    for (engine::Image* image : self->GetComponentsInChildren<engine::Image>(true)) {
      if (image == iconImage.Get()) continue;
      image->color = first ? theme.FaceColor : theme.StrokeColor;
      first = false;
    }
  } else {
    face->color = theme.FaceColor;
    if (engine::Image* stroke = imageAt(u"FaceGroup")) stroke->color = theme.StrokeColor;
    if (engine::Image* shadow = imageAt(u"Shadow")) shadow->color = theme.ShadowColor;
  }
  if (includeText)
    if (engine::Text* t = self->GetComponentInChildren<engine::Text>(true))
      t->color = theme.TextColor;
}

void TokenWidget::SetHighlight(bool on) {
  if (isLocked) return;
  if (!on) {
    SetState(JuicyState::Normal, false);
    return;
  }
  SetState(JuicyState::Selected, false);
  ForceApplyCurrentTheme();
}

void TokenWidget::KillTweens() {
  auto& tweens = engine::TweenManager::Current();
  // Moves and whole sequences are targeted at the rectangle, while the scale tweens are made on
  // the object, so both keys are needed. Nothing here puts position or scale back.
  tweens.Kill(rect_);
  tweens.Kill(gameObject());
}

void TokenWidget::PlayJumpSequence(float delay) {
  engine::RectTransform* r = rect_.Get();
  if (!r) return;
  Ref<engine::RectTransform> ref(r);
  // The resting height is read when the call is made, not when the delay ends, so the tile must
  // already be in its place. With the default height 30 and duration 0.3, a tile at 0 squashes for
  // 0.1 s, rises to 30 in 0.15 s while its scale recovers in 0.12 s, and falls back in 0.12 s:
  // 0.37 s in all, plus the delay.
  const float y0 = r->AnchoredPosition().y;
  engine::GameObject* g = gameObject();
  engine::Sequence seq = engine::Sequence::Create();
  seq.Append(engine::TweenScale(g, Vec3{1.05f, 0.95f, 1}, 0.1f));
  seq.Append(
      MoveAnchorY(ref, y0 + animJumpHeight, animDuration * 0.5f).SetEase(engine::Ease::OutCubic));
  seq.Join(engine::TweenScale(g, Vec3::One(), animDuration * 0.4f));
  // OutBack overshoots, so the tile dips a little below its resting height before it settles
  // there.
  seq.Append(MoveAnchorY(ref, y0, animDuration * 0.4f).SetEase(engine::Ease::OutBack, 1.5f));
  seq.SetDelay(delay).SetTarget(ref).SetLink(g);
}

void TokenWidget::PlayPlainSuccessJump_zandor_20260618(float delay) {
  // Ends a running jump or shake first, so that two sequences do not write the same position and
  // scale.
  KillTweens();
  PlayJumpSequence(delay);
}

void TokenWidget::PlayIncorrectFeedbackAnimation(std::shared_ptr<engine::Sprite>, float delay) {
  // The wrong look appears at once; the delay holds back only the movement, a 0.1 s sideways punch
  // followed by a 0.15 s shake about z.
  SetWrong();
  ForceApplyCurrentTheme();
  engine::ShakeSettings shake;
  shake.strength = {0, 0, 15};
  shake.vibrato = 10;
  shake.randomness = 45;
  shake.fadeOut = true;
  engine::GameObject* g = gameObject();
  engine::Sequence seq = engine::Sequence::Create();
  seq.Append(engine::TweenPunchPosition(g, {-5, 0, 0}, 0.1f, 1, 0));
  seq.Append(engine::TweenShakeRotation(g, 0.15f, shake));
  seq.SetDelay(delay).SetTarget(rect_).SetLink(g);
}

void TokenWidget::PlayCorrectFeedbackAnimation(std::shared_ptr<engine::Sprite>, float delay) {
  SetCorrect();
  ForceApplyCurrentTheme();
  PlayJumpSequence(delay);
}

void TokenWidget::OnPointerDown(engine::PointerEventData&) {
  // The sound belongs to the press and the tap to the release, so sliding off the tile can click
  // without answering.
  if (!interactable || isLocked || clickSound == SoundType::None) return;
  if (Audio* audio = Audio::Instance()) audio->PlaySound(clickSound, 1);
}

void TokenWidget::OnPointerClick(engine::PointerEventData&) {
  Tap();
}

void TokenWidget::Tap() {
  // The lock is tested besides interactable, so a locked tile stays silent even if something else
  // makes it interactable again.
  if (isLocked || !interactable) return;
  onClick.Invoke();
  // The view hears of the tap after the click listeners have run. Before Initialize there may be
  // no owner, and then only the listeners are called.
  if (ListenAssembleView* view = owner.Get()) view->OnTokenClicked(this);
}

}  // namespace zuvo::pinyin
