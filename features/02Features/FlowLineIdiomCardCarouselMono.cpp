/*
 * Turns the story list and the thumbnail folder into a row of cards, and turns taps on them into
 * carousel moves or an opened story. Awake reduces the stories to one sprite per base name,
 * BuildCards makes a card from each sprite, and later code works with a card's position in
 * `_allCards` or with its object name, which holds the story name. Tabs, carousel selection and
 * taps meet in UpdateGroupTab, which moves the marker, while story taps meet in PlayStory.
 * PlayStory hides the page and leaves a finish listener behind; that listener updates the learned
 * record, refreshes the card's stamp and hands control back to the features screen.
 */
#include "features/02Features/FlowLineIdiomCardCarouselMono.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "core/IGameIdiom.h"
#include "data/DataIdiom.h"
#include "data/HPrefs.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/core/WeakBind.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/LayoutRebuilder.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02Features/FlowLineIdiomCardOnEveryItem.h"
#include "features/02Features/IdiomDataManager.h"
#include "features/02Features/IdiomListRules.h"
#include "features/02Features/ScrollDragForwarder_zandor_20260818.h"

namespace zuvo {

using Page = FlowLineIdiomCardCarouselMono;

namespace {
constexpr float kIdiomTabMove = 0.15f;
constexpr float kIdiomTabScroll = 0.3f;
}  // namespace

void Page::Describe(engine::FieldList<Page>& f) {
  f.Field("advancedScroller", &Page::advancedScroller)
      .Field("contentData", &Page::contentData)
      .Field("cardPrefab", &Page::cardPrefab)
      .Field("threeTabs", &Page::threeTabs)
      .Field("tabHighlight", &Page::tabHighlight)
      .Field("playingPage", &Page::playingPage)
      .Field("controllerParent", &Page::controllerParent);
}

// The method strings are the names the template's tap bindings use, so a method renamed here must
// be renamed in the template too. The card, data and drag forwarder classes are registered along
// with the page because it depends on them.
void Page::Register() {
  engine::ComponentType::Register<Page>("FlowLineIdiomCardCarouselMono");
  engine::Methods::Register<Page>("OnClickBtnPlayOnBottom", &Page::OnClickBtnPlayOnBottom);
  engine::Methods::Register<Page, engine::Button*>("OnClickCenterBtnPlay",
                                                   &Page::OnClickCenterBtnPlay);
  engine::Methods::Register<Page, engine::Button*>("OnClickSequelButton",
                                                   &Page::OnClickSequelButton);
  engine::Methods::Register<Page, engine::Button*>("OnClickTab", &Page::OnClickTab);
  FlowLineIdiomCardOnEveryItem::Register();
  IdiomDataManager::Register();
  ScrollDragForwarder_zandor_20260818::Register();
}

// ---- the learned-story record ----

std::u16string Page::NormalizeIdiomStoryName_zandor_20260610(std::u16string_view name) {
  return IdiomListRules::NormalizeName(name);
}

// Normalizing first gives a part and its base story the same token, for example "|凿壁借光|" for
// "凿壁借光". The delimiter on each side lets a name be told apart from a longer one that contains it.
std::u16string Page::BuildLearnedIdiomToken_zandor_20260610(std::u16string_view name) {
  return IdiomListRules::LearnedToken(NormalizeIdiomStoryName_zandor_20260610(name));
}

bool Page::IsIdiomStoryLearned_zandor_20260610(std::u16string_view name) {
  return IdiomListRules::IsLearned(HPrefs::Me().LearnedIdiomStories_zandor_20260610(), name);
}

bool Page::MarkIdiomStoryLearned_zandor_20260610(std::u16string_view name) {
  const std::u16string normalized = NormalizeIdiomStoryName_zandor_20260610(name);
  // An empty name would add a token without a story. Checking the record before appending keeps
  // one token per story, however often it or its parts are read.
  if (normalized.empty() || IsIdiomStoryLearned_zandor_20260610(normalized)) return false;
  HPrefs& prefs = HPrefs::Me();
  prefs.SetLearnedIdiomStories_zandor_20260610(prefs.LearnedIdiomStories_zandor_20260610() +
                                               IdiomListRules::LearnedToken(normalized));
  prefs.Flush(HPrefs::FlushPoint::IdiomStoryLearned);
  HZuvo::Me().AddOpList(u"成语故事已学戳[" + normalized + u"]");
  return true;
}

// The name is used as given, without normalizing, so a part is checked for its own content.
// Without a current engine the answer is false, which MarkIdiomStoryLearnedWhenRead treats like
// missing content: nothing is stamped.
bool Page::IdiomStoryContentExists(std::u16string_view storyName) {
  if (storyName.empty() || !engine::Engine::HasCurrent()) return false;
  const std::string path = engine::ToUtf8(u"成语SO/" + std::u16string(storyName));
  return engine::Engine::Current().Assets().Exists(path,
                                                   engine::AssetTraits<DataIdiom>::Extensions());
}

// The two names differ when a part was played: `played` decides whether there was anything to
// read, `focus` is the card's base name and receives the mark. Finishing one part therefore marks
// the whole card.
bool Page::MarkIdiomStoryLearnedWhenRead(std::u16string_view played, std::u16string_view focus) {
  if (!IdiomStoryContentExists(played)) {
    engine::Log::Info(u"[Idiom] 没有故事内容，不记已学：" + std::u16string(played));
    return false;
  }
  return MarkIdiomStoryLearned_zandor_20260610(focus);
}

// ---- building ----

void Page::Awake() {
  HZuvo& facade = HZuvo::Me();
  if (IdiomDataManager* data = contentData.Get()) _allIdioms = data->GetAllIdioms();
  const std::vector<std::shared_ptr<engine::Sprite>> thumbnails =
      facade.MyLoadAll<engine::Sprite>(kThumbnailFolder, UserType::CurrentLink);
  _allSprites.clear();
  // Cards follow the order of the story list, not that of the folder. Parts share a base name and
  // so find the same sprite, which is taken once: two parts of story A followed by story B, with
  // thumbnails A and B, give two sprites, A then B. Stories without a thumbnail get no card.
  for (const std::u16string& story : _allIdioms) {
    const std::string base = engine::ToUtf8(IdiomListRules::BaseName(story));
    // Null thumbnails are skipped here, so `_allSprites` holds no null and the code below can
    // dereference its entries unchecked.
    auto found = std::find_if(thumbnails.begin(), thumbnails.end(),
                              [&](const auto& s) { return s && s->SpriteName() == base; });
    if (found == thumbnails.end()) continue;
    if (std::find(_allSprites.begin(), _allSprites.end(), *found) != _allSprites.end()) continue;
    _allSprites.push_back(*found);
  }
  HPrefs& prefs = HPrefs::Me();
  const std::string title = engine::ToUtf8(prefs.ReadingIdiomTitle());
  auto start = std::find_if(_allSprites.begin(), _allSprites.end(),
                            [&](const auto& s) { return s->SpriteName() == title; });
  if (start == _allSprites.end()) {
    prefs.SetReadingIdiomTitle(kDefaultTitle);
    _startIndex = 0;
  } else {
    _startIndex = int(start - _allSprites.begin());
  }
  BuildCards();
  if (engine::CarouselScroller* carousel = advancedScroller.Get())
    _selectionListener = carousel->onSelectionChanged.Connect(
        engine::WeakBind(engine::Ref<Page>(this), [](Page& self, int) {
          const std::u16string centred = self.CardName(self.CentredIndex());
          engine::Log::Info(u"[Idiom] 居中：" + centred);
          self.UpdateGroupTab(centred, true);
        }));
}

// Needs `_allSprites`, `_allIdioms` and `_startIndex` from Awake. Without a carousel the cards are
// still made, just not handed to it, and CentredIndex then answers with the start index.
void Page::BuildCards() {
  engine::CarouselScroller* carousel = advancedScroller.Get();
  engine::GameObject* prefab = cardPrefab.Get();
  engine::GameObject* parent = controllerParent.Get();
  if (!prefab || !parent) {
    engine::Log::Warning("[Idiom] 成语卡片模板或容器缺失，不生成卡片");
    return;
  }
  for (size_t i = 0; i < _allSprites.size(); ++i) {
    const std::u16string base = engine::ToUtf16(_allSprites[i]->SpriteName());
    IdiomCardData data;
    data.sprite = _allSprites[i];
    data.sequelCount = IdiomListRules::SequelCount(_allIdioms, base);
    data.originalIdiomName = IdiomListRules::OriginalName(_allIdioms, base);
    engine::GameObject* card = engine::Instantiate(prefab, parent, false);
    if (!card) continue;
    // Either branch leaves the story name on the card object, because CardName reads it from there
    // for the tab marker and for playing.
    if (auto* item = card->GetComponent<FlowLineIdiomCardOnEveryItem>())
      item->Fill(data);
    else
      card->SetName(data.originalIdiomName);
    auto* rect = card->GetComponent<engine::RectTransform>();
    // The key is the thumbnail's base name, not the card's object name, so RefreshLearnedStamp can
    // reach the card from a part's name as well.
    _idiomToCard[base] = engine::Ref<engine::RectTransform>(rect);
    card->SetActive(true);
    // The carousel is given one group per card, so a card whose template has none gets one added.
    auto* group = card->GetComponent<engine::CanvasGroup>();
    if (!group) group = card->AddComponent<engine::CanvasGroup>();
    if (carousel) carousel->elementGroups.emplace_back(group);
    _allCards.emplace_back(card);
    if (carousel && int(i) == _startIndex) carousel->startElement.Reset(rect);
  }
  engine::Log::Info(u"[Idiom] 成语卡片：" + engine::ToUtf16(std::to_string(_allCards.size())) +
                    u"张，从" + (_allCards.empty() ? u"" : CardName(_startIndex)) + u"开始");
}

void Page::Start() {
  if (engine::GameObject* parent = controllerParent.Get())
    if (auto* rect = parent->GetComponent<engine::RectTransform>())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  // Not animated, so the marker is already in place when the page appears and does not slide in
  // from its template position.
  if (!_allCards.empty()) UpdateGroupTab(CardName(_startIndex), false);
  BuildDragHotZone();
}

// The reader is made beside the page and can outlive it, so the finish listener has to be taken
// off explicitly. An empty `_finishId` means that none was added or that it has already run.
void Page::OnDestroy() {
  _selectionListener.Disconnect();
  if (engine::GameObject* reader = _reader.Get())
    if (IGameIdiom* r = reader->GetComponent<IGameIdiom>(); r && _finishId)
      r->RemoveOnFinish(_finishId);
  _reader = {};
  _finishId = {};
}

void Page::BuildDragHotZone() {
  engine::CarouselScroller* carousel = advancedScroller.Get();
  if (!carousel) return;
  engine::GameObject* owner = carousel->gameObject();
  // The zone is recognised by its name, so a second call adds nothing.
  if (owner->Find(DRAG_HOT_ZONE_NAME_20260818)) return;
  auto* view = owner->GetComponent<engine::RectTransform>();
  if (!view) return;
  engine::GameObject* zone =
      engine::GameObject::Create(std::u16string(DRAG_HOT_ZONE_NAME_20260818), owner);
  // As first sibling the zone lies behind the carousel's other children, which keep their own
  // taps.
  zone->SetAsFirstSibling();
  auto* rect = zone->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetOffsetMin({0, 0});
  // The top edge is an offset from the anchor at half height. A view 1000 high at scale 1 gives
  // 1000 × 0.5 × 1 = 500, and at scale 0.8 it gives 400.
  rect->SetOffsetMax({0, view->Size().y * 0.5f * owner->LocalScale().y});
  zone->SetLocalScale({1, 1, 1});
  auto* image = zone->AddComponent<engine::Image>();
  // Fully transparent, yet still a raycast target: the image is there to catch drags, which the
  // forwarder passes to the carousel.
  image->color = engine::Color{1, 1, 1, 0};
  image->raycastTarget = true;
  auto* forwarder = zone->AddComponent<ScrollDragForwarder_zandor_20260818>();
  forwarder->target = engine::Ref<engine::CarouselScroller>(carousel);
}

// ---- cards ----

int Page::PositionOf(const engine::GameObject* card) const {
  // Null is refused before the loop, since an emptied Ref in `_allCards` also yields null and
  // would count as a match.
  if (!card) return -1;
  for (size_t i = 0; i < _allCards.size(); ++i)
    if (_allCards[i].Get() == card) return int(i);
  return -1;
}

// With a carousel, the answer is -1 when nothing is selected or when the selected element is not
// one of the cards. Callers must test for a negative index or pass it to CardName, which accepts
// it.
int Page::CentredIndex() const {
  engine::CarouselScroller* carousel = advancedScroller.Get();
  if (!carousel) return _allCards.empty() ? -1 : _startIndex;
  engine::RectTransform* selected = carousel->SelectedElement();
  return PositionOf(selected ? selected->gameObject() : nullptr);
}

engine::GameObject* Page::CentredCard() const {
  const int i = CentredIndex();
  return i < 0 ? nullptr : _allCards[size_t(i)].Get();
}

FlowLineIdiomCardOnEveryItem* Page::ItemOf(int index) const {
  if (index < 0 || index >= int(_allCards.size())) return nullptr;
  engine::GameObject* card = _allCards[size_t(index)].Get();
  return card ? card->GetComponent<FlowLineIdiomCardOnEveryItem>() : nullptr;
}

// An index out of range or a card that is gone gives an empty name, so the result of CentredIndex
// can be passed in unchecked.
std::u16string Page::CardName(int index) const {
  if (index < 0 || index >= int(_allCards.size())) return {};
  engine::GameObject* card = _allCards[size_t(index)].Get();
  return card ? card->Name() : std::u16string();
}

void Page::UpdateGroupTab(std::u16string_view name, bool animated) {
  IdiomDataManager* data = contentData.Get();
  engine::GameObject* marker = tabHighlight.Get();
  if (!data || !marker || name.empty()) return;
  const std::optional<std::u16string> group = data->GetGroupNameByIdiom(name);
  // The marker's own name is the record of the current group. Moves between cards of one group
  // stop here and do not restart the tween.
  if (!group || *group == marker->Name()) return;
  engine::GameObject* tab = nullptr;
  for (const auto& t : threeTabs)
    if (t && t->Name() == *group) tab = t.Get();
  // The name changes even when no tab matches, so the marker then stays put but the group counts
  // as current. The old tween is killed before the new position is set; left running, it would go
  // on pulling the marker to the previous tab.
  marker->SetName(*group);
  engine::TweenManager::Current().Kill(engine::TweenId(marker));
  if (!tab) return;
  const float x = tab->Position().x;
  if (animated) {
    engine::TweenMoveX(marker, x, kIdiomTabMove).SetEase(engine::Ease::InQuad);
  } else {
    engine::Vec3 p = marker->Position();
    p.x = x;
    marker->SetPosition(p);
  }
}

void Page::RefreshLearnedStamp(std::u16string_view name, bool animated) {
  const std::u16string base = NormalizeIdiomStoryName_zandor_20260610(name);
  auto it = _idiomToCard.find(base);
  if (it == _idiomToCard.end() || !it->second) return;
  if (auto* item = it->second->gameObject()->GetComponent<FlowLineIdiomCardOnEveryItem>())
    item->RefreshLearnedStamp(animated);
}

// ---- taps ----

void Page::OnClickTab(engine::Button* tab) {
  if (!tab) return;
  engine::Log::Info(u"[Idiom] 分组：" + tab->gameObject()->Name());
  IdiomDataManager* data = contentData.Get();
  const std::optional<std::u16string> first =
      data ? data->GetFirstIdiomByGroup(tab->gameObject()->Name()) : std::nullopt;
  if (first) HPrefs::Me().SetReadingIdiomTitle(*first);
  engine::RectTransform* target = nullptr;
  if (first)
    if (auto it = _idiomToCard.find(*first); it != _idiomToCard.end()) target = it->second.Get();
  // When the group yields no card, the first card of the row is the target, and the marker below
  // follows that card's group, not the tapped tab.
  if (!target && !_allCards.empty() && _allCards.front())
    target = _allCards.front()->GetComponent<engine::RectTransform>();
  if (!target) return;
  if (engine::CarouselScroller* carousel = advancedScroller.Get())
    carousel->ScrollTo(target, kIdiomTabScroll);
  UpdateGroupTab(target->gameObject()->Name(), true);
}

void Page::OnClickCenterBtnPlay(engine::Button* button) {
  if (!button) return;
  // The button may sit at any depth inside its card, so the walk goes up the parents until it
  // meets an object in `_allCards`. A button outside the cards ends at null, which gives position
  // -1 and no action.
  engine::GameObject* tapped = button->gameObject();
  while (tapped && PositionOf(tapped) < 0) tapped = tapped->Parent();
  const int a = CentredIndex();
  const int b = PositionOf(tapped);
  if (a < 0 || b < 0) return;
  if (a == b) {
    PlayStory(tapped->Name());
    return;
  }
  engine::CarouselScroller* carousel = advancedScroller.Get();
  // Distance is counted around the loop. With 6 cards, a card 2 places away one way is 4 away the
  // other, so the step goes the 2 way; at 3 and 3 it goes backward. The carousel moves a single
  // card even when the tapped one is further off.
  switch (IdiomListRules::CarouselStep(int(_allCards.size()), a, b)) {
    case IdiomListRules::Step::Forward:
      engine::Log::Info(u"[Idiom] 点" + tapped->Name() + u"：向前一张");
      if (carousel) carousel->Next();
      break;
    case IdiomListRules::Step::Backward:
      engine::Log::Info(u"[Idiom] 点" + tapped->Name() + u"：向后一张");
      if (carousel) carousel->Previous();
      break;
    case IdiomListRules::Step::None:
      break;
  }
  UpdateGroupTab(tapped->Name(), true);
}

void Page::OnClickSequelButton(engine::Button* button) {
  if (!button) return;
  // Fill puts the part's name on the button object, so that name is the story to play. Comparing
  // base names ignores part buttons of cards beside the centred one.
  const std::u16string name = button->gameObject()->Name();
  const std::u16string centred = CardName(CentredIndex());
  if (centred.empty() || IdiomListRules::BaseName(name) != IdiomListRules::BaseName(centred))
    return;
  PlayStory(name);
}

void Page::OnClickBtnPlayOnBottom() {
  const std::u16string centred = CardName(CentredIndex());
  if (!centred.empty()) PlayStory(centred);
}

void Page::PlayStory(const std::u16string& storyName) {
  // A second tap must not stack another reader over the first. A reader already waiting to be
  // destroyed does not block a new one.
  if (engine::GameObject* open = _reader.Get(); open && !open->IsDestroyPending()) return;
  HZuvo& facade = HZuvo::Me();
  // The template is loaded before anything is changed, so a failed load leaves the playing link,
  // the saved title and the page as they were.
  std::shared_ptr<engine::Template> reader =
      playingPage.empty() ? nullptr
                          : facade.MyLoad<engine::Template>(playingPage, UserType::CurrentScene);
  if (!reader || !reader->Root()) {
    engine::Log::Error(u"[Idiom] 成语故事模板读不出：" + playingPage);
    return;
  }
  facade.PlayRight();
  facade.SetPlayingLink(kStoryLink);
  // Taken from the centred card, not from `storyName`, which may be a part. Awake compares the
  // saved title with thumbnail names, so storing the base name makes the next visit start at this
  // card.
  const std::u16string focus = IdiomListRules::BaseName(CardName(CentredIndex()));
  HPrefs::Me().SetReadingIdiomTitle(focus);
  engine::GameObject* parent = gameObject()->Parent() ? gameObject()->Parent() : gameObject();
  engine::GameObject* made = engine::Instantiate(reader->Root(), parent, false);
  if (!made) return;
  // The story name is on the object before SetActive, so code that runs on activation can already
  // read it.
  made->SetName(storyName);
  _reader = engine::Ref<engine::GameObject>(made);
  if (FlowLineFeaturesSceneMono* screen = FlowLineFeaturesScene::Instance().myMono.Get())
    screen->idiomPlayingPage = _reader;
  made->SetActive(true);
  engine::Log::Info(u"[Idiom] 播放：" + storyName);
  // The reader covers the screen; the page waits under it, hidden, until the features screen's
  // back action shows it again.
  gameObject()->SetActive(false);
  if (IGameIdiom* r = made->GetComponent<IGameIdiom>()) {
    // The listener holds a Ref and its own copies of the names, because the page may be gone when
    // the story ends. Marking uses static helpers and comes before the Ref is tested, so the
    // record is kept in that case too.
    engine::Ref<Page> self(this);
    _finishId = r->AddOnFinish([self, storyName, focus] {
      engine::Log::Info(u"[Idiom] 读完：" + storyName);
      const bool newly = MarkIdiomStoryLearnedWhenRead(storyName, focus);
      if (newly) engine::Log::Info(u"[Idiom] 已学戳：" + focus);
      if (Page* me = self.Get()) {
        // Cleared so that OnDestroy does not try to remove a listener that has already run. The
        // stamp animates for a new mark, while a story read again shows it at rest.
        me->_finishId = {};
        me->RefreshLearnedStamp(focus, newly);
      }
      FlowLineFeaturesScene::Instance().OnCall(EnumSceneFeatures::OnClickBtnBack);
    });
  }
}

}  // namespace zuvo
