#pragma once
// Clips everything below it to its rectangle (as it lies on screen, axis-aligned), for drawing and
// for the pointer: a part of a child outside the mask can be neither seen nor pressed. With
// `showMaskGraphic` false a graphic on the same object is not drawn (it still defines nothing
// beyond the rectangle: masks here are rectangular).
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {

class RectMask2D : public Component {
 public:
  bool showMaskGraphic = true;
  static void Describe(FieldList<RectMask2D>& f);
};

}  // namespace engine
