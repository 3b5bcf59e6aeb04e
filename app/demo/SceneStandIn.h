#pragma once
// Stands in for a screen that is not built yet: its scene shows the screen's name, and its one
// button goes back the way that screen would (from the parents' area through
// HZuvo::LeaveSceneParents, from every other screen to the home page). Awake makes sure the
// persistent state object exists. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class SceneStandIn : public engine::Component {
 public:
  static void Describe(engine::FieldList<SceneStandIn>& f) {}
  static void Register();

  void OnClickBack();

 protected:
  void Awake() override;
};

}  // namespace zuvo
