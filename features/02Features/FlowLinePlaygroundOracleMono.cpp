/*
 * Deals a matching game from one fixed pool of card objects: Start clones the template, and each
 * screen renames, refills and reshuffles those same clones. A card's object name is the shared
 * key, written by SetContentByScreenIdx and read back by PartnerOf and OnCardClick, so a pair is
 * found by name and not by position. Turning changes _clickTimes, and _currentScreen follows it.
 * Presses update selectedModern and selectedOracle together, and loading a screen clears both. The
 * pool has to be filled before the first screen is loaded.
 */
#include "features/02Features/FlowLinePlaygroundOracleMono.h"

#include <algorithm>
#include <random>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/HZuvoTimer.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/02Features/FlowLineOracleCardsMono.h"
#include "features/02Features/OracleCardFlip.h"
#include "features/02Features/OracleRules.h"

namespace zuvo {

using PlaygroundOracle = FlowLinePlaygroundOracleMono;

void PlaygroundOracle::Describe(engine::FieldList<PlaygroundOracle>& f) {
  using P = PlaygroundOracle;
  f.Field("panel", &P::panel)
      .Field("model", &P::model)
      .Field("btnFront", &P::btnFront)
      .Field("btnBack", &P::btnBack)
      .Field("showTitle", &P::showTitle)
      .Field("screenInfo", &P::screenInfo)
      .Field("_allWhiteWords", &P::_allWhiteWords)
      .Field("_allGbjThumbnail", &P::_allGbjThumbnail)
      .Field("_allCards", &P::_allCards)
      .Field("_currentScreen", &P::_currentScreen)
      .Field("_clickTimes", &P::_clickTimes)
      .Field("selectedModern", &P::selectedModern)
      .Field("selectedOracle", &P::selectedOracle)
      .Field("_smartTip", &P::_smartTip);
}

// The three method names are what a template binds to by string, so they must stay in step with
// it. The page arrows are absent because Start connects them in code.
void PlaygroundOracle::Register() {
  using P = PlaygroundOracle;
  engine::ComponentType::Register<P>("FlowLinePlaygroundOracleMono");
  engine::Methods::Register<P>("OnCardClick", &P::OnCardClick);
  engine::Methods::Register<P>("OnClickToggle", &P::OnClickToggle);
  engine::Methods::Register<P>("DoShakeCards", &P::DoShakeCards);
}

void PlaygroundOracle::Start() {
  HZuvo& z = HZuvo::Me();
  _allWhiteWords = OracleRules::Screens(OracleRules::FilledCharacters(), true);
  _allGbjThumbnail =
      z.MyLoadAll<engine::Sprite>(FlowLineOracleCardsMono::kPicturesPath, UserType::CurrentScene);
  FlowLinePlaygroundGBJOnEveryCard* source = model.Get();
  engine::GridLayoutGroup* grid = panel.Get();
  if (source && grid) {
    // 2 rows of 4 give 8 clones, kept in creation order: slots 0 to 3 later serve the modern
    // cards, 4 to 7 the oracle ones.
    for (int i = 0; i < _maxLineCount * _maxGridCount; ++i) {
      engine::GameObject* copy = engine::Instantiate(source->gameObject(), grid->gameObject());
      if (!copy) continue;
      auto* card = copy->GetComponent<FlowLinePlaygroundGBJOnEveryCard>();
      if (!card) continue;
      auto* box = copy->GetComponent<engine::BoxCollider2D>();
      if (!box) box = copy->AddComponent<engine::BoxCollider2D>();
      HZuvoExtension::Zuvo_FitSizeByRectTrans(box, 1);
      _allCards.emplace_back(card);
    }
    source->gameObject()->SetActive(false);
  } else {
    engine::Log::Error(u"[Oracle] 游乐场缺少卡片模板或网格");
  }
  _currentScreen = _clickTimes = 0;
  SetContentByScreenIdx(_currentScreen);
  UpdateScreenInfo();
  _smartTip = z.CreateAndBeginTimer(nullptr, gameObject(), z.GetAudioBySO(5, 0), 0, 6, 199);
  // The handlers hold a Ref and test it, so a click arriving after the page is gone does nothing.
  engine::Ref<PlaygroundOracle> self(this);
  if (engine::Button* b = btnFront.Get())
    _listeners += b->onClick.Connect([self] {
      if (self) self->OnClickBtnPrevious();
    });
  if (engine::Button* b = btnBack.Get())
    _listeners += b->onClick.Connect([self] {
      if (self) self->OnClickBtnNext();
    });
}

// Searches the loaded pictures by sprite name. A character without a picture yields null, which
// the caller answers by disabling the image.
std::shared_ptr<engine::Sprite> PlaygroundOracle::PictureOf(std::u16string_view c) const {
  const std::string name = engine::ToUtf8(OracleRules::PictureName(c));
  for (const auto& s : _allGbjThumbnail)
    if (s && s->SpriteName() == name) return s;
  return nullptr;
}

// Deals screen `index` onto the pool. An index outside _allWhiteWords leaves every card hidden, no
// pair selected and the old title in place, because the range check comes after the reset.
void PlaygroundOracle::SetContentByScreenIdx(int index) {
  selectedModern = selectedOracle = {};
  for (const auto& ref : _allCards)
    if (FlowLinePlaygroundGBJOnEveryCard* card = ref.Get()) card->gameObject()->SetActive(false);
  if (index < 0 || size_t(index) >= _allWhiteWords.size()) return;
  const std::u16string& screen = _allWhiteWords[size_t(index)];
  if (engine::Text* t = showTitle.Get()) t->SetText(OracleRules::ScreenTitle(screen));
  const std::u16string piece = OracleRules::ScreenCharacters(screen);
  std::vector<FlowLinePlaygroundGBJOnEveryCard*> used;
  for (size_t k = 0; k < piece.size() && k < size_t(_charactersPerPage); ++k) {
    // Skipping a filler leaves both its cards hidden by the reset above and keeps them out of the
    // shuffle.
    if (piece[k] == u'$') continue;
    const std::u16string c(1, piece[k]);
    for (const bool modern : {true, false}) {
      const size_t at = modern ? k : k + _charactersPerPage;
      if (at >= _allCards.size()) continue;
      FlowLinePlaygroundGBJOnEveryCard* card = _allCards[at].Get();
      if (!card) continue;
      card->gameObject()->SetName(c + std::u16string(modern ? OracleRules::kModernSuffix
                                                            : OracleRules::kOracleSuffix));
      if (engine::GameObject* front = card->cardFront.Get()) {
        engine::GameObject* holder = front->ChildCount() > 0 ? front->Child(0) : front;
        if (auto* image = holder->GetComponent<engine::Image>()) {
          image->SetSprite(PictureOf(c));
          if (image->sprite) image->SetNativeSize();
          // Cards are reused, so the image is switched on or off each time; otherwise one left
          // without a picture would stay blank on later screens.
          image->SetEnabled(image->sprite != nullptr);
        }
      }
      if (engine::GameObject* back = card->cardBack.Get())
        if (auto* text = back->GetComponentInChildren<engine::Text>(true)) text->SetText(c);
      // A screen opens with the modern cards' characters and the ancient cards' pictures up.
      card->cardState = modern ? FlowLinePlaygroundGBJOnEveryCard::CardState::Back
                               : FlowLinePlaygroundGBJOnEveryCard::CardState::Front;
      card->_isActive = false;
      // Init comes after cardState and _isActive are set, so it cannot meet values left from the
      // previous screen.
      card->Init();
      used.push_back(card);
    }
  }
  std::mt19937 fresh(uint32_t(engine::Random::Range(0, 1 << 30)));
  // Fisher-Yates shuffle: with 8 cards, position 7 swaps with one of 0 to 7, then position 6 with
  // one of 0 to 6, down to position 1.
  for (size_t i = used.size(); i > 1; --i) {
    std::uniform_int_distribution<size_t> pick(0, i - 1);
    std::swap(used[i - 1], used[pick(fresh)]);
  }
  std::u16string order;
  for (size_t i = 0; i < used.size(); ++i) {
    // Only the sibling order is shuffled. _allCards keeps its creation order, so the slot
    // arithmetic above still holds on the next screen.
    used[i]->gameObject()->SetSiblingIndex(int(i));
    used[i]->gameObject()->SetActive(true);
    order += used[i]->gameObject()->Name().substr(0, 1);
  }
  engine::Log::Info(u"[Oracle] 游乐场屏幕：" + OracleRules::Counter(_clickTimes, int(_allWhiteWords.size())) +
                    u"：" + piece + u"|" + order);
}

void PlaygroundOracle::UpdateScreenInfo() {
  if (engine::Text* t = screenInfo.Get())
    t->SetText(OracleRules::Counter(_clickTimes, int(_allWhiteWords.size())));
}

void PlaygroundOracle::OnClickBtnPrevious() {
  HZuvo::Me().PlayTurnPreviousPage();
  _clickTimes = OracleRules::Turn(_clickTimes, -1, int(_allWhiteWords.size()));
  _currentScreen = _clickTimes;
  UpdateScreenInfo();
  SetContentByScreenIdx(_currentScreen);
}

void PlaygroundOracle::OnClickBtnNext() {
  HZuvo::Me().PlayTurnNextPage();
  _clickTimes = OracleRules::Turn(_clickTimes, 1, int(_allWhiteWords.size()));
  _currentScreen = _clickTimes;
  UpdateScreenInfo();
  SetContentByScreenIdx(_currentScreen);
}

// Looks among active cards only, so names left on hidden cards from an earlier screen cannot
// match. The result is null for a null card, an empty wanted name or no match.
FlowLinePlaygroundGBJOnEveryCard* PlaygroundOracle::PartnerOf(
    FlowLinePlaygroundGBJOnEveryCard* card) const {
  if (!card) return nullptr;
  const std::u16string want = OracleRules::PartnerName(card->gameObject()->Name());
  if (want.empty()) return nullptr;
  for (const auto& ref : _allCards)
    if (FlowLinePlaygroundGBJOnEveryCard* other = ref.Get();
        other && other != card && other->gameObject()->ActiveSelf() &&
        other->gameObject()->Name() == want)
      return other;
  return nullptr;
}

// An unselected card turns the old pair back and its own pair over; a selected one makes both
// halves vanish. Pressing A, B, B thus turns A's pair, turns it back while B's turns over, then
// hides B's. A missing partner is null and skipped by the loops.
void PlaygroundOracle::OnCardClick(FlowLinePlaygroundGBJOnEveryCard* card) {
  if (!card) return;
  FlowLinePlaygroundGBJOnEveryCard* partner = PartnerOf(card);
  const bool modern = card->gameObject()->Name().ends_with(OracleRules::kModernSuffix);
  FlowLinePlaygroundGBJOnEveryCard* newModern = modern ? card : partner;
  FlowLinePlaygroundGBJOnEveryCard* newOracle = modern ? partner : card;
  const std::u16string c = OracleRules::CharacterOf(card->gameObject()->Name());
  if (card == selectedModern.Get() || card == selectedOracle.Get()) {
    for (auto* g : {selectedModern.Get(), selectedOracle.Get()})
      if (g) g->gameObject()->SetActive(false);
    // Clearing the selection keeps the next press from flipping the two hidden cards.
    selectedModern = selectedOracle = {};
    engine::Log::Info(u"[Oracle] 游乐场消失：" + c);
    return;
  }
  for (auto* g : {selectedModern.Get(), selectedOracle.Get()})
    if (g) g->StartFlip();
  selectedModern = engine::Ref<FlowLinePlaygroundGBJOnEveryCard>(newModern);
  selectedOracle = engine::Ref<FlowLinePlaygroundGBJOnEveryCard>(newOracle);
  for (auto* g : {newModern, newOracle})
    if (g) g->StartFlip();
  engine::Log::Info(u"[Oracle] 游乐场翻开：" + c);
}

void PlaygroundOracle::OnClickToggle(engine::Toggle* toggle) {
  if (!toggle) return;
  PlaygroundToggleLook(toggle);
  DoShakeCards();
}

// Goes over the whole pool, cards hidden at the moment included.
void PlaygroundOracle::DoShakeCards() {
  for (const auto& ref : _allCards)
    if (ref) OracleShakeCard(ref->gameObject());
}

void PlaygroundOracle::OnDestroy() {
  HZuvo& z = HZuvo::Me();
  if (!z.IsDashboardDone()) z.BeginMyGCCollectForBundle();
}

}  // namespace zuvo
