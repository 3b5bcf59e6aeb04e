#pragma once
// A list of texts; not read by the running app.
#include <string>
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentReader.h"

namespace zuvo {

class DataArray : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataArray)

  std::vector<std::u16string> items;

  void Describe(ContentReader& r) override { r.Field("items", items); }
};

}  // namespace zuvo
