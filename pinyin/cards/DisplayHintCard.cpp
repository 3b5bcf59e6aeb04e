/*
 * Builds the letter's picture at start by cloning the sticker, then runs the card as coroutines
 * plus tweens bound to the objects they move. Sounding the letter, bobbing and hand hint follow
 * one another, and a tap cuts into that chain. Sequence, tap and stop all act on the same sticker
 * and picture, so each kills the running tweens before it starts others or destroys the objects.
 * Callbacks and long-lived lambdas hold a Ref instead of a raw pointer and look the object up
 * again when they run.
 */
#include "pinyin/cards/DisplayHintCard.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/LetterResourceCollection.h"
#include "pinyin/cards/CardParts.h"

namespace zuvo::pinyin {

namespace {

// Null in, null out, so RectOf(ObjectOf(ref)) can be written without checks in between, and one
// test on the result covers an empty reference and a missing component alike.
engine::RectTransform* RectOf(engine::GameObject* g) {
  return g ? g->GetComponent<engine::RectTransform>() : nullptr;
}
engine::GameObject* ObjectOf(const engine::Ref<engine::Image>& image) {
  engine::Image* i = image.Get();
  return i ? i->gameObject() : nullptr;
}
// Ends the tweens whose target is this object. That is why the tweens made by hand in this card
// call SetTarget. A null object, or no current engine, makes it a no-op.
void KillTweens(engine::GameObject* g) {
  if (g && engine::Engine::HasCurrent()) engine::TweenManager::Current().Kill(g);
}
// A tween of the anchored y of `rect`, bound to its object.
engine::Tween AnchorY(engine::RectTransform* rect, float to, float duration) {
  // Getter and setter run on later frames, so they capture a Ref and do nothing useful once the
  // rect is gone. The rect passed in must not be null, since its object is read at once for the
  // target.
  engine::Ref<engine::RectTransform> ref(rect);
  return engine::TweenAnchorPosY([ref] { return ref ? ref->AnchoredPosition() : engine::Vec2{}; },
                                 [ref](engine::Vec2 p) {
                                   if (ref) ref->SetAnchoredPosition(p);
                                 },
                                 to, duration)
      .SetTarget(rect->gameObject());
}

}  // namespace

// The shared card fields come first, then this card's own. The picture, hand and ring references
// are left out because the card creates those objects itself.
void DisplayHintCard::Describe(engine::FieldList<DisplayHintCard>& f) {
  DescribeCard(f);
  f.Field("explanationTitle", &DisplayHintCard::explanationTitle)
      .Field("explanationContent", &DisplayHintCard::explanationContent)
      .Field("autoPlayAudio", &DisplayHintCard::autoPlayAudio)
      .Field("displayDuration", &DisplayHintCard::displayDuration)
      .Field("titleText", &DisplayHintCard::titleText)
      .Field("contentText", &DisplayHintCard::contentText)
      .Field("stickerImage", &DisplayHintCard::stickerImage)
      .Field("continueButton", &DisplayHintCard::continueButton)
      .Field("audioSource", &DisplayHintCard::audioSource)
      .Field("bounceHeight", &DisplayHintCard::bounceHeight)
      .Field("bounceDuration", &DisplayHintCard::bounceDuration)
      .Field("handHintSprites", &DisplayHintCard::handHintSprites)
      .Field("handHintFrameRate", &DisplayHintCard::handHintFrameRate)
      .Field("handHintOffset", &DisplayHintCard::handHintOffset)
      .Field("rippleOffset", &DisplayHintCard::rippleOffset)
      .Field("rippleMaxScale", &DisplayHintCard::rippleMaxScale)
      .Field("rippleDuration", &DisplayHintCard::rippleDuration);
}

// Serves as the shown title and also as the key for the sticker, the pictures and the recordings,
// so all of them follow the same string.
std::u16string DisplayHintCard::Letter() const {
  return cardDefinition && !cardDefinition->title.empty() ? cardDefinition->title
                                                          : explanationTitle;
}

// Null when the manager, the collection or the recording's path is missing; callers treat that as
// nothing to play.
std::shared_ptr<engine::AudioClip> DisplayHintCard::LetterClip() const {
  const LessonResourceManager* resources = resourceManager.Get();
  const auto* collection = resources ? resources->letterResourceCollection().get() : nullptr;
  return collection ? cards::LoadClip(collection->GetAudioClip(Letter())) : nullptr;
}

// References already set are kept and the search only fills gaps. It must come before WireTap adds
// buttons to the sticker and picture, or the search for the first Button could return one of those
// instead of Continue. The sticker has no lookup here: if it is unset, no letter picture is made
// either.
void DisplayHintCard::OnInitializeCard() {
  engine::GameObject* self = gameObject();
  if (!titleText) titleText = cards::FindOnDescendant<engine::Text>(self, u"Title");
  if (!contentText) contentText = cards::FindOnDescendant<engine::Text>(self, u"Content");
  if (!continueButton) continueButton = cards::FindInDescendants<engine::Button>(self);
  if (engine::Button* button = continueButton.Get()) {
    // Clearing first keeps a single listener if the card is initialised again, so one click does
    // not complete it twice.
    button->onClick.RemoveAllListeners();
    engine::Ref<DisplayHintCard> ref(this);
    button->onClick.AddListener([ref] {
      if (auto* card = ref.Get()) card->OnContinueClicked();
    });
  }
  if (!audioSource) audioSource = engine::GetOrAddComponent<engine::AudioSource>(*self);
}

// CreateLetterImage has to run before either animation path, because it sets the picture, its
// resting scale and the sticker's resting position. With autoPlayAudio off the card goes straight
// to bobbing: no recording plays and the hand is not shown, as only FinishSequence brings it up.
void DisplayHintCard::OnStartCard() {
  const std::u16string letter = Letter();
  if (engine::Text* t = titleText.Get()) t->SetText(letter);
  if (engine::Text* t = contentText.Get())
    t->SetText(cardDefinition && !cardDefinition->content.empty() ? cardDefinition->content
                                                                  : explanationContent);
  const LessonResourceManager* resources = resourceManager.Get();
  const auto* collection = resources ? resources->letterResourceCollection().get() : nullptr;
  // If no sticker sprite is found for the letter, the image keeps the one it already has.
  if (collection)
    if (engine::Image* sticker = stickerImage.Get())
      if (auto sprite = cards::LoadSprite(collection->GetSticker(letter)))
        sticker->SetSprite(sprite);
  CreateLetterImage();
  if (autoPlayAudio) {
    sequence_ = StartCoroutine(FullCardSequence(), "FullCardSequence");
  } else {
    StartBounceAnimations();
  }
  // Zero, the default, means no timer: the card waits for Continue.
  if (displayDuration > 0) StartCoroutine(AutoContinue(), "DisplayDuration");
}

// All sprites are loaded before any object is made, so one missing character picture leaves the
// scene untouched instead of showing half a group. In that case the sticker gets no tap handler
// and no hand is created.
void DisplayHintCard::CreateLetterImage() {
  engine::Image* sticker = stickerImage.Get();
  const LessonResourceManager* resources = resourceManager.Get();
  const auto* collection = resources ? resources->letterResourceCollection().get() : nullptr;
  if (!sticker || !collection) return;
  const std::u16string letter = Letter();
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  if (letter.size() >= 2) {
    for (char16_t c : letter) {
      auto sprite = cards::LoadSprite(collection->GetImageSprite(std::u16string(1, c)));
      if (!sprite) return;
      pictures.push_back(sprite);
    }
  } else {
    auto sprite = cards::LoadSprite(collection->GetImageSprite(letter));
    if (!sprite) return;
    pictures.push_back(sprite);
  }

  engine::GameObject* stickerObject = sticker->gameObject();
  engine::GameObject* parent = stickerObject->Parent();
  // Cloning the sticker gives the picture the same parent and component setup; sprite, size, scale
  // and position are then replaced.
  engine::GameObject* clone = engine::Instantiate(stickerObject, parent);
  clone->SetName(u"LetterImage");
  auto* image = clone->GetComponent<engine::Image>();
  auto* rect = RectOf(clone);
  float scale = 1.8f;
  if (pictures.size() == 1) {
    image->SetSprite(pictures[0]);
    image->SetNativeSize();
  } else {
    const int n = static_cast<int>(pictures.size());
    // The clone's own image still holds the sticker's sprite, so it is switched off and the object
    // serves as the container of the character images. letterImage still points to it, as a handle
    // for moving and scaling the whole group.
    image->SetEnabled(false);
    const engine::Vec2 px = pictures[0]->PixelSize();
    // The first picture's longer side sets a square cell for every character; preserveAspect fits
    // the others into it undistorted.
    const float side = std::max(px.x, px.y);
    // Each further character adds 70 % of a cell. With side 200 and two characters the total is
    // 200 + 140 = 340.
    const float total = side + side * 0.7f * (n - 1);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, total);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, side);
    for (int i = 0; i < n; ++i) {
      engine::GameObject* ch = engine::GameObject::Create(u"Char_" + letter.substr(i, 1), clone);
      auto* r = ch->AddComponent<engine::RectTransform>();
      r->SetAnchorMin({0.5f, 0.5f});
      r->SetAnchorMax({0.5f, 0.5f});
      r->SetSizeDelta({side, side});
      // Centres measured from the middle of the group. For side 200 and two characters, total 340,
      // they are 100 - 170 = -70 and -70 + 140 = 70; for three, total 480, they are -140, 0 and
      // 140.
      r->SetAnchoredPosition({side / 2 - total / 2 + side * 0.7f * i, 0});
      auto* img = ch->AddComponent<engine::Image>();
      img->SetSprite(pictures[i]);
      img->preserveAspect = true;
      img->raycastTarget = false;
    }
    // Groups of three or more are shown at 70 % of the usual scale, because the row grows with
    // each character.
    scale = n == 2 ? 1.8f : 1.26f;
  }
  // The resting scale that bobbing starts from and a tap returns to.
  _letterInitialScale = {scale, scale, scale};
  clone->SetLocalScale(_letterInitialScale);
  letterImage = image;
  // The sibling index only has meaning under a common parent, so the picture is placed right after
  // the content text only when both share one.
  if (engine::Text* content = contentText.Get();
      content && content->gameObject()->Parent() == parent)
    clone->SetSiblingIndex(content->gameObject()->SiblingIndex() + 1);
  WireTap(clone);
  WireTap(stickerObject);
  if (!handHintSprites.empty() && handHintSprites[0]) {
    engine::GameObject* hand = engine::GameObject::Create(u"HandHint", parent);
    hand->AddComponent<engine::RectTransform>();
    auto* handImage = hand->AddComponent<engine::Image>();
    handImage->raycastTarget = false;
    handImage->SetSprite(handHintSprites[0]);
    handImage->SetNativeSize();
    hand->SetActive(false);
    handHintImage = handImage;
  }
  // Comes last because the hand's place depends on the picture's final size and scale and on the
  // hand existing.
  LayOut();
}

// Reuses a button that is already there, since the sticker survives a stop and may be wired again
// on the next start; clearing the listeners keeps it at one call per tap.
void DisplayHintCard::WireTap(engine::GameObject* object) {
  auto* button = object->GetComponent<engine::Button>();
  if (!button) button = object->AddComponent<engine::Button>();
  button->onClick.RemoveAllListeners();
  engine::Ref<DisplayHintCard> ref(this);
  button->onClick.AddListener([ref] {
    if (auto* card = ref.Get()) card->OnImageClicked();
  });
}

// Places everything relative to the content text and needs sticker, content and picture together.
// With the content at (0, 0) and 1000 wide, the sticker goes to x = -500 + 350 = -150 and the
// picture to x = 500 + 750 = 1250.
void DisplayHintCard::LayOut() {
  engine::RectTransform* sticker = RectOf(ObjectOf(stickerImage));
  engine::RectTransform* content = contentText ? RectOf(contentText->gameObject()) : nullptr;
  engine::RectTransform* picture = RectOf(ObjectOf(letterImage));
  if (!sticker || !content || !picture) return;
  picture->SetAnchorMin({0.5f, 0.5f});
  picture->SetAnchorMax({0.5f, 0.5f});
  const engine::Vec2 c = content->AnchoredPosition();
  const float w = content->Size().x;
  _stickerInitialPos = {c.x - w / 2 + 350, c.y};
  sticker->SetAnchoredPosition(_stickerInitialPos);
  picture->SetAnchoredPosition({c.x + w / 2 + 750, c.y});
  if (engine::GameObject* hand = ObjectOf(handHintImage)) {
    auto* handRect = RectOf(hand);
    handRect->SetAnchorMin({0.5f, 0.5f});
    handRect->SetAnchorMax({0.5f, 0.5f});
    const engine::Vec3 ps = picture->gameObject()->LocalScale();
    const engine::Vec2 size = picture->Size();
    // The picture's lower right corner for a centred pivot, scale included, plus the offset. A 340
    // x 200 picture at (1250, 0) and scale 1.8 gives x = 1250 + 306 + 50 = 1606 and y = -180 - 50
    // = -230.
    const engine::Vec2 at{picture->AnchoredPosition().x + size.x * ps.x / 2 + handHintOffset.x,
                          c.y - size.y * ps.y / 2 + handHintOffset.y};
    handRect->SetAnchoredPosition(at);
    // Rings left from an earlier start are moved too, because ShowHandHint positions only the
    // rings it creates.
    for (auto* ring : {ripple1.Get(), ripple2.Get()})
      if (ring) RectOf(ring->gameObject())->SetAnchoredPosition(at + rippleOffset);
  }
}

// Waits for the hop, which lasts as long as the guide clip, before sounding the letter, so the two
// recordings do not overlap. Each early way out still goes through FinishSequence, so the card
// ends up bobbing even without sound.
engine::Task DisplayHintCard::FullCardSequence() {
  const LessonResourceManager* resources = resourceManager.Get();
  const auto* collection = resources ? resources->letterResourceCollection().get() : nullptr;
  engine::AudioSource* source = audioSource.Get();
  if (collection && source) {
    if (auto guide = cards::LoadClip(collection->GetGuideAudioClip(Letter()))) {
      source->PlayOneShot(guide, 1);
      engine::TaskHandle hop = StartCoroutine(AnimateStickerPulse(guide->Length()), "StickerHop");
      co_await hop;
    }
  }
  auto clip = LetterClip();
  if (!collection || !letterImage || !clip) {
    FinishSequence();
    co_return;
  }
  for (int i = 0; i < 3; ++i) {
    if (engine::AudioSource* s = audioSource.Get()) s->PlayOneShot(clip, 1);
    if (engine::GameObject* picture = ObjectOf(letterImage))
      engine::TweenPunchScale(picture, {0.2f, 0.2f, 0.2f}, 0.8f * clip->Length(), 1, 0.5f);
    // The pulse takes 0.8 of the clip and the wait is the clip plus 0.2 s, so each pulse is over
    // before the next. A 0.5 s clip gives 0.4 s pulses every 0.7 s.
    co_await engine::Seconds(clip->Length() + 0.2f);
  }
  engine::RectTransform* sticker = RectOf(ObjectOf(stickerImage));
  if (sticker && _hopRecorded && (_hopStart.x != 0 || _hopStart.y != 0)) {
    engine::Ref<DisplayHintCard> ref(this);
    // The hop leaves the sticker raised, so it drops back first. FinishSequence waits for the
    // landing: starting the bobbing now would kill this tween and take the raised position as its
    // base.
    AnchorY(sticker, _hopStart.y, 0.5f).SetEase(engine::Ease::OutBounce).OnComplete([ref] {
      if (auto* card = ref.Get()) card->FinishSequence();
    });
    co_return;
  }
  FinishSequence();
}

void DisplayHintCard::FinishSequence() {
  sequence_ = {};
  StartBounceAnimations();
  ShowHandHint();
}

// Climbs in four steps, each rising for an eighth of the duration and then resting for an eighth.
// A 4 s guide gives a 0.5 s rise every second, ending 4 x 40.1 = 160.4 above the start. Targets
// are counted from the saved start, so an unfinished step does not shift the next.
engine::Task DisplayHintCard::AnimateStickerPulse(float duration) {
  engine::RectTransform* sticker = RectOf(ObjectOf(stickerImage));
  if (!sticker) co_return;
  engine::Ref<engine::RectTransform> ref(sticker);
  const engine::Vec2 p = sticker->AnchoredPosition();
  sticker->gameObject()->SetLocalScale({1, 1, 1});
  for (int k = 1; k <= 4; ++k) {
    if (engine::RectTransform* r = ref.Get())
      AnchorY(r, p.y + 40.1f * k, duration / 8).SetEase(engine::Ease::OutBack);
    co_await engine::Seconds(duration / 4);
  }
  // Stored only after the last beat; FullCardSequence uses it as the height to drop back to.
  _hopStart = p;
  _hopRecorded = true;
}

// Runs after the sequence and again after each tap, so old tweens are killed first and scales
// reset, or loops would pile up and a half-finished scale would stay. The current position becomes
// the base of the movement. The four motions have different lengths (0.8, 1.04, 0.72 and 0.88 s at
// the default), so they drift out of step.
void DisplayHintCard::StartBounceAnimations() {
  using engine::Ease;
  using engine::LoopType;
  const float d = bounceDuration;
  if (engine::GameObject* s = ObjectOf(stickerImage)) {
    KillTweens(s);
    s->SetLocalScale({1, 1, 1});
    const engine::Vec3 p = s->LocalPosition();
    engine::TweenLocalMoveY(s, p.y + bounceHeight, d)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    engine::TweenLocalMoveX(s, p.x + 5, d * 1.3f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    engine::TweenLocalRotate(s, {0, 0, 3}, d * 0.9f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    engine::TweenScale(s, 1.05f, d * 1.1f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
  // Sideways movement and tilt mirror the sticker's, and the small delays keep the two from moving
  // in unison.
  if (engine::GameObject* l = ObjectOf(letterImage)) {
    KillTweens(l);
    l->SetLocalScale(_letterInitialScale);
    const engine::Vec3 p = l->LocalPosition();
    engine::TweenLocalMoveY(l, p.y + bounceHeight, d)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(0.1f);
    engine::TweenLocalMoveX(l, p.x - 5, d * 1.3f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(0.15f);
    engine::TweenLocalRotate(l, {0, 0, -3}, d * 0.9f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(0.12f);
    engine::TweenScale(l, _letterInitialScale * 1.05f, d * 1.1f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(0.08f);
  }
}

std::shared_ptr<engine::Sprite> DisplayHintCard::GenerateRingSprite() {
  auto bitmap = engine::Bitmap::Create(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const float d = std::hypot(static_cast<float>(x - 128), static_cast<float>(y - 128));
      float alpha = 0;
      if (d >= 104 && d <= 124) {
        // Distance to the nearer rim, which fades the outer 2 pixels on both sides. At distance
        // 105 it is 1, so alpha is 0.5 and is stored as 128; from 106 to 122 the ring is opaque.
        const float e = std::min(std::abs(d - 124), std::abs(d - 104));
        alpha = e < 2 ? e * 0.5f : 1;
      }
      const uint32_t a = static_cast<uint32_t>(std::lround(alpha * 255));
      bitmap->SetPixel(x, y, (a << 24) | (139u << 16) | (69u << 8) | 19u);
    }
  }
  return engine::Sprite::Create(bitmap, {}, {0.5f, 0.5f});
}

void DisplayHintCard::ShowHandHint() {
  engine::GameObject* hand = ObjectOf(handHintImage);
  if (!hand || handHintSprites.empty()) return;
  hand->SetActive(true);
  // Rings are made once and reused on later calls, sharing one generated sprite.
  if (!ripple1 || !ripple2) {
    auto ring = GenerateRingSprite();
    engine::RectTransform* handRect = RectOf(hand);
    for (auto* slot : {&ripple1, &ripple2}) {
      engine::GameObject* g =
          engine::GameObject::Create(slot == &ripple1 ? u"Ripple1" : u"Ripple2", hand->Parent());
      auto* r = g->AddComponent<engine::RectTransform>();
      r->SetSizeDelta({120, 120});
      auto* img = g->AddComponent<engine::Image>();
      img->SetSprite(ring);
      img->raycastTarget = false;
      // Taking the hand's own index pushes the hand one place later, so both rings end up before
      // it and are drawn beneath.
      g->SetSiblingIndex(hand->SiblingIndex());
      r->SetAnchoredPosition(handRect->AnchoredPosition() + rippleOffset);
      g->SetActive(false);
      *slot = img;
    }
  }
  if (handAnimation_.IsRunning()) StopCoroutine(handAnimation_);
  handAnimation_ = StartCoroutine(HandAnimation(), "HandHint");
}

// Loops until its coroutine is stopped. handHintFrameRate is the time each frame stays, in
// seconds, not frames per second. The ripples start with the last frame, the second 0.2 s after
// the first.
engine::Task DisplayHintCard::HandAnimation() {
  const int n = static_cast<int>(handHintSprites.size());
  while (true) {
    for (int i = 0; i < n; ++i) {
      if (engine::Image* hand = handHintImage.Get()) hand->SetSprite(handHintSprites[i]);
      if (i == n - 1) {
        PlayOneShotRipple(ripple1.Get(), 0);
        PlayOneShotRipple(ripple2.Get(), 0.2f);
      }
      co_await engine::Seconds(handHintFrameRate);
    }
    // At the defaults this pause is 1.2 s. With two frames a cycle takes 1.6 s, while the delayed
    // ring needs 1.7 s, so its tail is cut when the next ripple restarts it.
    co_await engine::Seconds(rippleDuration * 0.8f);
  }
}

// Restarts the ring from scale zero, so it stays invisible during its delay even though alpha is
// already 1.
void DisplayHintCard::PlayOneShotRipple(engine::Image* ring, float delay) {
  if (!ring) return;
  engine::GameObject* g = ring->gameObject();
  KillTweens(g);
  g->SetActive(true);
  g->SetLocalScale({0, 0, 0});
  ring->color.a = 1;
  engine::TweenScale(g, rippleMaxScale, rippleDuration)
      .SetEase(engine::Ease::OutQuad)
      .SetDelay(delay);
  engine::Ref<engine::Image> ref(ring);
  // The fade works through the image, so the target is set to the ring's object; this lets
  // KillTweens end it together with the scaling.
  engine::TweenFade(
      ref, [](engine::Image& i) { return i.color; },
      [](engine::Image& i, engine::Color c) { i.color = c; }, 0.f, rippleDuration)
      .SetEase(engine::Ease::OutQuad)
      .SetDelay(delay)
      .SetTarget(g);
}

void DisplayHintCard::HideHandHint() {
  // The routine is stopped before the rings are hidden, or its next pass would activate them
  // again.
  if (handAnimation_.IsRunning()) StopCoroutine(handAnimation_);
  handAnimation_ = {};
  if (engine::GameObject* hand = ObjectOf(handHintImage)) hand->SetActive(false);
  for (auto* ring : {ripple1.Get(), ripple2.Get()})
    if (ring) ring->gameObject()->SetActive(false);
}

void DisplayHintCard::PlayLetterClip() {
  if (auto clip = LetterClip())
    if (engine::AudioSource* source = audioSource.Get()) source->PlayOneShot(clip, 1);
}

void DisplayHintCard::OnImageClicked() {
  // Further taps are ignored until the punch has finished, and taps on a card that is not running
  // have no effect.
  if (_isClickAnimating || !IsRunning()) return;
  _isClickAnimating = true;
  HideHandHint();
  if (sequence_.IsRunning()) StopCoroutine(sequence_);
  sequence_ = {};
  engine::GameObject* sticker = ObjectOf(stickerImage);
  engine::GameObject* picture = ObjectOf(letterImage);
  // Killed tweens leave the objects wherever they were, perhaps raised by the hop or half scaled,
  // so position and scale are put back before the punch starts from them.
  KillTweens(sticker);
  KillTweens(picture);
  if (sticker) {
    RectOf(sticker)->SetAnchoredPosition(_stickerInitialPos);
    sticker->SetLocalScale({1, 1, 1});
  }
  if (picture) picture->SetLocalScale(_letterInitialScale);
  // Cuts off a guide or letter recording still playing, so the new one is heard alone.
  if (engine::AudioSource* source = audioSource.Get()) source->Stop();
  PlayLetterClip();
  engine::Ref<DisplayHintCard> ref(this);
  auto done = [ref] {
    if (auto* card = ref.Get()) {
      card->_isClickAnimating = false;
      card->StartBounceAnimations();
    }
  };
  bool waiting = false;
  for (engine::GameObject* g : {sticker, picture}) {
    if (!g) continue;
    engine::Tween t = engine::TweenPunchScale(g, {0.2f, 0.2f, 0.2f}, 0.5f, 1, 0.5f);
    // Only the first punch carries the callback, so done runs once for both objects; they last
    // equally long. Bobbing resumes there because its scale tween would work against the punch.
    if (!waiting) t.OnComplete(done);
    waiting = true;
  }
  // With nothing to animate there is no callback, so the flag is cleared directly; otherwise later
  // taps would be refused.
  if (!waiting) done();
}

engine::Task DisplayHintCard::AutoContinue() {
  co_await engine::Seconds(displayDuration);
  OnContinueClicked();
}

void DisplayHintCard::OnContinueClicked() {
  CompleteCard(true, MakeRecord(true));
}

// Coroutines stop first so that none can start a tween or show the hand during the teardown.
// Tweens are killed before their objects are destroyed, and the references are reset so the next
// start builds a new picture and hand.
void DisplayHintCard::OnStopCard() {
  StopAllCoroutines();
  sequence_ = {};
  if (engine::AudioSource* source = audioSource.Get()) source->Stop();
  KillTweens(ObjectOf(stickerImage));
  KillTweens(ObjectOf(letterImage));
  HideHandHint();
  if (engine::GameObject* hand = ObjectOf(handHintImage)) engine::Destroy(hand);
  if (engine::GameObject* picture = ObjectOf(letterImage)) engine::Destroy(picture);
  handHintImage.Reset();
  letterImage.Reset();
}

}  // namespace zuvo::pinyin
