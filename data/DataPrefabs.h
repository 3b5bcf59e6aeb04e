#pragma once
// A set of object templates that readers pick by name or index (particle effects, game parts).
#include <memory>
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentReader.h"
#include "engine/core/Prototype.h"

namespace zuvo {

class DataPrefabs : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataPrefabs)

  std::vector<std::shared_ptr<engine::Template>> prefabs;

  void Describe(ContentReader& r) override { r.Field("prefabs", prefabs); }
};

}  // namespace zuvo
