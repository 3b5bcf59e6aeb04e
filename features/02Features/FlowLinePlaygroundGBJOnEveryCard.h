#pragma once
// One ancient-to-modern card: a front face (its first child the thumbnail image), a back face (a
// text with the character) and the flip between them, 0.2 s a half. The flips (ToBack, ToFront)
// run on the persistent state object through HZuvo::StartCoroutine, so they outlive the card's
// page and stop quietly when the card is gone; TurnBack / TurnFront start them and wait, doing
// nothing while one runs or when the card already shows that face. A press on the card's
// collider runs `onPress`, which the page's template binds to its controller (the oracle
// playground binds it to OnCardClick with the card; the playground's card game to OnCardPress,
// the playground's card tap: chosen card, stored character, OnCall(OnClickGBJCard)). Every held
// object is an engine::Ref.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/UiEvent.h"

namespace zuvo {

class FlowLinePlaygroundGBJOnEveryCard : public engine::Component, public engine::MouseHandler {
 public:
  enum class CardState { Front = 0, Back = 1 };

  engine::Ref<engine::GameObject> cardFront;
  engine::Ref<engine::GameObject> cardBack;
  CardState cardState = CardState::Front;
  float flipingTime = 0.2f;
  bool _isActive = false;
  // The press's seam to the page's controller.
  engine::UiEvent<> onPress;

  static void Describe(engine::FieldList<FlowLinePlaygroundGBJOnEveryCard>& f);
  static void Register();

  bool IsFront() const { return cardState == CardState::Front; }
  void Init();
  // Tasks: the other face (OnClickCard), the back, the front, and the flips themselves.
  static engine::Task OnClickCard(engine::Ref<FlowLinePlaygroundGBJOnEveryCard> card);
  static engine::Task TurnBack(engine::Ref<FlowLinePlaygroundGBJOnEveryCard> card);
  static engine::Task TurnFront(engine::Ref<FlowLinePlaygroundGBJOnEveryCard> card);
  static engine::Task ToBack(engine::Ref<FlowLinePlaygroundGBJOnEveryCard> card);
  static engine::Task ToFront(engine::Ref<FlowLinePlaygroundGBJOnEveryCard> card);
  // OnClickCard started on the state object.
  void StartFlip();

  void OnMouseDown() override;

 protected:
  void Start() override;
};

}  // namespace zuvo
