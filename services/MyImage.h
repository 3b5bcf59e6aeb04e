#pragma once
// A UI image that keeps positions a screen stores on it and reads back (the picture poem keeps
// the positions of its lines here). It draws as the engine's image.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ui/Image.h"

namespace zuvo {

class MyImage : public engine::Image {
 public:
  std::vector<engine::Vec3> marks;

  static void Describe(engine::FieldList<MyImage>& f);
};

}  // namespace zuvo
