#pragma once
// One card of the oracle-bone card page: a front face (its first child an image, the ancient
// form), a back face (a text, the modern character), a highlight frame and the dissolve effects
// among its children. The page names it c + "_oracle" or c + "_modern" and pairs it with
// `linkCard`.
//
// Flips (TurnFront, TurnBack) run as facade tasks, so stopping the card's own tasks never
// leaves it half turned; a flip asked for while one is under way, or to the face already shown,
// ends at once. A tap (OnClickCard) marks the pair chosen and, as a task of the card, flips,
// runs the callback and shows the frame. A press on the card's collider makes it the page's
// `chosenCard` and reports OnClickOracleCard to the features screen; a dissolved card ignores
// presses until ResetStatus. Every held object is an engine::Ref. Main thread.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIDissolve.h"

namespace zuvo {

class OnEveryOracleCardMono : public engine::Component, public engine::MouseHandler {
 public:
  enum class CardState { Front = 0, Back = 1 };

  engine::Ref<engine::GameObject> cardFront;
  engine::Ref<engine::GameObject> cardBack;
  engine::Ref<engine::GameObject> highlightFrame;
  engine::Ref<OnEveryOracleCardMono> linkCard;
  bool isChosen = false;
  CardState cardState = CardState::Front;
  float flipingTime = 0.01f;
  bool _isActive = false;
  bool _hasHidden = false;

  static void Describe(engine::FieldList<OnEveryOracleCardMono>& f);
  static void Register();

  void Init();
  bool IsFront() const { return cardState == CardState::Front; }
  // Tasks: the flip to that face on the facade, awaited; at once when busy or already there.
  static engine::Task TurnFront(engine::Ref<OnEveryOracleCardMono> card);
  static engine::Task TurnBack(engine::Ref<OnEveryOracleCardMono> card);
  // Starts the face's flip on the facade without waiting.
  void StartTurnFront();
  void StartTurnBack();
  void OnClickCard(std::function<void()> callback);
  void PauseClickAnim();
  void DissolveEffect();
  void ResetStatus();

  void OnMouseDown() override;

 protected:
  void Start() override;

 private:
  // The card's dissolve effects and texts, found once.
  void FindParts();
  static engine::Task Flip(engine::Ref<OnEveryOracleCardMono> card, bool toBack);
  static engine::Task Tap(engine::Ref<OnEveryOracleCardMono> card, std::function<void()> callback);
  void ShowFrame(bool on);
  std::vector<engine::Ref<engine::UIDissolve>> _dissolves;
  std::vector<engine::Ref<engine::Text>> _texts;
  bool _partsFound = false;
  bool _faded = false;  // a dissolve faded the texts
};

}  // namespace zuvo
