#pragma once
// Text to text, for the idiom story reader.
#include <string>

#include "data/ContentAsset.h"
#include "data/ContentDict.h"
#include "data/ContentReader.h"

namespace zuvo {

class DataValues : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataValues)

  ContentDict<std::u16string> values;

  void Describe(ContentReader& r) override { r.Field("values", values); }
};

}  // namespace zuvo
