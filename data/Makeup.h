#pragma once
// The look of one sprite part of the child's character for a boy and for a girl.
#include <memory>

#include "data/ContentReader.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace zuvo {

struct Makeup {
  std::shared_ptr<engine::Sprite> forBoy;
  engine::Color forBoyColor = engine::Color::White();
  std::shared_ptr<engine::Sprite> forGirl;
  engine::Color forGirlColor = engine::Color::White();

  void Describe(ContentReader& r) {
    r.Field("forBoy", forBoy)
        .Field("forBoyColor", forBoyColor)
        .Field("forGirl", forGirl)
        .Field("forGirlColor", forGirlColor);
  }
};

}  // namespace zuvo
