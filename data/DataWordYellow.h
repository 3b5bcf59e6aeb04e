#pragma once
// The data asset of a yellow-blackboard character (word type 2); no fields of its own.
#include "data/ContentReader.h"
#include "data/DataWordBase.h"

namespace zuvo {

class DataWordYellow : public DataWordBase {
 public:
  ZUVO_CONTENT_TYPE(DataWordYellow)
};

}  // namespace zuvo
