/*
 * Handles taps on a bubble and decides what happens when its trigger meets another one. A tap runs
 * the stored action, which for options leads into the game's shot code. On contact the other
 * object's name is tested first and its tag second, and the matching rule sets met, by which the
 * game's flight code knows to stop moving the bubble. The verdict on the answer is not made here.
 */
#include "study/13BubbleShooter/OnBubbleMono.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace zuvo {

namespace {

engine::ShakeSettings BubbleShake(float strength) {
  engine::ShakeSettings s;
  s.strength = {strength, strength, strength};
  s.vibrato = 10;
  s.randomness = 90;
  s.fadeOut = true;
  return s;
}

}  // namespace

void OnBubbleMono::Describe(engine::FieldList<OnBubbleMono>& f) {
  f.Field("showingText", &OnBubbleMono::showingText);
}

void OnBubbleMono::Register() {
  engine::ComponentType::Register<OnBubbleMono>("OnBubbleMono");
}

// Reset calls this too, so the scale is recorded before the first reset whichever comes first. The
// guard stops a later call from recording a shrunk scale as the original.
void OnBubbleMono::Awake() {
  if (awake_) return;
  awake_ = true;
  _originalScale = gameObject()->LocalScale();
  if (!showingText) showingText.Reset(gameObject()->GetComponentInChildren<engine::TextMesh>(true));
}

void OnBubbleMono::Reset(std::function<void(OnBubbleMono*)> action) {
  Awake();
  ResetOriginalScale();
  SetText(u"");
  gameObject()->SetActive(true);
  // Only the first action is kept; later calls reset the look but not the handler.
  if (!onClickAction) onClickAction = std::move(action);
}

void OnBubbleMono::SetText(std::u16string text) {
  if (engine::TextMesh* t = showingText.Get()) t->SetText(std::move(text));
}

std::u16string OnBubbleMono::GetText() const {
  engine::TextMesh* t = showingText.Get();
  return t ? t->text : u"";
}

void OnBubbleMono::ResetOriginalScale() { gameObject()->SetLocalScale(_originalScale); }

void OnBubbleMono::ExplordeSelf() {
  HZuvo::Me().PlayAudioBySO(13, 16, gameObject(), 0.3f);
  engine::TweenScale(gameObject(), 0.0f, 0.7f).SetEase(engine::Ease::InElastic);
}

void OnBubbleMono::OnWrongMeetingQuestionBubble(engine::GameObject* hit) {
  HZuvo::Me().PlayAudioBySO(13, 10, gameObject(), 0.6f);
  if (hit) engine::TweenShakeScale(hit, 0.2f, BubbleShake(300));
}

void OnBubbleMono::OnTouchDown() {
  engine::Log::Info(u"[泡泡龙点击] " + gameObject()->Name() + u", action=" +
                    (onClickAction ? u"有" : u"空"));
  if (onClickAction) {
    // The action may rename or reset this bubble: it runs on a copy.
    auto action = onClickAction;
    action(this);
  }
}

void OnBubbleMono::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* hit = other.gameObject();
  engine::Log::Info(u"[泡泡龙碰撞] " + gameObject()->Name() + u" 被 " + hit->Name() + u"(tag:" +
                    hit->Tag() + u") 碰到");
  engine::GameObject* self = gameObject();
  // Equal names win over any tag, so a right shot bursts even on a bubble tagged Jerry.
  if (hit->Name() == self->Name()) {
    met = true;
    engine::Ref<engine::GameObject> hitRef(hit);
    // The bubble that was hit is hidden only after its shake, through a Ref in case it is
    // destroyed meanwhile.
    engine::TweenShakeScale(hit, 0.1f, BubbleShake(100)).OnComplete([hitRef] {
      if (engine::GameObject* h = hitRef.Get()) h->SetActive(false);
    });
    ExplordeSelf();
    return;
  }
  if (hit->CompareTag(u"Jerry")) {
    met = true;
    OnWrongMeetingQuestionBubble(hit);
    // Stops the tweens on this object before the new ones start; the other way round it would stop
    // those as well. The flight is a tween of the game, so met is what holds that back.
    engine::TweenManager::Current().Kill(engine::TweenId(self));
    engine::TweenLocalMoveY(self, kRestHeight, 0.2f);
    engine::TweenShakeScale(self, 0.15f, BubbleShake(400));
    hit->SetTag(u"Brick");
    // With its collider off, the resting shot takes no part in later contacts.
    if (auto* c = self->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    return;
  }
  if (hit->CompareTag(u"Brick")) {
    met = true;
    OnWrongMeetingQuestionBubble(hit);
    engine::TweenLocalMoveY(self, kRestHeight, 0.2f);
    engine::TweenShakeScale(self, 0.15f, BubbleShake(400));
    // The move is relative and starts 0.1 s into the 0.2 s rise, so the shot ends 185 to the side
    // of where it was.
    engine::TweenLocalMoveX(self, kBounce, 0.1f).SetRelative(true).SetDelay(0.1f);
  }
}

}  // namespace zuvo
