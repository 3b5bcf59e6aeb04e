/*
 * Builds one card per sprite and keeps track of which one stands in the centre of the carousel.
 * Awake creates the cards, gives the carousel their canvas groups and a start element, and then
 * subscribes to its selection changes. From there _currentCenterIndex follows the carousel, and a
 * tap on another card asks for one step along the shorter way round. Cards are referred to by
 * their position in _allCards, with -1 for none.
 */
#include "features/Showcase/FeatureShowcaseCarouselMono.h"

#include <algorithm>
#include <string>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/core/WeakBind.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/LayoutRebuilder.h"
#include "engine/render/ui/Methods.h"
#include "features/Showcase/FeatureShowcaseCardItemMono.h"

namespace zuvo {

using Self = FeatureShowcaseCarouselMono;

namespace {
std::u16string ShowcaseNumber(int v) {
  return engine::ToUtf16(std::to_string(v));
}
}  // namespace

void Self::Describe(engine::FieldList<Self>& f) {
  f.Field("advancedScroller", &Self::advancedScroller)
      .Field("cardPrefab", &Self::cardPrefab)
      .Field("cardContainer", &Self::cardContainer)
      .Field("featureCardSprites", &Self::featureCardSprites);
}

void Self::Register() {
  engine::ComponentType::Register<Self>("FeatureShowcaseCarouselMono");
  engine::Methods::Register<Self, engine::Button*>("OnClickCenterBtnPlay",
                                                   &Self::OnClickCenterBtnPlay);
  FeatureShowcaseCardItemMono::Register();
}

// ---- rules ----

int Self::ClampStart(int index, int count) {
  // An empty row gives 0, because std::clamp with an upper bound of -1 would be undefined. With 5
  // cards, 7 becomes 4 and -2 becomes 0.
  if (count <= 0) return 0;
  return std::clamp(index, 0, count - 1);
}

// Measures both ways round the ring and takes the shorter; a tie goes backward. With 5 cards,
// centre 4 and tapped 0 give forward (5 + 0 - 4) % 5 = 1 and backward 9 % 5 = 4, so the step is
// forward. Adding count and taking the remainder again corrects a negative first remainder.
Self::Step Self::StepTowards(int count, int centre, int tapped) {
  if (count <= 0 || centre == tapped) return Step::None;
  const int forward = ((count + tapped - centre) % count + count) % count;
  const int backward = ((count + centre - tapped) % count + count) % count;
  return forward < backward ? Step::Forward : Step::Backward;
}

// ---- creation ----

void Self::Awake() {
  defaultCenterIndex = HZuvo::Me().Dashboard().startIdxAtShowcaseCardsBox;
  Initialize(defaultCenterIndex);
}

void Self::Start() {
  // The cards were made in Awake; laying them out at once gives them their positions without
  // waiting for the next layout pass.
  if (engine::RectTransform* container = cardContainer.Get())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
}

void Self::OnDestroy() {
  _selectionListener.Disconnect();
}

void Self::Initialize(int centerIndex) {
  defaultCenterIndex = ClampStart(centerIndex, int(featureCardSprites.size()));
  CreateAllFeatureCards();
  // Dropping the earlier connection keeps a repeated call from handling each change twice.
  _selectionListener.Disconnect();
  if (engine::CarouselScroller* carousel = advancedScroller.Get())
    _selectionListener = carousel->onSelectionChanged.Connect(engine::WeakBind(
        engine::Ref<Self>(this), [](Self& self, int index) { self.OnSelectionChanged(index); }));
}

void Self::CreateAllFeatureCards() {
  engine::CarouselScroller* carousel = advancedScroller.Get();
  // Noted before the list is emptied, as only a rebuilt row has to be moved to its start card by
  // hand.
  const bool rebuilt = !_allCards.empty();
  for (const auto& card : _allCards)
    if (engine::GameObject* go = card.Get()) engine::Destroy(go);
  _allCards.clear();
  _currentCenterIndex = -1;
  if (carousel) carousel->elementGroups.clear();
  engine::GameObject* prefab = cardPrefab.Get();
  engine::RectTransform* container = cardContainer.Get();
  if (!prefab || !container) {
    engine::Log::Warning("[Showcase] 功能卡片模板或容器缺失，不生成卡片");
    return;
  }
  for (size_t i = 0; i < featureCardSprites.size(); ++i) {
    const std::shared_ptr<engine::Sprite>& sprite = featureCardSprites[i];
    engine::GameObject* copy = engine::Instantiate(prefab, container->gameObject());
    if (!copy) continue;
    const std::u16string name = sprite ? engine::ToUtf16(sprite->SpriteName()) : u"";
    copy->SetName(u"FeatureCard_" + ShowcaseNumber(int(i)) + u"_" + name);
    if (auto* item = copy->GetComponent<FeatureShowcaseCardItemMono>())
      item->UpdateCardData(sprite, int(i));
    else if (auto* image = copy->GetComponent<engine::Image>(); image && sprite)
      image->SetSprite(sprite);
    auto* group = copy->GetComponent<engine::CanvasGroup>();
    // The carousel takes its elements as canvas groups, so a copy without one gets it here.
    if (!group) group = copy->AddComponent<engine::CanvasGroup>();
    if (carousel && group) carousel->elementGroups.emplace_back(group);
    copy->SetActive(true);
    _allCards.emplace_back(copy);
  }
  if (_allCards.empty()) return;
  int start = defaultCenterIndex;
  // The start was clamped against the sprites, but a copy that could not be made leaves fewer
  // cards, so it is checked again against the real list.
  if (start < 0 || start >= int(_allCards.size()) || !_allCards[start]) start = 0;
  _currentCenterIndex = start;
  if (carousel) {
    carousel->startElement.Reset(_allCards[start]->GetComponent<engine::RectTransform>());
    // The carousel takes its start element only at its first placement; a rebuilt row is put at
    // the start card at once.
    if (rebuilt) carousel->SetPosition(float(start));
  }
  engine::Log::Info(u"[Showcase] 功能卡片：" + ShowcaseNumber(int(_allCards.size())) + u"张，从第" +
                    ShowcaseNumber(start) + u"张开始");
}

// ---- selection and taps ----

int Self::PositionOf(const engine::GameObject* card) const {
  if (!card) return -1;
  for (size_t i = 0; i < _allCards.size(); ++i)
    if (_allCards[i].Get() == card) return int(i);
  return -1;
}

void Self::OnSelectionChanged(int index) {
  engine::CarouselScroller* carousel = advancedScroller.Get();
  engine::RectTransform* selected = carousel ? carousel->ElementAt(index) : nullptr;
  // The carousel's index is translated through the object instead of being used directly, so an
  // element that is no card of this row gives -1 and is ignored.
  const int position = PositionOf(selected ? selected->gameObject() : nullptr);
  if (position < 0 || position == _currentCenterIndex) return;
  _currentCenterIndex = position;
  engine::Log::Info(u"[Showcase] 居中：第" + ShowcaseNumber(position) + u"张");
}

engine::GameObject* Self::GetCurrentCard() const {
  if (_currentCenterIndex < 0 || _currentCenterIndex >= int(_allCards.size())) return nullptr;
  return _allCards[_currentCenterIndex].Get();
}

void Self::OnClickCenterBtnPlay(engine::Button* button) {
  engine::CarouselScroller* carousel = advancedScroller.Get();
  if (!button || !carousel) return;
  // The tapped card: the button's own object or the card above it.
  engine::GameObject* tapped = button->gameObject();
  while (tapped && PositionOf(tapped) < 0) tapped = tapped->Parent();
  engine::GameObject* centre = GetCurrentCard();
  // Names contain the card's index, so equal names mean the tapped card is already in the centre.
  if (!tapped || !centre || tapped->Name() == centre->Name()) return;
  const int n = carousel->ElementCount();
  const int a = _currentCenterIndex;
  const int b = PositionOf(tapped);
  // One tap asks for one step, however far away the tapped card is.
  switch (StepTowards(n, a, b)) {
    case Step::Forward:
      engine::Log::Info(u"[Showcase] 点第" + ShowcaseNumber(b) + u"张：向前一张");
      carousel->Next();
      break;
    case Step::Backward:
      engine::Log::Info(u"[Showcase] 点第" + ShowcaseNumber(b) + u"张：向后一张");
      carousel->Previous();
      break;
    case Step::None:
      break;
  }
}

}  // namespace zuvo
