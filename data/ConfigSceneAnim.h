#pragma once
// A scene animation of a blackboard with its start and end placement.
#include <memory>

#include "data/ConfigTran.h"
#include "engine/core/Prototype.h"

namespace zuvo {

struct ConfigSceneAnim {
  std::shared_ptr<engine::Template> anim;
  ConfigTran sceneAniBeginPos;
  ConfigTran sceneAniEndPos;

  void Describe(ContentReader& r) {
    r.Field("anim", anim)
        .Field("sceneAniBeginPos", sceneAniBeginPos)
        .Field("sceneAniEndPos", sceneAniEndPos);
  }
};

}  // namespace zuvo
