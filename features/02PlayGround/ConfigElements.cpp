/*
 * Describes a data-only component to the engine: Register enters the type under its name, and
 * Describe ties six field names to the sprite lists they fill.
 */
#include "features/02PlayGround/ConfigElements.h"

namespace zuvo {

void ConfigElements::Describe(engine::FieldList<ConfigElements>& f) {
  f.Field("flowers", &ConfigElements::flowers)
      .Field("trees", &ConfigElements::trees)
      .Field("hills", &ConfigElements::hills)
      .Field("roads", &ConfigElements::roads)
      .Field("lines", &ConfigElements::lines)
      .Field("others", &ConfigElements::others);
}

void ConfigElements::Register() {
  engine::ComponentType::Register<ConfigElements>("ConfigElements");
}

}  // namespace zuvo
