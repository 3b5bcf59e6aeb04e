/*
 * Registers the screen component with its button handler, asks the facade for its dashboard on
 * Awake, and on a click picks the way back by asking the facade which kind of scene is open.
 */
#include "app/demo/SceneStandIn.h"

#include "core/HZuvo.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Methods.h"
#include "core/DashboardMono.h"

namespace zuvo {

void SceneStandIn::Register() {
  engine::ComponentType::Register<SceneStandIn>("SceneStandIn");
  engine::Methods::Register<SceneStandIn>("OnClickBack", &SceneStandIn::OnClickBack);
}

void SceneStandIn::Awake() {
  HZuvo::Me().Dashboard();
}

void SceneStandIn::OnClickBack() {
  HZuvo& facade = HZuvo::Me();
  // Logged before leaving, while currentScene still names this screen.
  engine::Log::Info("[SceneStandIn] back from " +
                    engine::ToUtf8(facade.Dashboard().currentScene()));
  if (facade.IsInParentInterfaceScene()) {
    facade.LeaveSceneParents();
  } else {
    facade.LoadScene_StartingPage_01();
  }
}

}  // namespace zuvo
