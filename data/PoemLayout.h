#pragma once
// A poem's laid-out lines for the arrangement game's authors; not read by the running app.
#include <string>
#include <vector>

#include "data/ContentDict.h"
#include "data/ContentReader.h"
#include "engine/core/Math.h"

namespace zuvo {

struct PoemLayout {
  std::vector<std::u16string> poemLines;
  std::u16string comparingOracle;
  ContentDict<engine::Vec2> features;

  void Describe(ContentReader& r) {
    r.Field("poemLines", poemLines)
        .Field("comparingOracle", comparingOracle)
        .Field("features", features);
  }
};

}  // namespace zuvo
