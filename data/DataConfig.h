#pragma once
// The all-words table at "跨场景的资源/Table文件多合一": character to its MyWord record.
#include "data/ContentAsset.h"
#include "data/ContentDict.h"
#include "data/ContentReader.h"
#include "data/MyWord.h"

namespace zuvo {

class DataConfig : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataConfig)

  ContentDict<MyWord> allWordsDict;

  void Describe(ContentReader& r) override { r.Field("allWordsDict", allWordsDict); }
};

}  // namespace zuvo
