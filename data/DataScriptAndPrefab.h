#pragma once
// Authoring blocks of event lists and template paths; not read by the running app.
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentReader.h"
#include "data/ScriptAndPrefab.h"

namespace zuvo {

class DataScriptAndPrefab : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataScriptAndPrefab)

  std::vector<ScriptAndPrefab> blocks;

  void Describe(ContentReader& r) override { r.Field("blocks", blocks); }
};

}  // namespace zuvo
