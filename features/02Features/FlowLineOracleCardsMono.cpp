/*
 * Runs a card-matching page of ancient and modern characters. Start loads the table and pictures,
 * builds a fixed pool of cards and shows the opening screen; the arrows then change _currentScreen
 * and call ShowScreen, which refills the same cards and links the pairs. A tap acts on chosenCard,
 * which has to be set before OnClickCard runs, and the reading type picked by the toggles decides
 * which audio ReadCharacter plays. Awake registers the page and may switch its canvas; OnDestroy
 * undoes both and stores the state.
 */
#include "features/02Features/FlowLineOracleCardsMono.h"

#include <algorithm>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02Features/OracleCardFlip.h"
#include "features/02Features/OracleRules.h"
#include "services/ToggleBesideMarker.h"

namespace zuvo {

void FlowLineOracleCardsMono::Describe(engine::FieldList<FlowLineOracleCardsMono>& f) {
  using P = FlowLineOracleCardsMono;
  f.Field("panel", &P::panel)
      .Field("model", &P::model)
      .Field("btnFront", &P::btnFront)
      .Field("btnBack", &P::btnBack)
      .Field("showTitle", &P::showTitle)
      .Field("screenInfo", &P::screenInfo)
      .Field("lineDrawer", &P::lineDrawer)
      .Field("highlightToggle", &P::highlightToggle)
      .Field("showTip", &P::showTip)
      .Field("_allWhiteWords", &P::_allWhiteWords)
      .Field("_allGbjThumbnail", &P::_allGbjThumbnail)
      .Field("_allCards", &P::_allCards)
      .Field("_currentScreen", &P::_currentScreen)
      .Field("chosenCard", &P::chosenCard)
      .Field("_readingType", &P::_readingType);
}

void FlowLineOracleCardsMono::Register() {
  using P = FlowLineOracleCardsMono;
  engine::ComponentType::Register<P>("FlowLineOracleCardsMono");
  engine::Methods::Register<P>("OnClickCard", &P::OnClickCard);
  engine::Methods::Register<P>("OnClickReadingTypeToggle", &P::OnClickReadingTypeToggle);
  engine::Methods::Register<P>("DoShakeCards", &P::DoShakeCards);
}

void FlowLineOracleCardsMono::Awake() {
  if (FlowLineFeaturesSceneMono* screen = FlowLineFeaturesScene::Instance().myMono.Get())
    screen->oracleController = engine::Ref<engine::Component>(this);
  PutCanvasInCameraSpace();
}

void FlowLineOracleCardsMono::PutCanvasInCameraSpace() {
  engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  // Only a root canvas in overlay mode is switched, and only when there is a main camera;
  // otherwise _switchedCanvas stays empty. OnDestroy relies on that to put back only a canvas this
  // page has changed.
  if (!root || root->renderMode != engine::Canvas::RenderMode::ScreenSpaceOverlay) return;
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  root->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
  root->worldCamera = engine::Ref<engine::Camera>(camera);
  root->UpdateRoot();
  _switchedCanvas = engine::Ref<engine::Canvas>(root);
}

void FlowLineOracleCardsMono::Start() {
  HZuvo& z = HZuvo::Me();
  z.SetPlayingLink(u"古变今列表");
  const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
  // Long side over short side, so the orientation does not matter: 1920 by 1080 and 1080 by 1920
  // both give about 1.78. The floor of 1 keeps a zero-sized screen from dividing by zero.
  const float ratio = std::max(w, h) / std::max(1.0f, std::min(w, h));
  if (engine::GridLayoutGroup* grid = panel.Get())
    grid->padding.bottom = OracleRules::BottomInset(ratio);
  // The order matters from here: the table gives OpeningScreen its count, the pictures have to be
  // loaded before PictureOf first builds its map, and ShowScreen can only fill cards that
  // CreateCards has made.
  _allWhiteWords = OracleRules::Screens();
  _allGbjThumbnail = z.MyLoadAll<engine::Sprite>(kPicturesPath, UserType::CurrentScene);
  if (_allGbjThumbnail.empty()) engine::Log::Warning(u"[Oracle] 没有古变今的缩略图");
  CreateCards();
  _currentScreen = OracleRules::OpeningScreen(HPrefs::Me().OracleCardsPageNum(),
                                              int(_allWhiteWords.size()));
  ShowScreen(_currentScreen);
  UpdateScreenInfo();
  // The listeners hold a Ref, not a bare this, so a click that arrives after the page is gone does
  // nothing.
  engine::Ref<FlowLineOracleCardsMono> self(this);
  if (engine::Button* b = btnFront.Get())
    _listeners += b->onClick.Connect([self] {
      if (self) self->OnClickBtnPrevious();
    });
  if (engine::Button* b = btnBack.Get())
    _listeners += b->onClick.Connect([self] {
      if (self) self->OnClickBtnNext();
    });
  SetUpReadingType();
}

void FlowLineOracleCardsMono::CreateCards() {
  OnEveryOracleCardMono* source = model.Get();
  engine::GridLayoutGroup* grid = panel.Get();
  if (!source || !grid) {
    engine::Log::Error(u"[Oracle] 缺少卡片模板或网格");
    return;
  }
  // 2 * 4 = 8 cards, enough for a screen of four characters with two cards each. They are made
  // once and refilled by ShowScreen.
  for (int i = 0; i < _maxLineCount * _maxGridCount; ++i) {
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), grid->gameObject());
    if (!copy) continue;
    copy->SetActive(true);
    auto* card = copy->GetComponent<OnEveryOracleCardMono>();
    if (!card) continue;
    auto* box = copy->GetComponent<engine::BoxCollider2D>();
    if (!box) box = copy->AddComponent<engine::BoxCollider2D>();
    HZuvoExtension::Zuvo_FitSizeByRectTrans(box, 1);
    _allCards.emplace_back(card);
  }
  if (engine::GameObject* m = source->gameObject(); m->ActiveSelf()) m->SetActive(false);
}

std::shared_ptr<engine::Sprite> FlowLineOracleCardsMono::PictureOf(std::u16string_view c) const {
  // Once the map holds something it is not rebuilt, so pictures loaded later would not be found.
  // emplace keeps the first of two sprites with the same name.
  if (_pictureByName.empty())
    for (const auto& s : _allGbjThumbnail)
      if (s) _pictureByName.emplace(s->SpriteName(), s);
  const auto found = _pictureByName.find(engine::ToUtf8(OracleRules::PictureName(c)));
  return found == _pictureByName.end() ? nullptr : found->second;
}

// Refills the pool in two passes: the first clears old state and links, the second sets faces,
// names and pairs. It does not store index, so callers set _currentScreen themselves. An index
// outside the table hides all the cards and leaves the title as it was.
void FlowLineOracleCardsMono::ShowScreen(int index) {
  HZuvo& z = HZuvo::Me();
  if (engine::AudioSource* narration = z.GetPlayerSubtitle()) narration->Pause();
  if (LineDrawer* line = lineDrawer.Get()) line->ClearLine();
  chosenCard = {};
  const bool known = index >= 0 && size_t(index) < _allWhiteWords.size();
  const std::u16string piece =
      known ? OracleRules::ScreenCharacters(_allWhiteWords[size_t(index)]) : std::u16string();
  // The cards this screen uses stay shown while they are set again; the others are hidden.
  for (size_t i = 0; i < _allCards.size(); ++i) {
    OnEveryOracleCardMono* card = _allCards[i].Get();
    if (!card) continue;
    // Two cards a character: with 3 characters, cards 0 to 5 stay and 6 and 7 are hidden. For an
    // unknown index piece is empty, so the limit is 0.
    if (i >= 2 * piece.size() && card->gameObject()->ActiveSelf())
      card->gameObject()->SetActive(false);
    if (engine::GameObject* front = card->cardFront.Get(); front && !front->ActiveSelf())
      front->SetActive(true);
    card->ResetStatus();
    // The second pass links only the pairs of the new screen, so an old link left here could tie a
    // card to a stranger.
    card->linkCard = {};
  }
  if (!known) return;
  if (engine::Text* t = showTitle.Get())
    t->SetText(OracleRules::ScreenTitle(_allWhiteWords[size_t(index)]));
  std::u16string shuffled = piece;
  // A Fisher-Yates shuffle from the end: with four characters i runs 4, 3, 2 and place i - 1 swaps
  // with a drawn place. Range has to leave out its upper bound, or the draw could land past the
  // last character.
  for (size_t i = shuffled.size(); i > 1; --i)
    std::swap(shuffled[i - 1], shuffled[size_t(engine::Random::Range(0, int(i)))]);
  const std::u16string all = piece + shuffled;
  for (size_t i = 0; i < all.size() && i < _allCards.size(); ++i) {
    OnEveryOracleCardMono* card = _allCards[i].Get();
    if (!card) continue;
    const std::u16string c(1, all[i]);
    if (engine::GameObject* front = card->cardFront.Get()) {
      engine::GameObject* holder = front->ChildCount() > 0 ? front->Child(0) : front;
      if (auto* image = holder->GetComponent<engine::Image>()) {
        image->SetSprite(PictureOf(c));
        if (image->sprite) image->SetNativeSize();
        image->SetEnabled(image->sprite != nullptr);
      }
    }
    if (engine::GameObject* back = card->cardBack.Get())
      if (auto* text = back->GetComponentInChildren<engine::Text>(true)) text->SetText(c);
    if (!card->gameObject()->ActiveSelf()) card->gameObject()->SetActive(true);
    OnEveryOracleCardMono* partner = nullptr;
    // The place of a modern card's character in piece is also the index of its ancient card. For
    // ABCD shuffled to CADB the cards read ABCDCADB: card 4 is C, find gives 2, and cards 4 and 2
    // are linked. That index is below i and so inside _allCards. Find returns the first match, so
    // the characters of one screen have to differ.
    if (i >= piece.size())
      if (OnEveryOracleCardMono* ancient = _allCards[piece.find(all[i])].Get()) partner = ancient;
    if (partner) {
      partner->linkCard = engine::Ref<OnEveryOracleCardMono>(card);
      card->linkCard = engine::Ref<OnEveryOracleCardMono>(partner);
    }
    const bool placed = i >= piece.size();
    // OnClickCard gets the character back from this name through CharacterOf, so the suffix is
    // more than a label.
    card->gameObject()->SetName(
        c + std::u16string(placed ? OracleRules::kModernSuffix : OracleRules::kOracleSuffix));
    if (placed)
      card->StartTurnBack();
    else
      card->StartTurnFront();
  }
  engine::Log::Info(u"[Oracle] 屏幕：" + OracleRules::Counter(index, int(_allWhiteWords.size())) +
                    u"：" + piece + u"|" + shuffled);
}

void FlowLineOracleCardsMono::UpdateScreenInfo() {
  if (engine::Text* t = screenInfo.Get())
    t->SetText(OracleRules::Counter(_currentScreen, int(_allWhiteWords.size())));
}

void FlowLineOracleCardsMono::OnClickBtnPrevious() {
  HZuvo::Me().PlayTurnPreviousPage();
  _currentScreen = OracleRules::Turn(_currentScreen, -1, int(_allWhiteWords.size()));
  UpdateScreenInfo();
  ShowScreen(_currentScreen);
}

void FlowLineOracleCardsMono::OnClickBtnNext() {
  HZuvo::Me().PlayTurnNextPage();
  _currentScreen = OracleRules::Turn(_currentScreen, 1, int(_allWhiteWords.size()));
  UpdateScreenInfo();
  ShowScreen(_currentScreen);
}

void FlowLineOracleCardsMono::ReadCharacter(std::u16string_view character) const {
  HZuvo& z = HZuvo::Me();
  if (_readingType == u"字") {
    z.PlaySingleWordAudio(character);
  } else if (_readingType == u"词" || _readingType == u"句") {
    z.PlayLouderAudioByType(character, _readingType, UserType::CurrentWord);
  } else {
    return;
  }
  engine::Log::Info(u"[Oracle] 点读：" + std::u16string(character) + u" " + _readingType);
}

void FlowLineOracleCardsMono::OnClickCard() {
  OnEveryOracleCardMono* chosen = chosenCard.Get();
  if (!chosen) return;
  HZuvo& z = HZuvo::Me();
  OnEveryOracleCardMono* partner = chosen->linkCard.Get();
  const std::u16string character = OracleRules::CharacterOf(chosen->gameObject()->Name());
  // isChosen is read here but not set, so it has to be set elsewhere between the first tap and the
  // second, which dissolves the pair.
  if (chosen->isChosen) {
    z.PlayAudioBySO(13, 20, gameObject(), 0.6f);
    chosen->DissolveEffect();
    if (partner) partner->DissolveEffect();
    if (LineDrawer* line = lineDrawer.Get()) line->ClearLine();
    engine::Log::Info(u"[Oracle] 消失：" + character);
    return;
  }
  z.PlayAudioBySO(13, 19, gameObject(), 1.0f);
  for (const auto& ref : _allCards)
    if (OnEveryOracleCardMono* card = ref.Get()) card->PauseClickAnim();
  engine::Ref<FlowLineOracleCardsMono> self(this);
  // The character is copied and the page held by Ref, so the callback still works, or quietly does
  // nothing, if it runs after this method has returned.
  auto read = [self, character] {
    if (self) self->ReadCharacter(character);
  };
  chosen->OnClickCard(read);
  if (partner) partner->OnClickCard(read);
  engine::Log::Info(u"[Oracle] 翻开：" + character);
  if (LineDrawer* line = lineDrawer.Get())
    line->DrawLineBetweenCards(chosen->gameObject(), partner ? partner->gameObject() : nullptr);
}

engine::Toggle* FlowLineOracleCardsMono::ReadingTypeToggleNamed(std::u16string_view name) const {
  return ToggleBesideMarker(highlightToggle.Get(), name);
}

void FlowLineOracleCardsMono::SetUpReadingType() {
  HZuvo& z = HZuvo::Me();
  engine::GameObject* marker = highlightToggle.Get();
  if (!marker || !marker->Parent()) {
    z.AddOpListIntoCloud(u"甲骨文卡片朗读类型初始化失败: highlightToggle为空");
    return;
  }
  const std::u16string stored = HPrefs::Me().ReadingAudioTypeInOracleCardsPage();
  engine::Toggle* toggle = ReadingTypeToggleNamed(stored);
  // A stored type with no matching toggle is replaced and the replacement stored, so the next
  // opening can find it at once.
  if (!toggle) {
    toggle = ReadingTypeToggleNamed(u"句");
    if (!toggle) toggle = ReadingTypeToggleNamed(u"字");
    if (!toggle) {
      z.AddOpListIntoCloud(u"甲骨文卡片朗读类型初始化失败: 找不到Toggle, prefs=" + stored);
      return;
    }
    const std::u16string found = toggle->gameObject()->Name();
    HPrefs::Me().SetReadingAudioTypeInOracleCardsPage(found);
    z.AddOpList(u"甲骨文卡片朗读类型已兜底: " + stored + u"->" + found);
  }
  // The toggle's object name is the reading type itself, so ReadCharacter works only with toggles
  // named 字, 词 or 句.
  _readingType = toggle->gameObject()->Name();
  // Set without notifying, so that opening the page does not run OnClickReadingTypeToggle, which
  // would store the type again and slide in the tip.
  toggle->SetIsOnWithoutNotify(true);
  engine::Vec3 p = marker->LocalPosition();
  p.x = toggle->gameObject()->LocalPosition().x;
  marker->SetLocalPosition(p);
}

void FlowLineOracleCardsMono::OnClickReadingTypeToggle(engine::Toggle* toggle) {
  // A toggle that has just been switched off is ignored; only the one switched on changes the
  // type.
  if (!toggle || !toggle->isOn) return;
  const std::u16string name = toggle->gameObject()->Name();
  _readingType = name;
  if (engine::GameObject* marker = highlightToggle.Get()) {
    // A slide still running from an earlier tap is stopped first, or two tweens would both move
    // the marker's x.
    engine::TweenManager::Current().Kill(engine::TweenId(marker));
    engine::TweenLocalMoveX(marker, toggle->gameObject()->LocalPosition().x, 0.2f)
        .SetEase(engine::Ease::InOutQuad);
  }
  HPrefs::Me().SetReadingAudioTypeInOracleCardsPage(name);
  ShowTip(name);
}

void FlowLineOracleCardsMono::ShowTip(std::u16string_view readingType) {
  engine::RectTransform* tip = showTip.Get();
  if (!tip) return;
  const std::u16string text = OracleRules::TipText(readingType);
  SlideInTipStrip(tip, text, 140);
  engine::Log::Info(u"[Oracle] 提示：" + text);
}

void FlowLineOracleCardsMono::DoShakeCards() {
  for (const auto& ref : _allCards)
    if (ref) OracleShakeCard(ref->gameObject());
}

void FlowLineOracleCardsMono::OnDestroy() {
  HPrefs& prefs = HPrefs::Me();
  prefs.SetOracleCardsPageNum(_currentScreen);
  // An empty type means none was set up, so the stored one is left alone.
  if (!_readingType.empty()) prefs.SetReadingAudioTypeInOracleCardsPage(_readingType);
  HZuvo& z = HZuvo::Me();
  if (!z.IsDashboardDone()) {
    z.Dashboard().canPlayAudio = false;
    z.Dashboard().canPlayAnim = false;
  }
  if (engine::Canvas* root = _switchedCanvas.Get()) {
    root->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    root->worldCamera = {};
  }
  // Cleared only while it still points here, so a newer page that has registered itself keeps its
  // place.
  if (FlowLineFeaturesSceneMono* screen = FlowLineFeaturesScene::Instance().myMono.Get())
    if (screen->oracleController.Get() == this) screen->oracleController = {};
}

}  // namespace zuvo
