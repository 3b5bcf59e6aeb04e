/*
 * Hands a page's event to whichever screen component is in `myMono` at the moment of the call;
 * nothing is queued for a later screen.
 */
#include "features/02Features/FlowLineFeaturesScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"

namespace zuvo {

FlowLineFeaturesScene& FlowLineFeaturesScene::Instance() {
  return engine::Engine::Current().Local<FlowLineFeaturesScene>();
}

void FlowLineFeaturesScene::OnCall(EnumSceneFeatures e) {
  // Serves as the range check: a value cast from 2 has no name and returns before the warning.
  const std::u16string_view name = NameOf(e);
  if (name.empty()) return;
  FlowLineFeaturesSceneMono* mono = myMono.Get();
  if (!mono) {
    engine::Log::Warning(u"[Features] 无场景组件");
    return;
  }
  switch (e) {
    case EnumSceneFeatures::OnClickBtnBack:
      mono->OnClickBtnBack();
      break;
    case EnumSceneFeatures::OnClickOracleCard:
      mono->OnClickOracleCard();
      break;
  }
}

}  // namespace zuvo
