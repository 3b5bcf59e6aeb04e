/*
 * Registers the mask's single described field, showMaskGraphic, under that name.
 */
#include "engine/render/ui/RectMask2D.h"

namespace engine {

void RectMask2D::Describe(FieldList<RectMask2D>& f) {
  f.Field("showMaskGraphic", &RectMask2D::showMaskGraphic);
}

}  // namespace engine
