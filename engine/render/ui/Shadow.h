#pragma once
// A drop shadow under a UI graphic (an image, raw image or text on the same object): while the
// component is enabled, the graphic is drawn twice, first as a copy moved by `effectDistance`
// (local units, y up) in `effectColor`, then as itself. The copy keeps the graphic's shape (its
// picture's alpha and its glyphs) and takes the shadow's colour; with useGraphicAlpha the
// shadow's alpha is multiplied by the graphic's own. Switching the shadow on and off is enabling
// and disabling the component; nothing is kept between frames.
//
// Lifecycle: OnEnable adds the shadow to the first graphic on its object, OnDisable removes it.
// Without a graphic it logs once and draws nothing. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;

class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;

  static void Describe(FieldList<Shadow>& f);

  // The colour the copy is drawn in for a graphic drawn in `drawn`.
  Color ColorFor(Color drawn) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Graphic> graphic_;
  bool warned_ = false;
};

}  // namespace engine
