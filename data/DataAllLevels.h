#pragma once
// The level dictionary at "SO/所有关卡": unit title to Level, in stored order (the first six
// are the grade units).
#include "data/ContentAsset.h"
#include "data/ContentDict.h"
#include "data/ContentReader.h"
#include "data/Level.h"

namespace zuvo {

class DataAllLevels : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataAllLevels)

  ContentDict<Level> levels;

  void Describe(ContentReader& r) override { r.Field("levels", levels); }
};

}  // namespace zuvo
