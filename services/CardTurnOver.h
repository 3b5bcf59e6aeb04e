#pragma once
// A two-faced card that flips by turning the shown face edge-on (y 90) and the hidden face in
// (y 0), each half over flipingTime. The state changes only when a flip has finished. The flip
// tasks run on the state object; disabling the card stops them, and enabling it again puts the
// faces where the state says (a flip cut off half-way would leave both edge-on).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace zuvo {

class CardTurnOver : public engine::Component {
 public:
  enum class CardState { Front = 0, Back = 1 };

  engine::Ref<engine::GameObject> cardFront;
  engine::Ref<engine::GameObject> cardBack;
  CardState cardState = CardState::Front;
  float flipingTime = 0.2f;

  static void Describe(engine::FieldList<CardTurnOver>& f);

  void TurnOver();
  bool IsFront() const { return cardState == CardState::Front; }
  engine::Image* GetActiveCard() const;
  engine::Image* GetInactiveCard() const;
  void ToBack();
  void ToFront();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Init();
  static engine::Task OnClickCard(engine::Ref<CardTurnOver> me);
  static engine::Task TurnBack(engine::Ref<CardTurnOver> me);
  static engine::Task TurnFront(engine::Ref<CardTurnOver> me);
  static engine::Task IEToBack(engine::Ref<CardTurnOver> me);
  static engine::Task IEToFront(engine::Ref<CardTurnOver> me);
  static engine::Task CountDown(float seconds);
  void Track(engine::TaskHandle handle);

  engine::TaskHandle _iEToFront, _iEToBack;
  std::vector<engine::TaskHandle> _running;
  bool _started = false;
};

}  // namespace zuvo
