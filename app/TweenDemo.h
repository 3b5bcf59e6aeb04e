#pragma once
// The headless demo of authored tweens: a component of the tween test scene that copies the demo
// template under its own object when first started, so every tween of the template plays from the
// copy's enable ("[TweenDemo] 补间演示 made"). A scripted run saves frames at the tweens' mid and
// end points.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class TweenDemo : public engine::Component {
 public:
  std::string demo;  // template path

  static void Describe(engine::FieldList<TweenDemo>& f) { f.Field("demo", &TweenDemo::demo); }

 protected:
  void Start() override;
};

}  // namespace zuvo
