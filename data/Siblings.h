#pragma once
// One entry of the idiom-story list: a subtitle and a value.
#include <string>

#include "data/ContentReader.h"

namespace zuvo {

struct Siblings {
  std::u16string subtitle;
  std::u16string value;

  void Describe(ContentReader& r) { r.Field("subtitle", subtitle).Field("value", value); }
};

}  // namespace zuvo
