/*
 * Registers the panel component by name with its close handler, which destroys the object the
 * component sits on.
 */
#include "app/demo/PanelStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/render/ui/Methods.h"

namespace zuvo {

void PanelStandIn::Register() {
  engine::ComponentType::Register<PanelStandIn>("PanelStandIn");
  engine::Methods::Register<PanelStandIn>("OnClickClose", &PanelStandIn::OnClickClose);
}

void PanelStandIn::OnClickClose() {
  engine::Destroy(gameObject());
}

}  // namespace zuvo
