#pragma once
// Where each poem's lines appear ("SO/诗句浮现位置"): poem title to the line positions.
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentDict.h"
#include "data/ContentReader.h"
#include "engine/core/Math.h"

namespace zuvo {

class DataPoetryLinesPos : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataPoetryLinesPos)

  ContentDict<std::vector<engine::Vec3>> marksDict;

  void Describe(ContentReader& r) override { r.Field("marksDict", marksDict); }
};

}  // namespace zuvo
