/*
 * Plays the show for a new rank: badge copies leave the score bar, a scroll reveals the title, and
 * the ranks move one place to the left. SetupAndActivate stores the badges and texts and has to
 * run before the object is activated, because OnEnable resets the stage and starts the show at
 * once. When the opening move ends, StartShow's callback launches the Waiting coroutine, which
 * waits for a tap and then runs the timed steps. The three copies are made once and reused, so
 * ResetShow undoes what the last run did to them. At the end Waiting calls the end handlers and
 * hides the object.
 */
#include "study/PromotionAnimation.h"

#include <utility>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/LevelScoreBar.h"

namespace zuvo {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

// Clip 0 of this group is the wind loop and clip 1 the stamp.
constexpr int kShowSoundGroup = 13;

engine::SpriteRenderer* SpriteOf(GameObject* g) {
  return g ? g->GetComponent<engine::SpriteRenderer>() : nullptr;
}
engine::TextMesh* TextOf(GameObject* g) {
  return g ? g->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
}
// A bar badge: its image and the text under it.
engine::Image* BadgeImage(GameObject* g) { return g ? g->GetComponent<engine::Image>() : nullptr; }
engine::Text* BadgeText(GameObject* g) {
  return g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// The object's name is set as well as its text because Waiting later reads the title from the
// copy's name.
void SetLabel(GameObject* copy, const std::u16string& text) {
  if (!copy) return;
  copy->SetName(text);
  if (engine::TextMesh* t = TextOf(copy)) t->SetText(text);
}

Vec3 Mid(Vec3 a, Vec3 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

// The show's tweens are killed with it.
engine::Tween Own(engine::Tween t, GameObject* show) {
  // OnDisable kills tweens by this target, so one made without it would escape that call. The link
  // ties the tween to the object's life.
  t.SetTarget(show).SetLink(show);
  return t;
}

// The copy takes the bar badge's text colour and image sprite.
void TakeBadge(GameObject* copy, GameObject* badge) {
  if (!copy || !badge) return;
  if (auto* t = TextOf(copy))
    if (engine::Text* b = BadgeText(badge)) t->color = b->color;
  if (auto* sr = SpriteOf(copy))
    if (engine::Image* image = BadgeImage(badge)) sr->sprite = image->sprite;
}

bool PrimaryPointerDown() { return engine::Input::GetMouseButtonDown(0); }

// A missing holder gives an empty list, so the loops over the stars simply do nothing.
std::vector<engine::Animator*> Stars(GameObject* holder) {
  if (!holder) return {};
  return holder->GetComponentsInChildren<engine::Animator>(true);
}

}  // namespace

void PromotionAnimation::Describe(engine::FieldList<PromotionAnimation>& f) {
  using P = PromotionAnimation;
  f.Field("shadowBigLeft", &P::shadowBigLeft)
      .Field("shadowBigRight", &P::shadowBigRight)
      .Field("shadowBigMiddle", &P::shadowBigMiddle)
      .Field("shadowSmallLeft", &P::shadowSmallLeft)
      .Field("shadowSmallRight", &P::shadowSmallRight)
      .Field("starsFly", &P::starsFly)
      .Field("spriralPars", &P::spriralPars)
      .Field("cloudPars", &P::cloudPars)
      .Field("leftWindPars", &P::leftWindPars)
      .Field("rightWindPars", &P::rightWindPars)
      .Field("scrollObject", &P::scrollObject)
      .Field("badgePrefab", &P::badgePrefab)
      .Field("mask", &P::mask)
      .Field("magnetPointA", &P::magnetPointA)
      .Field("magnetPointB", &P::magnetPointB)
      .Field("clips", &P::clips);
}

void PromotionAnimation::Register() {
  engine::ComponentType::Register<PromotionAnimation>("PromotionAnimation");
}

// Only stores its arguments; activating the object is what starts the show. The text position is
// in world space, since Waiting converts it to local space before using it.
void PromotionAnimation::SetupAndActivate(GameObject* left, GameObject* right,
                                          std::u16string nextRank, Vec3 textPosition) {
  _transLeft = Ref<GameObject>(left);
  _transRight = Ref<GameObject>(right);
  _nextRank = std::move(nextRank);
  _textBoxPosition = textPosition;
}

void PromotionAnimation::Awake() {
  _audioSource = Ref<engine::AudioSource>(HZuvo::Me().GetPlayerSound());
  if (HZuvo::Me().IsWidePhone()) gameObject()->SetLocalScale({0.8f, 0.8f, 1});
  gameObject()->SetActive(false);
}

void PromotionAnimation::OnEnable() {
  ResetShow();
  StartShow();
}

// A valid handle means the show was cut short after the opening move: the coroutine stops, the
// handlers are dropped uncalled and the tweens are killed. A normal end clears the handle before
// hiding the object, so it returns here at once.
void PromotionAnimation::OnDisable() {
  if (!_waiting.Valid()) return;
  StopCoroutine(_waiting);
  _waiting = {};
  onAnimationEnd.clear();
  engine::TweenManager::Current().Kill(engine::TweenId(gameObject()));
}

// The copy becomes a child of the show and starts over the given bar badge, or at the show's own
// position when there is none. Without a template it returns null, which callers have to check.
GameObject* PromotionAnimation::MakeCopy(GameObject* at) {
  GameObject* model = badgePrefab.Get();
  if (!model) {
    engine::Log::Warning(u"[PromotionAnimation] no badge template");
    return nullptr;
  }
  const Vec3 p = at ? LevelScoreBar::WorldPointOnScreen(at) : gameObject()->Position();
  GameObject* copy = engine::Instantiate(model, p, gameObject());
  copy->SetActive(true);
  return copy;
}

engine::Tween PromotionAnimation::Owned(engine::Tween t) { return Own(std::move(t), gameObject()); }

void PromotionAnimation::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  engine::AudioSource* source = _audioSource.Get();
  if (clip && source) source->PlayOneShot(clip, volume);
}

// Runs on every activation. On the first one the copies and the rank text do not exist yet, so
// their parts are skipped.
void PromotionAnimation::ResetShow() {
  _tapped = false;
  GameObject* self = gameObject();
  // The copies are children of this object, so it has to move to the camera before they are placed
  // below; moving it afterwards would shift them too.
  if (engine::Camera* cam = engine::Camera::Main()) {
    const Vec3 c = cam->gameObject()->Position();
    self->SetPosition({c.x, c.y, 0});
  }
  GameObject* scroll = scrollObject.Get();
  GameObject* middle = scroll && scroll->ChildCount() > 2 ? scroll->Child(2) : nullptr;
  if (engine::TextMesh* rank = _rankText.Get()) {
    // The last show ended with the text directly under the show object. It has to return to the
    // scroll's middle, because StartShow looks for it there.
    if (middle) rank->gameObject()->SetParent(middle, false);
    rank->gameObject()->SetLocalPosition({0, 0, 0});
    rank->gameObject()->SetLocalScale({0.0065f, 0.013f, 1});
    rank->color = HZuvoExtension::Zuvo_ToColor(u"BE6E01");
    rank->SetText(u"");
  }
  engine::SpriteRenderer* modelSprite = SpriteOf(badgePrefab.Get());
  engine::TextMesh* modelText = TextOf(badgePrefab.Get());
  if (_leftCopy && _rightCopy && _nextRankCopy && shadowSmallLeft && shadowSmallRight) {
    const Vec3 s = shadowSmallLeft->LocalScale();
    _leftCopy->SetPosition(shadowSmallLeft->Position());
    _rightCopy->SetPosition(shadowSmallRight->Position());
    _leftCopy->SetLocalScale(s);
    _rightCopy->SetLocalScale(s);
    // Waiting faded the old rank's copy to alpha 0 and gave the following rank's copy the bar's
    // sprite and text colour. The template's values undo both.
    if (auto* sr = SpriteOf(_leftCopy.Get()); sr && modelSprite) sr->color = modelSprite->color;
    if (auto* t = TextOf(_leftCopy.Get())) t->SetAlpha(1);
    if (auto* sr = SpriteOf(_nextRankCopy.Get()); sr && modelSprite) {
      sr->sprite = modelSprite->sprite;
      sr->color = modelSprite->color;
    }
    if (auto* t = TextOf(_nextRankCopy.Get()); t && modelText) t->color = modelText->color;
  }
  // The big markers faded out at the end of the last show.
  for (GameObject* g : {shadowBigLeft.Get(), shadowBigRight.Get(), shadowBigMiddle.Get()})
    if (auto* sr = SpriteOf(g)) sr->color.a = 1;
  if (GameObject* spiral = spriralPars.Get()) spiral->SetActive(false);
  for (engine::Animator* a : Stars(starsFly.Get())) a->Play("StarTestAnim2", 0, 1.f);
  // After a full show Waiting has already hidden the scroll, so this closes one left open by an
  // interrupted show: ends at 5 and -5, middle scaled to 10.
  if (scroll && scroll->ActiveSelf()) {
    scroll->SetActive(false);
    if (scroll->ChildCount() > 2) {
      GameObject* l = scroll->Child(0);
      GameObject* r = scroll->Child(1);
      l->SetLocalPosition({5, l->LocalPosition().y, l->LocalPosition().z});
      r->SetLocalPosition({-5, r->LocalPosition().y, r->LocalPosition().z});
      middle->SetLocalScale({10, middle->LocalScale().y, middle->LocalScale().z});
    }
  }
  // A show interrupted during the wind leaves the source set to loop.
  if (engine::AudioSource* source = _audioSource.Get()) source->SetLoop(false);
}

void PromotionAnimation::StartShow() {
  GameObject* left = _transLeft.Get();
  GameObject* right = _transRight.Get();
  if (!left || !right || !shadowSmallLeft || !shadowSmallRight || !shadowBigMiddle ||
      !shadowBigRight || !badgePrefab) {
    engine::Log::Warning(u"[PromotionAnimation] the show misses its badges or markers");
    return;
  }
  // The small markers are moved onto the bar's badges now and serve again in step 12 as the places
  // where the copies land.
  shadowSmallLeft->SetPosition(LevelScoreBar::WorldPointOnScreen(left));
  shadowSmallRight->SetPosition(LevelScoreBar::WorldPointOnScreen(right));
  const Vec3 s = shadowSmallLeft->LocalScale();
  GameObject* self = gameObject();

  // The right badge is the rank just reached: its copy flies to the middle and its name becomes
  // the title.
  if (!_rightCopy) _rightCopy = Ref<GameObject>(MakeCopy(right));
  if (GameObject* copy = _rightCopy.Get()) {
    SetLabel(copy, right->Name());
    if (auto* sr = SpriteOf(copy))
      if (engine::Image* image = BadgeImage(right)) sr->sprite = image->sprite;
    if (auto* t = TextOf(copy))
      if (engine::Text* badge = BadgeText(right)) t->color = badge->color;
    engine::TweenScale(copy, shadowBigMiddle->LocalScale(), 1)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(self)
        .SetLink(self);
    Ref<PromotionAnimation> me(this);
    engine::TweenLocalMove(copy, shadowBigMiddle->LocalPosition(), 1)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(self)
        .SetLink(self)
        .OnComplete([me] {
          // The object may be hidden during the opening second, before there is a coroutine for
          // OnDisable to stop. The coroutine must not start then.
          if (!me || !me->gameObject()->ActiveInHierarchy()) return;
          if (GameObject* m = me->mask.Get()) m->SetActive(true);
          me->_waiting = me->StartCoroutine(me->Waiting(), "PromotionAnimation");
        });
  }
  if (!_leftCopy) _leftCopy = Ref<GameObject>(MakeCopy(left));
  SetLabel(_leftCopy.Get(), left->Name());
  if (_rightCopy) _rightCopy->SetLocalScale(s);
  if (_leftCopy) _leftCopy->SetLocalScale(s);

  if (!_nextRankCopy) _nextRankCopy = Ref<GameObject>(MakeCopy(right));
  if (GameObject* next = _nextRankCopy.Get()) {
    const Vec3 p = shadowBigRight->Position();
    // The following rank waits 10 units to the right of its big marker: a marker at x 6 puts it at
    // 16.
    next->SetPosition({p.x + 10, p.y, p.z});
    SetLabel(next, _nextRank);
  }
  if (engine::ParticleSystem* wind = leftWindPars.Get())
    wind->gameObject()->SetPosition(Mid(shadowSmallLeft->Position(), shadowBigMiddle->Position()));
  if (engine::ParticleSystem* wind = rightWindPars.Get(); wind && _nextRankCopy)
    wind->gameObject()->SetPosition(Mid(_nextRankCopy->Position(), shadowBigMiddle->Position()));
  // Found only here, after the reset, which is why ResetShow has no rank text to restore on the
  // first show.
  GameObject* scroll = scrollObject.Get();
  if (scroll && scroll->ChildCount() > 2)
    _rankText = Ref<engine::TextMesh>(scroll->Child(2)->GetComponentInChildren<engine::TextMesh>(true));
}

// Members are read again through their Refs after the waits, since an object may be gone by then.
// Where the object of an awaited tween is missing, a plain wait of the same length takes its
// place, so later steps keep their timing.
engine::Task PromotionAnimation::Waiting() {
  GameObject* self = gameObject();
  Ref<GameObject> selfRef(self);
  GameObject* scroll = scrollObject.Get();
  const bool hasScroll = scroll && scroll->ChildCount() > 2;
  Ref<GameObject> leftEnd(hasScroll ? scroll->Child(0) : nullptr);
  Ref<GameObject> rightEnd(hasScroll ? scroll->Child(1) : nullptr);
  Ref<GameObject> middle(hasScroll ? scroll->Child(2) : nullptr);

  // 1. A tap anywhere.
  co_await engine::Until(PrimaryPointerDown);
  _tapped = true;
  engine::Log::Info(u"[PromotionAnimation] tapped");
  if (GameObject* m = mask.Get()) m->SetActive(false);
  for (engine::Animator* a : Stars(starsFly.Get())) a->SetTrigger("OnLongStar");
  co_await engine::Seconds(1);
  // 2. The spiral and the cloud.
  if (GameObject* spiral = spriralPars.Get()) spiral->SetActive(true);
  if (engine::ParticleSystem* cloud = cloudPars.Get()) {
    cloud->Play();
    co_await Owned(engine::TweenScale(cloud->gameObject(), Vec3{1.4f, 0.6f, 1}, 1)).WaitForCompletion();
  } else {
    co_await engine::Seconds(1);
  }
  // 3. The opening.
  if (!clips.empty()) PlayClip(clips[0]);
  co_await engine::Seconds(1.5);
  // 4. The scroll unrolls.
  if (scrollObject) scrollObject->SetActive(true);
  if (leftEnd && rightEnd && middle) {
    Owned(engine::TweenLocalMoveX(leftEnd.Get(), -75, 1.5f)).SetEase(engine::Ease::InOutQuad);
    Owned(engine::TweenLocalMoveX(rightEnd.Get(), 75, 1.5f)).SetEase(engine::Ease::InOutQuad);
    co_await Owned(engine::TweenScaleX(middle.Get(), 156, 1.5f))
        .SetEase(engine::Ease::InOutQuad)
        .WaitForCompletion();
  } else {
    co_await engine::Seconds(1.5);
  }
  // 5.
  co_await engine::Seconds(0.5);
  // 6. The title, voiced.
  const std::u16string title = _rightCopy ? _rightCopy->Name() : std::u16string();
  // The clip named like the title is its voice, and the first match wins. With no match the title
  // still appears, unvoiced.
  for (const auto& clip : clips)
    if (clip && clip->Name() == title) {
      PlayClip(clip);
      break;
    }
  if (engine::TextMesh* rank = _rankText.Get()) rank->SetText(title);
  co_await engine::Seconds(1.5);
  // 7. Wind: the old and the following rank shake.
  if (engine::ParticleSystem* w = leftWindPars.Get()) w->Play();
  if (engine::ParticleSystem* w = rightWindPars.Get()) w->Play();
  engine::AudioSource* source = _audioSource.Get();
  // The wind is set as the source's own clip, not played as a one-shot, so that it can loop until
  // step 9 stops it.
  if (source) {
    source->SetClip(HZuvo::Me().GetAudioBySO(kShowSoundGroup, 0));
    source->SetLoop(true);
    source->Play();
  }
  engine::ShakeSettings strong;
  strong.strength = {0.4f, 0.4f, 0.4f};
  strong.vibrato = 40;
  strong.randomness = 0;
  strong.fadeOut = false;
  // Not awaited, so both badges shake during the same second; only the old rank's shake holds up
  // the sequence.
  if (_nextRankCopy) Owned(engine::TweenShakePosition(_nextRankCopy.Get(), 1, strong));
  if (_leftCopy)
    co_await Owned(engine::TweenShakePosition(_leftCopy.Get(), 1, strong)).WaitForCompletion();
  else
    co_await engine::Seconds(1);
  // 8. Pulled to the magnets.
  if (_nextRankCopy && magnetPointB)
    Owned(engine::TweenMove(_nextRankCopy.Get(), magnetPointB->Position(), 0.6f));
  if (_leftCopy && magnetPointA)
    co_await Owned(engine::TweenMove(_leftCopy.Get(), magnetPointA->Position(), 0.6f))
        .SetEase(engine::Ease::InOutQuad)
        .WaitForCompletion();
  else
    co_await engine::Seconds(0.6);
  // 9. The stamp.
  PlayClip(HZuvo::Me().GetAudioBySO(kShowSoundGroup, 1), 1);
  source = _audioSource.Get();
  if (source) {
    source->Stop();
    source->SetLoop(false);
  }
  if (engine::ParticleSystem* w = leftWindPars.Get()) w->Stop();
  if (engine::ParticleSystem* w = rightWindPars.Get()) w->Stop();
  engine::ShakeSettings light;
  light.strength = {0.2f, 0.2f, 0.2f};
  light.vibrato = 30;
  light.randomness = 0;
  if (_nextRankCopy) Owned(engine::TweenShakePosition(_nextRankCopy.Get(), 0.7f, light));
  if (_leftCopy) Owned(engine::TweenShakePosition(_leftCopy.Get(), 0.7f, light));
  // Shorter than the 0.7 s shakes, so the moves of step 10 begin during their last 0.25 s.
  co_await engine::Seconds(0.45);
  // 10. The badges to the big places.
  engine::Tween last;
  if (_leftCopy && shadowBigLeft) {
    Owned(engine::TweenLocalMove(_leftCopy.Get(), shadowBigLeft->LocalPosition(), 0.4f))
        .SetEase(engine::Ease::InOutQuad);
    Owned(engine::TweenScale(_leftCopy.Get(), shadowBigLeft->LocalScale(), 0.4f))
        .SetEase(engine::Ease::InOutQuad);
  }
  if (_nextRankCopy && shadowBigLeft && shadowBigRight) {
    // Takes the left marker's scale, so both side badges end at the same size.
    Owned(engine::TweenScale(_nextRankCopy.Get(), shadowBigLeft->LocalScale(), 0.4f))
        .SetEase(engine::Ease::InOutQuad);
    last = Owned(engine::TweenLocalMove(_nextRankCopy.Get(), shadowBigRight->LocalPosition(), 0.4f))
               .SetEase(engine::Ease::InOutQuad);
  }
  // Stays inactive when the following badge or a marker is missing, and the fixed wait is used.
  if (last.IsActive())
    co_await last.WaitForCompletion();
  else
    co_await engine::Seconds(0.4);
  // 11.
  co_await engine::Seconds(1);
  // 12. Everything settles; the title flies to the character's rank label.
  if (GameObject* spiral = spriralPars.Get()) spiral->SetActive(false);
  for (GameObject* g : {shadowBigLeft.Get(), shadowBigRight.Get(), shadowBigMiddle.Get()})
    if (engine::SpriteRenderer* sr = SpriteOf(g))
      Owned(engine::TweenFade(Ref<engine::SpriteRenderer>(sr),
                            [](engine::SpriteRenderer& r) { return r.color; },
                            [](engine::SpriteRenderer& r, engine::Color c) { r.color = c; }, 0, 1));
  if (leftEnd && rightEnd) {
    // Relative moves: the left end goes from -75 by 75 to 0, and the right end from 75 by -75 to
    // 0.
    Owned(engine::TweenLocalMoveX(leftEnd.Get(), 75, 1)).SetRelative();
    Owned(engine::TweenLocalMoveX(rightEnd.Get(), -75, 1)).SetRelative();
  }
  if (engine::TextMesh* rank = _rankText.Get()) {
    GameObject* r = rank->gameObject();
    // The text leaves the scroll, keeping its place in the world, before the scroll is hidden
    // below; as its child it would vanish too. The target is converted because the move is local
    // to the new parent.
    r->SetParent(self, true);
    Owned(engine::TweenLocalMove(r, self->InverseTransformPoint(_textBoxPosition), 1))
        .SetEase(engine::Ease::InOutQuad);
    Ref<engine::TextMesh> held(rank);
    Owned(engine::TweenProperty(held, [](engine::TextMesh& t) { return t.color; },
                              [](engine::TextMesh& t, engine::Color c) { t.color = c; },
                              engine::Color::White(), 0.5f));
    Owned(engine::TweenScale(r, 0.013f, 1));
  }
  if (middle) Owned(engine::TweenScaleX(middle.Get(), 10, 1));
  if (scrollObject) scrollObject->SetActive(false);
  // The old rank fades out where it stands, since its place in the bar goes to the rank just
  // reached.
  if (GameObject* l = _leftCopy.Get()) {
    if (engine::SpriteRenderer* sr = SpriteOf(l))
      Owned(engine::TweenFade(Ref<engine::SpriteRenderer>(sr),
                            [](engine::SpriteRenderer& x) { return x.color; },
                            [](engine::SpriteRenderer& x, engine::Color c) { x.color = c; }, 0, 1));
    if (engine::TextMesh* t = TextOf(l))
      Owned(engine::TweenFade(Ref<engine::TextMesh>(t), [](engine::TextMesh& x) { return x.color; },
                            [](engine::TextMesh& x, engine::Color c) { x.color = c; }, 0, 1));
  }
  // The ranks shift left: the middle copy lands on the left bar place and the following rank on
  // the right one.
  if (_rightCopy && shadowSmallLeft) {
    HZuvoExtension::Zuvo_DoSmoothly(
        Owned(engine::TweenMove(_rightCopy.Get(), shadowSmallLeft->Position(), 1)));
    HZuvoExtension::Zuvo_DoSmoothly(
        Owned(engine::TweenScale(_rightCopy.Get(), shadowSmallLeft->LocalScale(), 1)));
  }
  if (_nextRankCopy && shadowSmallRight) {
    HZuvoExtension::Zuvo_DoSmoothly(
        Owned(engine::TweenMove(_nextRankCopy.Get(), shadowSmallRight->Position(), 1)));
    HZuvoExtension::Zuvo_DoSmoothly(
        Owned(engine::TweenScale(_nextRankCopy.Get(), shadowSmallRight->LocalScale(), 1)));
  }
  co_await engine::Seconds(0.2);
  // 13. The copies take the bar's colours.
  TakeBadge(_rightCopy.Get(), _transLeft.Get());
  TakeBadge(_nextRankCopy.Get(), _transRight.Get());
  // With the 0.2 s before it, this outlasts the 1 s tweens of step 12, so they finish before the
  // object is hidden.
  co_await engine::Seconds(1);
  // 14. The end.
  engine::Log::Info(u"[PromotionAnimation] end");
  // The handlers are moved out first, so one that registers another does not change the list being
  // walked. The handle is cleared before the calls because a handler may hide the object, and
  // OnDisable would then stop this very coroutine.
  std::vector<std::function<void()>> handlers = std::move(onAnimationEnd);
  onAnimationEnd.clear();
  _waiting = {};
  for (auto& h : handlers)
    if (h) h();
  // A handler may have destroyed or hidden the object, so the Ref is tested before the raw pointer
  // is used.
  if (selfRef && self->ActiveSelf()) self->SetActive(false);
}

}  // namespace zuvo
