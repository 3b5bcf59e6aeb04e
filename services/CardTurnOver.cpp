/*
 * Turns a card by tweening one face edge-on and then the other into view, with cardState deciding
 * the direction. TurnOver() starts OnClickCard(), which awaits TurnBack() or TurnFront(); these
 * start the animation as a coroutine of its own and wait for it. Every started coroutine goes
 * through Track(), so that OnDisable() can stop them all. ToBack() and ToFront() set faces and
 * state at once, without animation.
 */
#include "services/CardTurnOver.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/Image.h"
#include "engine/tween/TransformTweens.h"

namespace zuvo {

namespace {
constexpr const char* kSource = "Scripts/Common/CardTurnOver";
engine::Image* ImageOf(const engine::Ref<engine::GameObject>& face) {
  engine::GameObject* g = face.Get();
  return g ? g->GetComponent<engine::Image>() : nullptr;
}
void Stand(const engine::Ref<engine::GameObject>& face, float y) {
  if (engine::GameObject* g = face.Get()) HZuvoExtension::Zuvo_WithAngleY(g, y);
}
}  // namespace

void CardTurnOver::Describe(engine::FieldList<CardTurnOver>& f) {
  f.Field("cardFront", &CardTurnOver::cardFront)
      .Field("cardBack", &CardTurnOver::cardBack)
      .Field("cardState", &CardTurnOver::cardState)
      .Field("flipingTime", &CardTurnOver::flipingTime);
}

void CardTurnOver::Start() {
  Init();
  _started = true;
}

// Puts both faces where cardState says, without a tween: the hidden face stands at y 90, the shown
// one at y 0.
void CardTurnOver::Init() {
  if (cardState == CardState::Back) {
    if (engine::GameObject* g = cardFront.Get()) g->SetLocalEulerAngles({0, 90, 0});
    if (engine::GameObject* g = cardBack.Get()) g->SetLocalEulerAngles({0, 0, 0});
  } else {
    if (engine::GameObject* g = cardFront.Get()) g->SetLocalEulerAngles({0, 0, 0});
    if (engine::GameObject* g = cardBack.Get()) g->SetLocalEulerAngles({0, 90, 0});
  }
}

void CardTurnOver::OnEnable() {
  // An enable that comes before Start() does nothing, because Start() calls Init() itself.
  if (_started) Init();
}

void CardTurnOver::OnDisable() {
  if (HZuvo::Me().IsDashboardDone()) return;
  // Both the outer click task and the animation it waits for are separate coroutines, so each has
  // its own handle here and each must be stopped.
  for (const auto& h : _running) HZuvo::Me().StopCoroutine(h);
  _running.clear();
  _iEToFront = _iEToBack = {};
}

void CardTurnOver::Track(engine::TaskHandle handle) {
  // Finished handles are dropped first, so the list does not grow with every flip; a task that has
  // already ended is not stored at all.
  std::erase_if(_running, [](const engine::TaskHandle& h) { return !h.IsRunning(); });
  if (handle.IsRunning()) _running.push_back(std::move(handle));
}

void CardTurnOver::TurnOver() {
  if (!gameObject()->ActiveInHierarchy()) return;
  Track(HZuvo::Me().StartCoroutine(OnClickCard(engine::Ref<CardTurnOver>(this)),
                                   std::string(kSource) + "/OnClickCard"));
}

engine::Task CardTurnOver::OnClickCard(engine::Ref<CardTurnOver> me) {
  if (!me) co_return;
  if (me->cardState == CardState::Front)
    co_await TurnBack(me);
  else
    co_await TurnFront(me);
}

// Static and given a Ref instead of using this, because the coroutine can still be waiting when
// the card is destroyed.
engine::Task CardTurnOver::TurnBack(engine::Ref<CardTurnOver> me) {
  if (!me || me->cardState != CardState::Front) co_return;
  engine::TaskHandle h =
      HZuvo::Me().StartCoroutine(IEToBack(me), std::string(kSource) + "/IEToBack");
  me->_iEToFront = h;
  me->Track(h);
  co_await h;
}

engine::Task CardTurnOver::TurnFront(engine::Ref<CardTurnOver> me) {
  if (!me || me->cardState != CardState::Back) co_return;
  engine::TaskHandle h =
      HZuvo::Me().StartCoroutine(IEToFront(me), std::string(kSource) + "/IEToFront");
  me->_iEToBack = h;
  me->Track(h);
  co_await h;
}

// Waits by adding up frame times. The test comes before the wait, so 0 still costs one frame,
// while a negative value returns at once. With 0.2 s and frames of 0.06 s the rest goes 0.14,
// 0.08, 0.02, -0.04: four frames.
engine::Task CardTurnOver::CountDown(float seconds) {
  while (seconds >= 0) {
    co_await engine::NextFrame();
    seconds -= engine::Engine::Current().Time().DeltaTime();
  }
}

engine::Task CardTurnOver::IEToBack(engine::Ref<CardTurnOver> me) {
  if (!me) co_return;
  float t = me->flipingTime;
  engine::TweenRotate(me->cardFront.Get(), {0, 90, 0}, t);
  co_await CountDown(t);
  // The card may have been destroyed during the wait, so the Ref is tested again after each one.
  if (!me) co_return;
  engine::TweenRotate(me->cardBack.Get(), {0, 0, 0}, t);
  co_await CountDown(t);
  if (!me) co_return;
  // Set last: until here IsFront() and GetActiveCard() still answer for the front.
  me->cardState = CardState::Back;
}

engine::Task CardTurnOver::IEToFront(engine::Ref<CardTurnOver> me) {
  if (!me) co_return;
  float t = me->flipingTime;
  engine::TweenRotate(me->cardBack.Get(), {0, 90, 0}, t);
  co_await CountDown(t);
  if (!me) co_return;
  engine::TweenRotate(me->cardFront.Get(), {0, 0, 0}, t);
  co_await CountDown(t);
  if (!me) co_return;
  me->cardState = CardState::Front;
}

engine::Image* CardTurnOver::GetActiveCard() const {
  return ImageOf(IsFront() ? cardFront : cardBack);
}

engine::Image* CardTurnOver::GetInactiveCard() const {
  return ImageOf(IsFront() ? cardBack : cardFront);
}

void CardTurnOver::ToBack() {
  Stand(cardFront, 90);
  Stand(cardBack, 0);
  cardState = CardState::Back;
}

void CardTurnOver::ToFront() {
  Stand(cardFront, 0);
  Stand(cardBack, 90);
  cardState = CardState::Front;
}

}  // namespace zuvo
