#pragma once
// The poem boss level's data asset ("SO/Data/大关卡游戏"): the frames of its animated pointer,
// shown in turn over the line's start cookie.
#include <memory>
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentReader.h"
#include "engine/render/Sprite.h"

namespace zuvo {

class DataGameBoss : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataGameBoss)

  std::vector<std::shared_ptr<engine::Sprite>> flapLine;

  void Describe(ContentReader& r) override { r.Field("flapLine", flapLine); }
};

}  // namespace zuvo
