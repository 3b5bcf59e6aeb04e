/*
 * Runs the game's card list and its side of the change to and from the animation page. Start
 * collects rows, thumbnails and the card copies, then fills the current page; the page buttons get
 * a new counter and first row from PlaygroundRules and refill the same cards instead of making new
 * ones. Card presses are passed to the FlowLinePlayground controller, which holds this object as
 * gBJ. The two switches write their state to the shared dashboard object.
 */
#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJMono.h"

#include <string>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/HZuvoTimer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/02Features/OracleCardFlip.h"
#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJOnRudder.h"
#include "features/02PlayGround/02GuBianJin/PlaygroundRules.h"
#include "features/02PlayGround/FlowLinePlayground.h"
#include "features/02PlayGround/FlowLinePlaygroundMono.h"

namespace zuvo {

using GBJGame = FlowLinePlaygroundGBJMono;
using GBJCardOfGame = FlowLinePlaygroundGBJOnEveryCard;

void GBJGame::Describe(engine::FieldList<GBJGame>& f) {
  f.Field("panel", &GBJGame::panel)
      .Field("model", &GBJGame::model)
      .Field("btnFront", &GBJGame::btnFront)
      .Field("btnBack", &GBJGame::btnBack)
      .Field("showTitle", &GBJGame::showTitle)
      .Field("screenInfo", &GBJGame::screenInfo)
      .Field("showSubtitle", &GBJGame::showSubtitle)
      .Field("imgShowAnim", &GBJGame::imgShowAnim)
      .Field("toggleAnim", &GBJGame::toggleAnim)
      .Field("toggleAudio", &GBJGame::toggleAudio)
      .Field("wheelStand", &GBJGame::wheelStand)
      .Field("_allWhiteWords", &GBJGame::_allWhiteWords)
      .Field("_allGbjThumbnail", &GBJGame::_allGbjThumbnail)
      .Field("_allCards", &GBJGame::_allCards)
      .Field("_currentScreen", &GBJGame::_currentScreen)
      .Field("_clickTimes", &GBJGame::_clickTimes)
      .Field("_smartTip", &GBJGame::_smartTip)
      .Field("_isFirstClick", &GBJGame::_isFirstClick)
      .Field("_touchGo", &GBJGame::_touchGo)
      .Field("rudder", &GBJGame::rudder);
}

void GBJGame::Register() {
  engine::ComponentType::Register<GBJGame>("FlowLinePlaygroundGBJMono");
  engine::Methods::Register<GBJGame>("OnCardPress", &GBJGame::OnCardPress);
  engine::Methods::Register<GBJGame>("OnClickToggle", &GBJGame::OnClickToggle);
  engine::Methods::Register<GBJGame>("DoShakeCards", &GBJGame::DoShakeCards);
}

// Done in Awake so that gBJ is there when the rudder's Start reads it to hand over its own
// reference.
void GBJGame::Awake() {
  FlowLinePlayground::Instance().gBJ = engine::Ref<GBJGame>(this);
}

// Prefers the reference FitScreen stored; without one, the image's parent is taken, and the result
// is null when there is no image either.
engine::GameObject* GBJGame::AnimationPanel() const {
  if (engine::GameObject* panel = _animPanel.Get()) return panel;
  engine::Image* image = imgShowAnim.Get();
  return image ? image->gameObject()->Parent() : nullptr;
}

engine::GameObject* GBJGame::SubtitlePanel() const {
  engine::Text* text = showSubtitle.Get();
  engine::GameObject* up = text ? text->gameObject()->Parent() : nullptr;
  return up ? up->Parent() : nullptr;
}

void GBJGame::FitScreen() {
  HZuvo& z = HZuvo::Me();
  if (engine::GridLayoutGroup* grid = panel.Get())
    grid->padding.bottom = z.IsPad() || z.IsNewiPadmini_Deprecated() ? 0
                           : z.IsWidePhone()                         ? 15
                                                                     : 30;
  engine::GameObject* anim = AnimationPanel();
  _animPanel = engine::Ref<engine::GameObject>(anim);
  if (anim) {
    // When the game is itself the root there is nowhere higher to go: the panel stays a child and
    // is hidden and destroyed with the game.
    engine::GameObject* top = gameObject()->Root();
    if (top && top != gameObject()) anim->SetParent(top, false);
  }
  // The wheel turns under the camera's coordinates: its stand lives in the world.
  if (engine::GameObject* stand = wheelStand.Get()) stand->SetParent(nullptr, false);
}

void GBJGame::Start() {
  HZuvo& z = HZuvo::Me();
  z.SetPlayingLink(FlowLinePlaygroundMono::kListLink);
  FindToucher();
  FitScreen();
  const PlaygroundRules::Rows rows = PlaygroundRules::AllShowingWords(PlaygroundRules::Themes());
  _allWhiteWords = rows.rows;
  _pageCount = rows.pages;
  _allGbjThumbnail = z.MyLoadAll<engine::Sprite>(kThumbnailsPath, UserType::CurrentScene);
  // The index and the cards have to exist before SetContentByScreenIdx below: it looks sprites up
  // in the one and writes into the other.
  IndexThumbnails();
  _allCards = CreateAllEmptyGrids();
  if (engine::GameObject* sub = SubtitlePanel()) sub->SetActive(false);
  if (engine::GameObject* anim = AnimationPanel()) anim->SetActive(false);
  if (engine::GameObject* stand = wheelStand.Get()) stand->SetActive(false);
  if (engine::GameObject* toucher = _touchGo.Get()) toucher->SetActive(false);
  SetContentByScreenIdx(_currentScreen);
  UpdateScreenInfo(_pageCount);
  LogPage();
  // The hint at once, then 6 s after each firing has ended (the timer drops its clip after the
  // second, so it is heard twice).
  _smartTip = z.CreateAndBeginTimer(nullptr, gameObject(), z.GetAudioBySO(5, 0), 0, 6, 199);
  engine::Log::Info(u"[Playground] 古变今提示音开始");
  // The listeners capture a Ref and test it, so a click arriving after the game is destroyed does
  // nothing; the page count is read at click time.
  engine::Ref<GBJGame> self(this);
  if (engine::Button* b = btnFront.Get())
    _listeners += b->onClick.Connect([self] {
      if (self) self->OnClickBtnPrevious(self->_pageCount);
    });
  if (engine::Button* b = btnBack.Get())
    _listeners += b->onClick.Connect([self] {
      if (self) self->OnClickBtnNext(self->_pageCount);
    });
  // Both are set off before their listeners are connected, so this reset plays no click and shakes
  // no cards.
  if (engine::Toggle* t = toggleAnim.Get()) t->SetIsOn(false);
  if (engine::Toggle* t = toggleAudio.Get()) t->SetIsOn(false);
  if (engine::Toggle* t = toggleAnim.Get())
    _listeners += t->onValueChanged.Connect([self](bool on) {
      if (self) self->OnAnimToggled(on);
    });
  if (engine::Toggle* t = toggleAudio.Get())
    _listeners += t->onValueChanged.Connect([self](bool on) {
      if (self) self->OnAudioToggled(on);
    });
}

// Keeps a toucher that is already set. Otherwise it looks in the game's own tree, then in the
// animation panel, which FitScreen may have moved out of that tree, then in the shared dictionary.
// If none has it, the reference stays empty and the users of _touchGo skip it.
void GBJGame::FindToucher() {
  if (_touchGo) return;
  engine::GameObject* found = nullptr;
  auto look = [&found](engine::GameObject& g) {
    if (!found && g.Name() == kToucherName) found = &g;
    return !found;
  };
  gameObject()->Walk(look);
  if (!found)
    if (engine::GameObject* anim = AnimationPanel()) anim->Walk(look);
  if (!found) found = HZuvo::Me().FindActiveGOInDict(kToucherName).Get();
  _touchGo = engine::Ref<engine::GameObject>(found);
}

// Makes 3 * 6 = 18 copies in row order, so the card for row 2, column 4 is entry 2 * 6 + 4 = 16,
// the index SetContentByScreenIdx uses. Without a model or grid the list is empty, and a page
// change updates just the title and counter.
std::vector<engine::Ref<GBJCardOfGame>> GBJGame::CreateAllEmptyGrids() {
  std::vector<engine::Ref<GBJCardOfGame>> cards;
  GBJCardOfGame* source = model.Get();
  engine::GridLayoutGroup* grid = panel.Get();
  if (!source || !grid) {
    engine::Log::Error(u"[Playground] 古变今缺少卡片模板或网格");
    return cards;
  }
  for (int i = 0; i < _maxLineCount * _maxGridCount; ++i) {
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), grid->gameObject());
    if (!copy) continue;
    auto* card = copy->GetComponent<GBJCardOfGame>();
    if (!card) continue;
    auto* box = copy->GetComponent<engine::BoxCollider2D>();
    if (!box) box = copy->AddComponent<engine::BoxCollider2D>();
    HZuvoExtension::Zuvo_FitSizeByRectTrans(box, 1);
    cards.emplace_back(card);
  }
  // Hidden last, so the model does not show up as a nineteenth card.
  source->gameObject()->SetActive(false);
  return cards;
}

std::shared_ptr<engine::Sprite> GBJGame::ThumbnailOf(std::u16string_view c) const {
  const auto found = _thumbnailByWord.find(std::u16string(c));
  return found == _thumbnailByWord.end() ? nullptr : found->second;
}

// Files the sprite "天0001" under "天". The suffix is four ASCII bytes, so cutting it from the UTF-8
// name never splits a character. A name that is just the suffix is passed over, since its key
// would be empty, and emplace keeps the first of two sprites with the same name.
void GBJGame::IndexThumbnails() {
  _thumbnailByWord.clear();
  constexpr std::string_view kSuffix = "0001";
  for (const auto& s : _allGbjThumbnail) {
    if (!s) continue;
    const std::string& name = s->SpriteName();
    if (name.size() > kSuffix.size() && name.ends_with(kSuffix))
      _thumbnailByWord.emplace(engine::ToUtf16(name.substr(0, name.size() - kSuffix.size())), s);
  }
}

// Here index is a row, not a page number: index 3 shows rows 3, 4 and 5 under the title of row 3.
// Face-down cards are sent back to their front first, even when the index then proves out of range
// and the contents stay as they are.
void GBJGame::SetContentByScreenIdx(int index) {
  // TurnFront acts only on a card that is face down and not turning: the others are left be.
  for (const auto& ref : _allCards)
    if (ref && !ref->IsFront() && !ref->_isActive)
      StartCoroutine(GBJCardOfGame::TurnFront(ref), "GBJGame.TurnFront");
  if (index < 0 || size_t(index) >= _allWhiteWords.size()) return;
  if (engine::Text* t = showTitle.Get())
    t->SetText(PlaygroundRules::RowTitle(_allWhiteWords[size_t(index)]));
  for (int row = 0; row < _maxLineCount; ++row) {
    // A row past the end counts as empty, so its six cards are hidden instead of still showing the
    // previous page's characters.
    const size_t r = size_t(index + row);
    const std::u16string chars =
        r < _allWhiteWords.size() ? PlaygroundRules::RowCharacters(_allWhiteWords[r]) : u"";
    for (int col = 0; col < _maxGridCount; ++col) {
      const size_t at = size_t(row * _maxGridCount + col);
      GBJCardOfGame* card = at < _allCards.size() ? _allCards[at].Get() : nullptr;
      if (!card) continue;
      const char16_t c = size_t(col) < chars.size() ? chars[size_t(col)] : PlaygroundRules::kEmpty;
      if (c == PlaygroundRules::kEmpty) {
        // A hidden card keeps its former sprite, text and name, which is why LogPage takes active
        // cards alone.
        card->gameObject()->SetActive(false);
        continue;
      }
      const std::u16string word(1, c);
      if (engine::GameObject* front = card->cardFront.Get()) {
        engine::GameObject* holder = front->ChildCount() > 0 ? front->Child(0) : front;
        if (auto* image = holder->GetComponent<engine::Image>()) {
          // A character without a thumbnail gives a null sprite: the image is switched off, so no
          // blank box is left on the card, and the sizing, which needs a sprite, is skipped.
          image->SetSprite(ThumbnailOf(word));
          if (image->sprite) image->SetNativeSize();
          image->SetEnabled(image->sprite != nullptr);
        }
      }
      // The argument true includes inactive objects, as the back may be switched off while the
      // card lies face up.
      if (engine::GameObject* back = card->cardBack.Get())
        if (auto* text = back->GetComponentInChildren<engine::Text>(true)) text->SetText(word);
      card->gameObject()->SetName(word);
      card->gameObject()->SetActive(true);
    }
  }
}

void GBJGame::LogPage() const {
  std::u16string shown;
  for (const auto& ref : _allCards)
    if (ref && ref->gameObject()->ActiveSelf()) shown += ref->gameObject()->Name();
  engine::Log::Info(u"[Playground] 古变今页：" + PlaygroundRules::Counter(_clickTimes, _pageCount) +
                    u"：" + shown);
}

void GBJGame::UpdateScreenInfo(int pages) {
  if (engine::Text* t = screenInfo.Get()) t->SetText(PlaygroundRules::Counter(_clickTimes, pages));
}

void GBJGame::OnClickBtnPrevious(int pages) {
  HZuvo::Me().PlayTurnPreviousPage();
  // Counter and first row come from the rule as a pair and are stored together; changing one alone
  // would make the counter disagree with the cards. LogPage runs last because it reads the names
  // SetContentByScreenIdx has just given.
  const PlaygroundRules::Page p = PlaygroundRules::Previous({_clickTimes, _currentScreen}, pages);
  _clickTimes = p.clickTimes;
  _currentScreen = p.currentScreen;
  UpdateScreenInfo(pages);
  SetContentByScreenIdx(_currentScreen);
  LogPage();
}

void GBJGame::OnClickBtnNext(int pages) {
  HZuvo::Me().PlayTurnNextPage();
  const PlaygroundRules::Page p = PlaygroundRules::Next({_clickTimes, _currentScreen}, pages);
  _clickTimes = p.clickTimes;
  _currentScreen = p.currentScreen;
  UpdateScreenInfo(pages);
  SetContentByScreenIdx(_currentScreen);
  LogPage();
}

void GBJGame::OnCardPress(GBJCardOfGame* card) {
  FlowLinePlayground::Instance().PressCard(card);
}

void GBJGame::ShowOrHideFirstPage(bool showList) {
  if (!showList)
    if (engine::GameObject* toucher = _touchGo.Get()) toucher->SetActive(true);
  gameObject()->SetActive(showList);
  // FitScreen may have moved the panel, and does move the stand, out of this object, so they need
  // switching of their own and can be shown while the list is inactive.
  if (engine::GameObject* anim = AnimationPanel()) anim->SetActive(!showList);
  if (engine::GameObject* stand = wheelStand.Get()) stand->SetActive(!showList);
}

// Acts once: the flag makes later calls return early, and the reference is emptied after the
// cancel.
void GBJGame::DestroySmartTip() {
  if (!_isFirstClick) return;
  _isFirstClick = false;
  if (HZuvoTimer* tip = _smartTip.Get()) tip->CancelThenDestroy();
  _smartTip = {};
}

// Sound may not stay on without the animation, so switching this off also switches sound off.
// OnAudioToggled touches this switch only when sound goes on, so the two cannot call each other
// endlessly.
void GBJGame::OnAnimToggled(bool on) {
  DashboardMono& state = HZuvo::Me().Dashboard();
  if (!on && state.canPlayAudio)
    if (engine::Toggle* audio = toggleAudio.Get()) audio->SetIsOn(false);
  HZuvo::Me().Dashboard().canPlayAnim = on;
  HZuvo::Me().PlayClick(true);
  OnClickToggle(toggleAnim.Get());
}

void GBJGame::OnAudioToggled(bool on) {
  if (on && !HZuvo::Me().Dashboard().canPlayAnim)
    if (engine::Toggle* anim = toggleAnim.Get()) anim->SetIsOn(true);
  HZuvo::Me().Dashboard().canPlayAudio = on;
  HZuvo::Me().PlayClick(true);
  OnClickToggle(toggleAudio.Get());
}

void GBJGame::OnClickToggle(engine::Toggle* toggle) {
  if (!toggle) return;
  PlaygroundToggleLook(toggle);
  engine::Log::Info(u"[Playground] 开关：" + toggle->gameObject()->Name() +
                    (toggle->isOn ? u" 开" : u" 关"));
  DoShakeCards();
}

void GBJGame::DoShakeCards() {
  for (const auto& ref : _allCards)
    if (ref) OracleShakeCard(ref->gameObject());
}

void GBJGame::SwitchToList() {
  HZuvo& z = HZuvo::Me();
  z.SetPlayingLink(FlowLinePlaygroundMono::kListLink);
  FindToucher();
  if (engine::GameObject* toucher = _touchGo.Get()) toucher->SetActive(false);
  // Reactivates this object before the steps below, which end with a coroutine started on it.
  ShowOrHideFirstPage(true);
  z.Dashboard().currentGBJIdx = 0;
  if (engine::GameObject* sub = SubtitlePanel()) sub->SetActive(false);
  if (engine::Image* image = imgShowAnim.Get()) {
    engine::GameObject* g = image->gameObject();
    // Tweens are stopped before x is set to 0, since a running one could write its own position
    // over it; y and z keep their values.
    engine::TweenManager::Current().Kill(engine::TweenId(g));
    engine::Vec3 at = g->LocalPosition();
    g->SetLocalPosition({0, at.y, at.z});
    if (auto* source = g->GetComponent<engine::AudioSource>())
      HZuvoExtension::Zuvo_FadeOut_Stop(source, 1);
  }
  if (engine::GameObject* anim = AnimationPanel()) anim->SetActive(false);
  if (FlowLinePlaygroundMono* scene = FlowLinePlayground::Instance().myMono.Get())
    if (scene->choosedCard)
      StartCoroutine(GBJCardOfGame::TurnFront(scene->choosedCard), "GBJGame.TurnFront");
}

void GBJGame::OnDestroy() {
  HZuvo& z = HZuvo::Me();
  // The dashboard is written to only while IsDashboardDone is false, and the closing collection
  // follows the same condition.
  if (!z.IsDashboardDone()) {
    z.Dashboard().canPlayAudio = false;
    z.Dashboard().canPlayAnim = false;
  }
  // A panel still under this object goes with it; one that FitScreen moved out has to be destroyed
  // explicitly, as does the stand.
  if (engine::GameObject* anim = _animPanel.Get(); anim && !anim->IsChildOf(gameObject()))
    engine::Destroy(anim);
  if (engine::GameObject* stand = wheelStand.Get()) engine::Destroy(stand);
  if (!z.IsDashboardDone()) z.BeginMyGCCollectForBundle();
}

}  // namespace zuvo
