#pragma once
// The caterpillar's parts: the draggable head (FlowLineGameWormOnHead: its body following, its
// trigger that eats the target cards, the nearest-card hint), a card of the field
// (FlowLineGameWormOnCard: a press shakes the head and says the card's character), a leaf
// (FlowLineGameWormOnLeaf: its pivots' view check), the countdown's fire trail (CircleMover: one
// counter-clockwise turn from 12 o'clock round its start) and the ring's layout (RadialLayout).
//
// Lifetime: parts of the template "04毛毛虫"; they reach the game through
// FlowLineGameWorm::Instance().myMono and hold what they keep across frames as Refs. Tweens are
// tied to the objects they move. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/LayoutGroup.h"
#include "services/OnEverybody.h"

namespace engine {
class Collider2D;
class Image;
class Text;
}  // namespace engine

namespace zuvo {

class CardTurnOver;
class FlowLineGameWormMono;

class FlowLineGameWormOnHead : public OnEverybody {
 public:
  static constexpr std::u16string_view kTargetTag = u"魂环-目标字卡";
  float bodySpeed = 5;
  int gap = 10;
  engine::Ref<engine::GameObject> circleTip;
  engine::Ref<engine::Image> fillImg;
  bool isHolding = false;
  std::vector<engine::Ref<engine::GameObject>> bodyParts;
  std::vector<engine::Vec3> _positionsHistory;

  static void Describe(engine::FieldList<FlowLineGameWormOnHead>& f);

  void OnPickMe() override;
  void OnDragMe() override;
  void OnDropMe() override;
  // The card flip of the child "字卡" (taken on first use); null when there is none.
  CardTurnOver* WordCard();
  // The text of the child "偏旁".
  engine::Text* WordText();
  // The history entry body part k follows (k × gap, clamped); the head's place when empty.
  engine::Vec3 TargetOf(size_t k) const;
  // The history length kept: (parts − 1) × gap + 1, at least 1.
  size_t HistoryKept() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  FlowLineGameWormMono* Game() const;
  engine::Ref<engine::Text> _wordText;
  engine::Ref<CardTurnOver> _wordCard;
};

class FlowLineGameWormOnCard : public engine::Component, public engine::MouseHandler {
 public:
  static constexpr std::u16string_view kDistractorMark = u"混淆";
  static void Describe(engine::FieldList<FlowLineGameWormOnCard>&) {}
  // The character a card's name stands for (the name without "混淆").
  static std::u16string CharacterOf(std::u16string_view name);
  // A press on the card (its collider takes the pointer's world hits).
  void OnMouseDown() override;
};

class FlowLineGameWormOnLeaf : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> pivots;
  static void Describe(engine::FieldList<FlowLineGameWormOnLeaf>& f);
  // Logs every pivot outside the main camera's view ("<name>出界了"); returns how many.
  int WhetherOutBounds() const;
};

class CircleMover : public engine::Component {
 public:
  static constexpr float kRadius = 1.27f;
  float circleTime = 1;
  float _radius = kRadius;
  float speed = 0;
  bool isMoving = false;
  float angle = 0;
  float startAngle = 0;
  engine::Vec2 startPosition;

  static void Describe(engine::FieldList<CircleMover>& f);
  void StartMoving();
  void StopMoving();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Prepare();
  bool prepared_ = false;
};

class RadialLayout : public engine::LayoutGroup {
 public:
  float fDistance = 100;
  float MinAngle = 0;
  float MaxAngle = 360;
  float StartAngle = 0;

  static void Describe(engine::FieldList<RadialLayout>& f);
  // Lays the children out on the circle at once.
  void CalculateRadial();
  void CalculateLayoutInputHorizontal() { CalculateRadial(); }
  void CalculateLayoutInputVertical() { CalculateRadial(); }
  void SetLayoutHorizontal() {}
  void SetLayoutVertical() {}

  engine::LayoutProps Calculate(int axis) override;
  // The rebuild's pass: the input pass of each axis (the ring is recomputed), no set pass.
  void SetLayout(int axis) override;

 protected:
  void OnEnable() override;
};

}  // namespace zuvo
