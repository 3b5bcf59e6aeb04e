#pragma once
// Seam to the character view of a lesson (template "跨场景的资源/预制体-词条"): shows each
// distinct character of `word` once, in the order of first occurrence, with its sound, shape and
// meaning.
#include <string_view>

namespace zuvo {

class IAllWordsInThreeParts {
 public:
  virtual ~IAllWordsInThreeParts() = default;
  virtual void Initialize(std::u16string_view word) = 0;
};

}  // namespace zuvo
