#pragma once
// The headless demo of the rendering extras: a component of the ExtrasFixture scene that moves
// its pieces frame by frame and logs what changes, so a scripted run shows each extra at work:
// a character's sorting group switching from "Default" to "古变今" past a tree, items floating up
// inside a door's sprite mask, a banner bent by its skin's bone, one enemy part fading through
// its own copy of a shared material, an arrow's trail, a dissolving card, a shining picture, and
// the selection and drag events of a card carousel that the script drags and taps.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/CarouselScroller.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/render/ui/UIShiny.h"

namespace zuvo {

class ExtrasDemo : public engine::Component {
 public:
  engine::Ref<engine::SortingGroup> group;
  int switchFrame = 60;
  std::vector<engine::Ref<engine::GameObject>> floating;
  engine::Ref<engine::GameObject> bone;
  std::vector<engine::Ref<engine::SpriteRenderer>> enemyParts;
  int fadeStart = 60;
  int fadeFrames = 60;
  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::UIDissolve> dissolve;
  int dissolveFrame = 30;
  engine::Ref<engine::UIShiny> shiny;
  int shinyFrame = 20;
  engine::Ref<engine::CarouselScroller> carousel;

  static void Describe(engine::FieldList<ExtrasDemo>& f);

 protected:
  void Start() override;
  void Update() override;

 private:
  void LogStrengths();
  bool dissolving_ = false;
};

}  // namespace zuvo
