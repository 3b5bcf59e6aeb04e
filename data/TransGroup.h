#pragma once
// A titled group of saved placements.
#include <string>
#include <vector>

#include "data/DataTrans.h"

namespace zuvo {

struct TransGroup {
  std::u16string title;
  std::vector<DataTrans> dataTrans;

  void Describe(ContentReader& r) { r.Field("title", title).Field("dataTrans", dataTrans); }
};

}  // namespace zuvo
