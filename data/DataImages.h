#pragma once
// A list of sprites for the home page and the bag.
#include <memory>
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentReader.h"
#include "engine/render/Sprite.h"

namespace zuvo {

class DataImages : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataImages)

  std::vector<std::shared_ptr<engine::Sprite>> sprites;

  void Describe(ContentReader& r) override { r.Field("sprites", sprites); }
};

}  // namespace zuvo
