#pragma once
// The dog review's pictures ("SO/Data/小复习游戏"): the marks an answer slot shows after a tap,
// entry 0 the right mark, entry 1 the wrong one.
#include <memory>
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentReader.h"
#include "engine/render/Sprite.h"

namespace zuvo {

class DataDogGame : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataDogGame)

  std::vector<std::shared_ptr<engine::Sprite>> rightOrError;

  void Describe(ContentReader& r) override { r.Field("rightOrError", rightOrError); }
};

}  // namespace zuvo
