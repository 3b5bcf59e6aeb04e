#pragma once
// Kind of a level record of the content assets.
#include <cstdint>

namespace zuvo {

enum class LevelType : int32_t {
  words = 0,
  poetry = 1,
  feature = 2,
};

}  // namespace zuvo
