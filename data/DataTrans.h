#pragma once
// A saved placement of a named scene object (angles in degrees).
#include <string>

#include "data/ContentReader.h"
#include "engine/core/Math.h"

namespace zuvo {

struct DataTrans {
  std::u16string name;
  engine::Vec3 posOrLocalPos{0, 0, 0};
  engine::Vec3 rotation{0, 0, 0};
  engine::Vec3 scale{1, 1, 1};
  std::u16string note;

  void Describe(ContentReader& r) {
    r.Field("name", name)
        .Field("posOrLocalPos", posOrLocalPos)
        .Field("rotation", rotation)
        .Field("scale", scale)
        .Field("note", note);
  }
};

}  // namespace zuvo
