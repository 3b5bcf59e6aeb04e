#pragma once
// The data asset of a briefly explained character (word type 3); no fields of its own.
#include "data/ContentReader.h"
#include "data/DataWordBase.h"

namespace zuvo {

class DataWordCuJiang : public DataWordBase {
 public:
  ZUVO_CONTENT_TYPE(DataWordCuJiang)
};

}  // namespace zuvo
