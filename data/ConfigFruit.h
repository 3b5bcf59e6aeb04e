#pragma once
// The fruit placements of one stroke in the writing match game, in stroke order.
#include <vector>

#include "data/ConfigTran.h"

namespace zuvo {

struct ConfigFruit {
  std::vector<ConfigTran> fruitConfigTrans;

  void Describe(ContentReader& r) { r.Field("fruitConfigTrans", fruitConfigTrans); }
};

}  // namespace zuvo
