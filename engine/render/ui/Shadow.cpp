/*
 * Ties an enabled shadow to the graphic beside it and works out the colour its copy is drawn in.
 */
#include "engine/render/ui/Shadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Graphic.h"

namespace engine {

void Shadow::Describe(FieldList<Shadow>& f) {
  f.Field("effectColor", &Shadow::effectColor)
      .Field("effectDistance", &Shadow::effectDistance)
      .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

Color Shadow::ColorFor(Color drawn) const {
  Color c = effectColor;
  // The default shadow alpha of 0.5 under a graphic of alpha 0.5 gives 0.25.
  if (useGraphicAlpha) c.a *= drawn.a;
  return c;
}

void Shadow::OnEnable() {
  if (auto* g = GetComponent<Graphic>()) {
    graphic_.Reset(g);
    g->AddShadow(this);
  } else if (!warned_) {
    warned_ = true;
    Log::Warning("[Shadow] " + ToUtf8(gameObject()->Name()) + ": no graphic on the object");
  }
}

void Shadow::OnDisable() {
  // Null when OnEnable found no graphic, so nothing is removed then.
  if (Graphic* g = graphic_.Get()) g->RemoveShadow(this);
  graphic_.Reset();
}

}  // namespace engine
