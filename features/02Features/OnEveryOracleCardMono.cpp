/*
 * Runs one two-sided card: its turns, tap response, highlight frame, dissolve and presses. A press
 * only records the card on its page and reports to the scene; OnClickCard is the separate entry
 * that marks the pair and starts the Tap task. Turns run on HZuvo while Tap runs on the card, so
 * StopAllCoroutines here cuts the tap but not a turn already started. `_isActive` keeps turns from
 * overlapping, and `_hasHidden` blocks presses from a dissolve until ResetStatus.
 */
#include "features/02Features/OnEveryOracleCardMono.h"

#include <algorithm>
#include <vector>

#include "core/HZuvo.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02Features/FlowLineOracleCardsMono.h"
#include "features/02Features/OracleCardFlip.h"

namespace zuvo {

void OnEveryOracleCardMono::Describe(engine::FieldList<OnEveryOracleCardMono>& f) {
  using C = OnEveryOracleCardMono;
  f.Field("cardFront", &C::cardFront)
      .Field("cardBack", &C::cardBack)
      .Field("highlightFrame", &C::highlightFrame)
      .Field("linkCard", &C::linkCard)
      .Field("isChosen", &C::isChosen)
      .Field("cardState", &C::cardState)
      .Field("flipingTime", &C::flipingTime)
      .Field("_isActive", &C::_isActive)
      .Field("_hasHidden", &C::_hasHidden);
}

void OnEveryOracleCardMono::Register() {
  engine::ComponentType::Register<OnEveryOracleCardMono>("OnEveryOracleCardMono");
}

void OnEveryOracleCardMono::Start() {
  Init();
}

// Sets the faces at once from `cardState`, without animation; the state itself is not changed.
void OnEveryOracleCardMono::Init() {
  if (IsFront())
    OracleStandFaces(cardFront.Get(), cardBack.Get());
  else
    OracleStandFaces(cardBack.Get(), cardFront.Get());
}

// Does the turn without checking state, so callers must have tested `_isActive` and the current
// face. `flipingTime` is the length of each half: 0.01 means two waits of 0.01 s, each rounded up
// to whole frames.
engine::Task OnEveryOracleCardMono::Flip(engine::Ref<OnEveryOracleCardMono> card, bool toBack) {
  if (!card) co_return;
  card->_isActive = true;
  const float t = card->flipingTime;
  engine::Ref<engine::GameObject> shown = toBack ? card->cardFront : card->cardBack;
  engine::Ref<engine::GameObject> hidden = toBack ? card->cardBack : card->cardFront;
  bool finished = false;
  // `finished` lives in this task's frame, which stays alive during the await, so passing its
  // address is sound.
  co_await OracleFlipFaces(shown, hidden, t, toBack, &finished);
  if (!card) co_return;
  // The state changes only after both halves ran. If a face was destroyed midway, the card keeps
  // its former state, yet is still released from busy below.
  if (finished) card->cardState = toBack ? CardState::Back : CardState::Front;
  card->_isActive = false;
}

engine::Task OnEveryOracleCardMono::TurnFront(engine::Ref<OnEveryOracleCardMono> card) {
  // These tests are repeated although StartTurnFront makes them too, because Tap calls this task
  // directly and the card may have changed before a started task runs.
  if (!card || card->_isActive || card->IsFront()) co_return;
  engine::TaskHandle flip =
      HZuvo::Me().StartCoroutine(Flip(card, false), std::string("OracleCard/ToFront"));
  co_await flip;
}

engine::Task OnEveryOracleCardMono::TurnBack(engine::Ref<OnEveryOracleCardMono> card) {
  if (!card || card->_isActive || !card->IsFront()) co_return;
  engine::TaskHandle flip =
      HZuvo::Me().StartCoroutine(Flip(card, true), std::string("OracleCard/ToBack"));
  co_await flip;
}

void OnEveryOracleCardMono::StartTurnFront() {
  if (_isActive || IsFront()) return;  // the turn would end at once
  HZuvo::Me().StartCoroutine(TurnFront(engine::Ref<OnEveryOracleCardMono>(this)),
                             std::string("OracleCard/TurnFront"));
}

void OnEveryOracleCardMono::StartTurnBack() {
  if (_isActive || !IsFront()) return;  // the turn would end at once
  HZuvo::Me().StartCoroutine(TurnBack(engine::Ref<OnEveryOracleCardMono>(this)),
                             std::string("OracleCard/TurnBack"));
}

// The face is read when the tap begins. During a turn to the back `cardState` is still Front, so
// TurnBack is chosen and returns at once because the card is busy; the callback and the frame then
// follow without waiting for that turn.
engine::Task OnEveryOracleCardMono::Tap(engine::Ref<OnEveryOracleCardMono> card,
                                        std::function<void()> callback) {
  if (!card) co_return;
  if (card->IsFront())
    co_await TurnBack(card);
  else
    co_await TurnFront(card);
  if (!card) co_return;
  if (callback) callback();
  // The callback may destroy the card, hence another check after it.
  if (card) card->ShowFrame(true);
}

// Marks both cards of the pair before the activity test, so an inactive card is still marked
// chosen but neither turns nor runs the callback.
void OnEveryOracleCardMono::OnClickCard(std::function<void()> callback) {
  isChosen = true;
  if (OnEveryOracleCardMono* partner = linkCard.Get()) partner->isChosen = true;
  if (!gameObject()->ActiveInHierarchy()) return;
  StartCoroutine(Tap(engine::Ref<OnEveryOracleCardMono>(this), std::move(callback)),
                 "OracleCard/OnClickCard");
}

void OnEveryOracleCardMono::ShowFrame(bool on) {
  if (engine::GameObject* frame = highlightFrame.Get(); frame && frame->ActiveSelf() != on)
    frame->SetActive(on);
}

// Stopping the tap drops a callback that has not run yet. Only this card's `isChosen` is cleared;
// the partner keeps its own.
void OnEveryOracleCardMono::PauseClickAnim() {
  isChosen = false;
  StopAllCoroutines();
  ShowFrame(false);
}

void OnEveryOracleCardMono::FindParts() {
  // The search happens once, so effects or texts added under the card later are not picked up.
  if (_partsFound) return;
  _partsFound = true;
  for (engine::UIDissolve* d : gameObject()->GetComponentsInChildren<engine::UIDissolve>(true))
    _dissolves.emplace_back(d);
  for (engine::Text* t : gameObject()->GetComponentsInChildren<engine::Text>(true))
    _texts.emplace_back(t);
}

void OnEveryOracleCardMono::DissolveEffect() {
  // Ends a pending tap first, which would otherwise show the frame again on the dissolving card.
  StopAllCoroutines();
  _hasHidden = true;
  FindParts();
  // The texts fade over the longest dissolve, so they go together with the picture: durations 0.4
  // and 0.7 give 0.7, and 0.5 is used when there is no dissolve.
  float longest = 0;
  for (const auto& ref : _dissolves)
    if (engine::UIDissolve* d = ref.Get()) {
      d->Play();
      longest = std::max(longest, d->duration);
    }
  // The character is a text, which no dissolve reworks: it fades out alongside.
  for (const auto& text : _texts) {
    if (!text) continue;
    // The lambdas hold a Ref and check it, since the text can go while the tween runs. The target
    // set below is what lets ResetStatus find and kill this fade.
    engine::TweenFade([text] { return text ? text->color : engine::Color{}; },
                      [text](engine::Color c) {
                        if (engine::Text* x = text.Get()) x->color = c;
                      },
                      0.0f, longest > 0 ? longest : 0.5f)
        .SetTarget(text);
  }
  _faded = true;
  ShowFrame(false);
}

// Makes a dissolved card usable again. It does not turn the card: `cardState` and the faces'
// angles stay as they are.
void OnEveryOracleCardMono::ResetStatus() {
  isChosen = false;
  _isActive = false;
  _hasHidden = false;
  ShowFrame(false);
  FindParts();
  for (const auto& ref : _dissolves)
    if (engine::UIDissolve* d = ref.Get()) {
      if (d->IsPlaying()) d->Stop(true);
      d->SetEffectFactor(0);
    }
  // Texts are touched only after a dissolve; otherwise their alpha is left alone.
  if (!_faded) return;
  _faded = false;
  for (const auto& text : _texts) {
    engine::Text* t = text.Get();
    if (!t) continue;
    // Kill before restoring alpha, or a fade still running would lower it again on its next
    // update.
    engine::TweenManager::Current().Kill(engine::TweenId(text));
    engine::Color c = t->color;
    c.a = 1;
    t->color = c;
  }
}

void OnEveryOracleCardMono::OnMouseDown() {
  if (_hasHidden) return;
  FlowLineOracleCardsMono* page = nullptr;
  // The cast gives null when the scene's controller is absent or of another type, and the search
  // up the parents then takes over.
  if (FlowLineFeaturesSceneMono* screen = FlowLineFeaturesScene::Instance().myMono.Get())
    page = dynamic_cast<FlowLineOracleCardsMono*>(screen->oracleController.Get());
  if (!page) page = gameObject()->GetComponentInParent<FlowLineOracleCardsMono>();
  if (!page) {
    engine::Log::Warning(u"[Oracle] 卡片没有页面");
    return;
  }
  // Must be set before the call below, so that whoever handles the report finds this card in
  // `chosenCard`.
  page->chosenCard = engine::Ref<OnEveryOracleCardMono>(this);
  FlowLineFeaturesScene::Instance().OnCall(EnumSceneFeatures::OnClickOracleCard);
}

}  // namespace zuvo
