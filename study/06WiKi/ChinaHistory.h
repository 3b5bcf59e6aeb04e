#pragma once
// The history timeline's view, on its root object (the box's container "小百科-中国历史" or any
// scene or template that carries it): the references its wheel (`ChinaHistoryRotateRudder`)
// reads, the centre text shown for 2.5 s before the timeline, and the close button's action.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class ChinaHistory : public engine::Component {
 public:
  static constexpr double kEnterDelaySeconds = 2.5;

  engine::Ref<engine::GameObject> CenterText, EventText, HistoryRotation, TimeLine, ChinaMap;
  engine::Ref<engine::GameObject> ChaoDaiTextTemplete, IdiomTextTemplate, PlaceTextTemplate;
  engine::Ref<engine::GameObject> GuideLine, LineByWay, EventPoint, WillDieAnimal;
  engine::Ref<engine::GameObject> PopulationSprite;

  static void Describe(engine::FieldList<ChinaHistory>& f);
  static void Register();

  // Hides the centre text and shows the timeline, the wheel, the map and the population.
  void EnterChinaHistory();
  // Destroys the view's object.
  void CloseChinaHistory();
  bool Entered() const { return _entered; }

 protected:
  void Update() override;

 private:
  engine::Task EnterLater();
  bool _started = false;
  bool _entered = false;
};

}  // namespace zuvo
