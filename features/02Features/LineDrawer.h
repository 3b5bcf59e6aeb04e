#pragma once
// The line that joins the two cards of a chosen pair: a line renderer on the drawer's object
// (found at Start), `lineWidth` wide in `lineColor`, world-space points, sorting order 9. A
// draw clears the line, takes the path from the cards' world positions (OracleRules::LinePath)
// and grows it over `animationDuration` as a task of the drawer; ClearLine stops that task and
// leaves no points. Main thread.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/LineRenderer.h"

namespace zuvo {

class LineDrawer : public engine::Component {
 public:
  static constexpr int kSortingOrder = 9;

  engine::Ref<engine::LineRenderer> lineRenderer;
  float lineWidth = 0.1f;
  engine::Color lineColor{1, 0.92f, 0.016f, 1};
  float animationDuration = 0.5f;
  float verticalOffset = 0.5f;

  static void Describe(engine::FieldList<LineDrawer>& f);
  static void Register();

  void DrawLineBetweenCards(engine::GameObject* card1, engine::GameObject* card2);
  void ClearLine();

 protected:
  void Start() override;

 private:
  void SetUpLook();
  static engine::Task Grow(engine::Ref<LineDrawer> self, std::array<engine::Vec3, 4> path);
  bool _lookSet = false;
};

}  // namespace zuvo
