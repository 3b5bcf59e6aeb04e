#pragma once
// The idiom-story table at "SO/成语故事列表": story name to its subtitle and value.
#include "data/ContentAsset.h"
#include "data/ContentDict.h"
#include "data/ContentReader.h"
#include "data/Siblings.h"

namespace zuvo {

class DataIdiomTable : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataIdiomTable)

  ContentDict<Siblings> siblings;

  void Describe(ContentReader& r) override { r.Field("siblings", siblings); }
};

}  // namespace zuvo
