#pragma once
// An authoring pair of an event list (method names) and a template path; not read by the app.
#include <string>
#include <vector>

#include "data/ContentReader.h"

namespace zuvo {

struct ScriptAndPrefab {
  std::vector<std::u16string> scriptA;
  std::u16string prefabPath;

  void Describe(ContentReader& r) { r.Field("scriptA", scriptA).Field("prefabPath", prefabPath); }
};

}  // namespace zuvo
