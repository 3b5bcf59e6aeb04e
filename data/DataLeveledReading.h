#pragma once
// The levelled readings at "SO/分级阅读": reading title to its record.
#include "data/ContentAsset.h"
#include "data/ContentDict.h"
#include "data/ContentReader.h"
#include "data/MyLeveledReading.h"

namespace zuvo {

class DataLeveledReading : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataLeveledReading)

  ContentDict<MyLeveledReading> leveledReadingDict;

  void Describe(ContentReader& r) override { r.Field("leveledReadingDict", leveledReadingDict); }
};

}  // namespace zuvo
