#pragma once
// Owner scope of an entry of the facade's asset cache: an entry is released once the current
// name of its scope (scene, poem, character, study link) differs from the one it recorded;
// whole-run entries are never released.
#include <cstdint>

namespace zuvo {

enum class UserType : int32_t {
  CurrentGame = 0,  // the whole run
  CurrentScene = 1,
  CurrentPoetry = 2,
  CurrentWord = 3,
  CurrentLink = 4,
};

}  // namespace zuvo
