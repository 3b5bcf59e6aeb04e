#pragma once
// A whole picture (not a sprite) over the element's rectangle, showing the part `uvRect` of it:
// x, y, width, height as fractions of the picture from its bottom-left, (0, 0, 1, 1) for all.
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/render/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture2D> texture;
  Rect uvRect{0, 0, 1, 1};

  static void Describe(FieldList<RawImage>& f);
  void Populate(UiPainter& painter, const UiNode& node) override;
  float PreferredWidth() const override { return texture ? float(texture->Width()) : 0; }
  float PreferredHeight() const override { return texture ? float(texture->Height()) : 0; }
};

}  // namespace engine
