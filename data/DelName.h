#pragma once
// One partial copy of a glyph animation: it keeps only the sprite parts under objects with one
// of these names, and starts at wordAniBeginPos.
#include <string>
#include <vector>

#include "data/ConfigTran.h"

namespace zuvo {

struct DelName {
  std::vector<std::u16string> Name;
  ConfigTran wordAniBeginPos;

  void Describe(ContentReader& r) {
    r.Field("Name", Name).Field("wordAniBeginPos", wordAniBeginPos);
  }
};

}  // namespace zuvo
