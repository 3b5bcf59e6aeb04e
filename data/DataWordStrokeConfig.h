#pragma once
// A stroke configuration of the authoring tools.
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentReader.h"
#include "data/StrokeConfigEntry.h"

namespace zuvo {

class DataWordStrokeConfig : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataWordStrokeConfig)

  std::vector<StrokeConfigEntry> strokes;

  void Describe(ContentReader& r) override { r.Field("strokes", strokes); }
};

}  // namespace zuvo
