#pragma once
// The system sound table ("SO/音频：系统音效"): sound groups addressed as (group, index).
#include <vector>

#include "data/ClipItem.h"
#include "data/ContentAsset.h"
#include "data/ContentReader.h"

namespace zuvo {

class DataClips : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataClips)

  std::vector<ClipItem> clips;

  void Describe(ContentReader& r) override { r.Field("clips", clips); }
};

}  // namespace zuvo
