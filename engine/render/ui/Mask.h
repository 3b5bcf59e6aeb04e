#pragma once
// A mask by its graphic's rectangle: clips what is below it like RectMask2D (shapes other than
// the rectangle are not supported), drawing its own graphic unless showMaskGraphic is false.
#include "engine/render/ui/RectMask2D.h"

namespace engine {

class Mask : public RectMask2D {
 public:
  static void Describe(FieldList<Mask>& f) {
    f.Field("showMaskGraphic", static_cast<bool Mask::*>(&RectMask2D::showMaskGraphic));
  }
};

}  // namespace engine
