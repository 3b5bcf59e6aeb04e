#pragma once
// The features screen's controller: the single entry OnCall through which its pages report
// (the idiom list ends a story with OnClickBtnBack, the oracle page forwards a card tap).
// OnClickBtnBack runs the screen's back action; OnClickOracleCard goes to the screen, which hands
// it to its oracle card page; other values do nothing.
//
// Lifecycle: a lazily made singleton (one per engine) that outlives the scene; each visit
// registers its screen component as `myMono`, held by Ref, so a call that arrives after the
// screen went (a story's finish running on the state object) logs "[Features] 无场景组件" and
// is dropped. Main thread only.
#include "engine/core/Object.h"
#include "features/02Features/EnumSceneFeatures.h"

namespace zuvo {

class FlowLineFeaturesSceneMono;

class FlowLineFeaturesScene {
 public:
  static FlowLineFeaturesScene& Instance();

  engine::Ref<FlowLineFeaturesSceneMono> myMono;

  void OnCall(EnumSceneFeatures e);
};

}  // namespace zuvo
