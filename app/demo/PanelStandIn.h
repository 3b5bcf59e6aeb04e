#pragma once
// Stands in for the logic of a shared panel of "跨场景的资源/" that is not built yet: the panel
// shows its name, and its close button (OnClickClose) destroys the panel. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class PanelStandIn : public engine::Component {
 public:
  static void Describe(engine::FieldList<PanelStandIn>& f) {}
  static void Register();

  void OnClickClose();
};

}  // namespace zuvo
