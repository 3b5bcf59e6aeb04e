#pragma once
// A plain toggle that carries a few values for its screen: a tag, the content that belongs to
// it (a tab's page) and a highlight colour. The toggle itself behaves as the engine's toggle;
// the screens read these (the parents' area tabs, the consent box).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ui/Toggle.h"

namespace zuvo {

class MyToggle : public engine::Toggle {
 public:
  std::u16string alias;
  engine::Ref<engine::GameObject> myContent;
  engine::Color highlightedColor = engine::Color::White();

  static void Describe(engine::FieldList<MyToggle>& f);
};

}  // namespace zuvo
