/*
 * Flips a two-faced card with coroutines and keeps cardState in step with the face on show. A
 * click passes through OnClickCard to TurnBack or TurnFront, which turn away a second flip, and
 * then to ToBack or ToFront, which run the animation and record the new face.
 */
#include "features/02Features/FlowLinePlaygroundGBJOnEveryCard.h"

#include <string>

#include "core/HZuvo.h"
#include "features/02Features/OracleCardFlip.h"

namespace zuvo {

using GBJCard = FlowLinePlaygroundGBJOnEveryCard;

void GBJCard::Describe(engine::FieldList<GBJCard>& f) {
  f.Field("cardFront", &GBJCard::cardFront)
      .Field("cardBack", &GBJCard::cardBack)
      .Field("cardState", &GBJCard::cardState)
      .Field("flipingTime", &GBJCard::flipingTime)
      .Field("_isActive", &GBJCard::_isActive)
      .Field("onPress", &GBJCard::onPress);
}

void GBJCard::Register() {
  engine::ComponentType::Register<GBJCard>("FlowLinePlaygroundGBJOnEveryCard");
}

void GBJCard::Start() {
  Init();
}

void GBJCard::Init() {
  // Stands the faces by cardState, so a card set to Back in the template opens on its back.
  if (IsFront())
    OracleStandFaces(cardFront.Get(), cardBack.Get());
  else
    OracleStandFaces(cardBack.Get(), cardFront.Get());
}

// Does not check _isActive or the present face itself; go through TurnBack for that.
engine::Task GBJCard::ToBack(engine::Ref<GBJCard> card) {
  if (!card) co_return;
  card->_isActive = true;
  bool finished = false;
  co_await OracleFlipFaces(card->cardFront, card->cardBack, card->flipingTime, true, &finished);
  // The card can be destroyed while the flip is awaited, so the Ref is tested again before use.
  if (!card) co_return;
  // A flip cut short leaves the old face recorded, but _isActive is cleared either way, so the
  // card can be clicked again.
  if (finished) card->cardState = CardState::Back;
  card->_isActive = false;
}

engine::Task GBJCard::ToFront(engine::Ref<GBJCard> card) {
  if (!card) co_return;
  card->_isActive = true;
  bool finished = false;
  co_await OracleFlipFaces(card->cardBack, card->cardFront, card->flipingTime, false, &finished);
  if (!card) co_return;
  if (finished) card->cardState = CardState::Front;
  card->_isActive = false;
}

engine::Task GBJCard::TurnBack(engine::Ref<GBJCard> card) {
  if (!card || card->_isActive || !card->IsFront()) co_return;
  engine::TaskHandle flip = HZuvo::Me().StartCoroutine(ToBack(card), std::string("GBJCard/ToBack"));
  co_await flip;
}

engine::Task GBJCard::TurnFront(engine::Ref<GBJCard> card) {
  if (!card || card->_isActive || card->IsFront()) co_return;
  engine::TaskHandle flip =
      HZuvo::Me().StartCoroutine(ToFront(card), std::string("GBJCard/ToFront"));
  co_await flip;
}

engine::Task GBJCard::OnClickCard(engine::Ref<GBJCard> card) {
  if (!card) co_return;
  if (card->IsFront())
    co_await TurnBack(card);
  else
    co_await TurnFront(card);
}

void GBJCard::StartFlip() {
  HZuvo::Me().StartCoroutine(OnClickCard(engine::Ref<GBJCard>(this)),
                             std::string("GBJCard/OnClickCard"));
}

void GBJCard::OnMouseDown() {
  onPress.Invoke();
}

}  // namespace zuvo
