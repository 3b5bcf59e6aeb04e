#pragma once
// A marker on the home page's texts that draw from a font whose glyphs are rendered on demand:
// no fields, no behaviour. Our text labels always render their glyphs as they are needed, so
// nothing reads the marker; it keeps the scene files faithful to the pages they stand for.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class DynamicFontAtlas : public engine::Component {
 public:
  static void Describe(engine::FieldList<DynamicFontAtlas>&) {}
  static void Register() { engine::ComponentType::Register<DynamicFontAtlas>("DynamicFontAtlas"); }
};

}  // namespace zuvo
