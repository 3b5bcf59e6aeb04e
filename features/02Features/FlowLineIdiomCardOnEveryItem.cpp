/*
 * Fills one story card with its picture, texts and part buttons, and shows a stamp on it once the
 * story is learned. Fill stores the base name that RefreshLearnedStamp looks up in the carousel
 * page's record, so it has to run before a refresh can give a meaningful answer. The stamp is
 * built the first time it is needed and then found again by its object name. Showing it either
 * sets its resting state or starts a group of tweens tied to the stamp object, which the next
 * showing kills first.
 */
#include "features/02Features/FlowLineIdiomCardOnEveryItem.h"

#include <cmath>
#include <numbers>

#include "core/HZuvo.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Shadow.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/02Features/FlowLineIdiomCardCarouselMono.h"
#include "features/02Features/IdiomListRules.h"

namespace zuvo {

using Card = FlowLineIdiomCardOnEveryItem;

namespace {
constexpr float kIdiomStampStartScale = 1.022f;
constexpr float kIdiomStampStartAngle = -16.f;
constexpr float kIdiomStampFade = 0.18f;
constexpr float kIdiomStampSettle = 0.28f;
constexpr float kIdiomStampPunch = 0.0876f;
constexpr float kIdiomStampPunchTime = 0.24f;
constexpr float kIdiomStampPunchElasticity = 0.25f;
const engine::Color kIdiomStampRed{0.85f, 0.12f, 0.08f, 0.92f};
const engine::Color kIdiomStampOutline{0.85f, 0.12f, 0.08f, 0.72f};

// One swing out by the punch and one back, the back swing shrunk by the elasticity.
float IdiomStampPunchAt(float t) {
  // At t = 0.25 the sine is 1 and the offset is 0.0876; at 0.75 it is -1 and the offset is -0.0876
  // × 0.25 = -0.0219. It is zero at 0.5, where the factor changes, and at 1, so there is no jump
  // and nothing is left over at the end.
  const float s = std::sin(2.f * std::numbers::pi_v<float> * t);
  return kIdiomStampPunch * s * (t < 0.5f ? 1.f : kIdiomStampPunchElasticity);
}
}  // namespace

void Card::Describe(engine::FieldList<Card>& f) {
  f.Field("_image", &Card::_image)
      .Field("_titleTxt", &Card::_titleTxt)
      .Field("_subtitleTxt", &Card::_subtitleTxt)
      .Field("_sequelButtons", &Card::_sequelButtons)
      .Field("_learnedStampSprite_zandor_20260610", &Card::_learnedStampSprite_zandor_20260610)
      .Field("_idiomNameForLearnedStamp_zandor_20260610",
             &Card::_idiomNameForLearnedStamp_zandor_20260610);
}

void Card::Register() {
  engine::ComponentType::Register<Card>("FlowLineIdiomCardOnEveryItem");
}

void Card::Fill(const IdiomCardData& data) {
  const std::u16string& name = data.originalIdiomName;
  const std::u16string base = IdiomListRules::BaseName(name);
  if (engine::Text* title = _titleTxt.Get()) title->SetText(name);
  gameObject()->SetName(name);
  _idiomNameForLearnedStamp_zandor_20260610 = base;
  // Parts count from 1, buttons from 0, and the loop stops at whichever runs out first. Three
  // parts with enough buttons are captioned "1", "2" and "完"; a count of 0 leaves the buttons as
  // the template has them.
  for (int i = 1; i <= data.sequelCount && i <= int(_sequelButtons.size()); ++i) {
    engine::Button* b = _sequelButtons[size_t(i - 1)].Get();
    if (!b) continue;
    b->gameObject()->SetActive(true);
    // The carousel page reads this object name back when the button is tapped and plays the story
    // it names.
    b->gameObject()->SetName(IdiomListRules::PartName(base, i, data.sequelCount));
    // The caption: the part's number, the last one "完".
    if (auto* caption = b->gameObject()->GetComponentInChildren<engine::Text>(true))
      caption->SetText(i == data.sequelCount ? u"完" : engine::ToUtf16(std::to_string(i)));
  }
  if (engine::Text* subtitle = _subtitleTxt.Get())
    subtitle->SetText(HZuvo::Me().GetIdiomSubtitleByName(name));
  if (engine::Image* image = _image.Get()) {
    image->SetSprite(data.sprite);
    // Without a sprite there is no native size to take, so the image keeps the template's size.
    if (data.sprite) image->SetNativeSize();
  }
  // Comes after the base name is stored, and without animation, since an old mark is merely being
  // displayed.
  RefreshLearnedStamp(false);
}

void Card::RefreshLearnedStamp(bool animated) {
  SetLearnedStampVisual(FlowLineIdiomCardCarouselMono::IsIdiomStoryLearned_zandor_20260610(
                            _idiomNameForLearnedStamp_zandor_20260610),
                        animated);
}

engine::GameObject* Card::LearnedStamp() const {
  return gameObject()->Find(LEARNED_STAMP_NAME_20260610);
}

engine::GameObject* Card::CreateLearnedStamp() {
  engine::GameObject* stamp =
      engine::GameObject::Create(std::u16string(LEARNED_STAMP_NAME_20260610), gameObject());
  auto* rect = stamp->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 0});
  // With the pivot in the same lower right corner as the anchors, the stamp scales and turns
  // around that corner, which stays still during the animation.
  rect->SetPivot({1, 0});
  rect->SetSizeDelta({234, 202});
  rect->SetAnchoredPosition({-18, -323});
  stamp->SetLocalScale({LEARNED_STAMP_SCALE_20260610, LEARNED_STAMP_SCALE_20260610, 1});
  // The group sits on the stamp's root, so one alpha fades the image and the fallback label
  // together.
  stamp->AddComponent<engine::CanvasGroup>();
  auto* image = stamp->AddComponent<engine::Image>();
  image->preserveAspect = true;
  // The stamp lies over the card and must not take the taps meant for it.
  image->raycastTarget = false;
  if (_learnedStampSprite_zandor_20260610) {
    image->SetSprite(_learnedStampSprite_zandor_20260610);
    image->color = engine::Color{1, 1, 1, 1};
    return stamp;
  }
  // Without a stamp sprite the image is made invisible and the text below stands in for it,
  // stretched over the same rectangle.
  image->color = engine::Color{1, 1, 1, 0};
  engine::GameObject* label = engine::GameObject::Create(std::u16string(kFallbackTextName), stamp);
  auto* labelRect = label->AddComponent<engine::RectTransform>();
  labelRect->SetAnchorMin({0, 0});
  labelRect->SetAnchorMax({1, 1});
  labelRect->SetOffsetMin({0, 0});
  labelRect->SetOffsetMax({0, 0});
  auto* text = label->AddComponent<engine::Text>();
  if (engine::Text* title = _titleTxt.Get()) text->font = title->font;
  text->SetText(u"已学");
  text->fontSize = 50;
  text->fontStyle = engine::Text::FontStyle::Bold;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = kIdiomStampRed;
  text->raycastTarget = false;
  auto* outline = label->AddComponent<engine::Shadow>();
  outline->effectColor = kIdiomStampOutline;
  outline->effectDistance = {2, -2};
  return stamp;
}

void Card::SetLearnedStampVisual(bool shown, bool animated) {
  engine::GameObject* stamp = LearnedStamp();
  // A card whose story is not learned never gets a stamp object made just to be hidden.
  if (!stamp && !shown) return;
  if (!stamp) stamp = CreateLearnedStamp();
  stamp->SetActive(shown);
  if (!shown) return;
  stamp->SetAsLastSibling();
  // Tweens from an earlier showing would go on writing alpha, scale and angle over the values set
  // below.
  engine::TweenManager::Current().Kill(engine::TweenId(stamp));
  auto* group = stamp->GetComponent<engine::CanvasGroup>();
  const float settled = LEARNED_STAMP_SCALE_20260610;
  if (!animated) {
    if (group) group->SetAlpha(1);
    stamp->SetLocalScale({settled, settled, 1});
    stamp->SetLocalEulerAngles({0, 0, 0});
    return;
  }
  // The start values are set before the tweens are created, so the first frame does not show the
  // stamp at rest.
  if (group) group->SetAlpha(0);
  stamp->SetLocalScale({kIdiomStampStartScale, kIdiomStampStartScale, 1});
  stamp->SetLocalEulerAngles({0, 0, kIdiomStampStartAngle});
  engine::Ref<engine::GameObject> stampRef(stamp);
  if (group) {
    engine::Ref<engine::CanvasGroup> groupRef(group);
    engine::TweenFade(groupRef, &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha, 1.f,
                      kIdiomStampFade)
        .SetTarget(stamp);
  }
  // The settling scale and the punch add up: each step writes base + offset.
  struct IdiomStampScale {
    float base = kIdiomStampStartScale;
    float offset = 0;
  };
  // The state is shared because the two tweens below run on after this function returns, and each
  // changes its own half of the sum. Writing the scale directly from both would let one overwrite
  // the other.
  auto scale = std::make_shared<IdiomStampScale>();
  auto write = [stampRef, scale] {
    if (engine::GameObject* s = stampRef.Get()) {
      const float v = scale->base + scale->offset;
      s->SetLocalScale({v, v, 1});
    }
  };
  // The punch ends after 0.24 s with offset 0, before this tween ends at 0.28 s, so the last scale
  // written is exactly `settled`.
  engine::TweenFloat([scale] { return scale->base; },
                     [scale, write](float v) {
                       scale->base = v;
                       write();
                     },
                     settled, kIdiomStampSettle)
      .SetEase(engine::Ease::OutBack)
      .SetTarget(stamp);
  // Linear, because IdiomStampPunchAt already shapes the swing; another ease would shift its
  // peaks.
  engine::TweenFloat([] { return 0.f; },
                     [scale, write](float t) {
                       scale->offset = IdiomStampPunchAt(t);
                       write();
                     },
                     1.f, kIdiomStampPunchTime)
      .SetEase(engine::Ease::Linear)
      .SetTarget(stamp);
  // Same duration and ease as the settling scale, so the turn and the size come to rest together.
  engine::TweenLocalRotate(stamp, {0, 0, 0}, kIdiomStampSettle).SetEase(engine::Ease::OutBack);
}

}  // namespace zuvo
