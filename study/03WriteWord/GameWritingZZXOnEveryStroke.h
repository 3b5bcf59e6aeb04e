#pragma once
// One stroke of the copy writing's board "白笔画": written by the demonstration (DoRightAction),
// or traced by hand where its collider is switched on: dragged, it fills by how far the finger
// went along the stroke's writing direction; released above half it is written, else it slides
// back to empty.
//
// Lifecycle: added by FlowLineGameWriting to every stroke image; its delayed calls and tweens live
// on the stroke and go with the board. Main thread only.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"

namespace zuvo {

class GameWritingZZXOnEveryStroke : public engine::Component, public engine::MouseHandler {
 public:
  // Where the stroke was touched, in the world.
  engine::Vec3 writeStartWordPos;
  // The stroke's longer side in world units, measured at touch down.
  float imgWidth = 0;
  // This stroke's ink drop, made on first use.
  engine::Ref<engine::GameObject> _dropInk;

  static void Describe(engine::FieldList<GameWritingZZXOnEveryStroke>& f) {
    f.Field("writeStartWordPos", &GameWritingZZXOnEveryStroke::writeStartWordPos)
        .Field("imgWidth", &GameWritingZZXOnEveryStroke::imgWidth);
  }

  // Writes the stroke: collider off, its name heard, filled to 1 in 1.3 s; after the last stroke
  // ZZX_AfterTheLastStroke 1.5 s later.
  void DoRightAction();
  float GetImgWidth() const;
  engine::GameObject* CreateInk();
  void ClearDropInk();
  void InkEffect();

  // The finger `pointer` held against the start `start` by the stroke's writing direction.
  static engine::Vec3 ConstrainedPoint(std::u16string_view strokeName, engine::Vec3 pointer,
                                       engine::Vec3 start);
  // The fill a traced stroke starts from.
  static float FillOffset(std::u16string_view strokeName);
  // The fill for the finger at `pointer` (world).
  float TracedFill(engine::Vec3 pointer) const;

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
};

}  // namespace zuvo
