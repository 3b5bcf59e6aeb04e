#pragma once
// One stroke of a stroke configuration (authoring tools). The field name "storke" is spelled so
// in every stored configuration.
#include <memory>
#include <vector>

#include "data/ConfigFruit.h"
#include "engine/core/Prototype.h"

namespace zuvo {

struct StrokeConfigEntry {
  std::shared_ptr<engine::Template> storke;
  ConfigTran configTran;
  std::vector<ConfigFruit> ConfigFruitTran;

  void Describe(ContentReader& r) {
    r.Field("storke", storke)
        .Field("configTran", configTran)
        .Field("ConfigFruitTran", ConfigFruitTran);
  }
};

}  // namespace zuvo
