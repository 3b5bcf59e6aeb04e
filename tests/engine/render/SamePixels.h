#pragma once
// Whether two pictures have the same size and the same pixels.
#include "engine/render/Bitmap.h"

namespace rendertest {

inline bool SamePixels(const engine::Bitmap& a, const engine::Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

}  // namespace rendertest
