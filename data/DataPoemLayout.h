#pragma once
// Poem layouts of the arrangement game's authors; not read by the running app.
#include "data/ContentAsset.h"
#include "data/ContentDict.h"
#include "data/ContentReader.h"
#include "data/PoemLayout.h"

namespace zuvo {

class DataPoemLayout : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataPoemLayout)

  ContentDict<PoemLayout> layoutData;

  void Describe(ContentReader& r) override { r.Field("layoutData", layoutData); }
};

}  // namespace zuvo
