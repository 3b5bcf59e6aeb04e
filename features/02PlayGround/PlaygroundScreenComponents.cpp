/*
 * Enters four component types with the engine in one call: the scene host, the sprite lists, the
 * card game and its rudder wheel. FeaturesComponents::Register makes that call.
 */
#include "features/02PlayGround/PlaygroundScreenComponents.h"

#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJMono.h"
#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJOnRudder.h"
#include "features/02PlayGround/ConfigElements.h"
#include "features/02PlayGround/FlowLinePlaygroundMono.h"

namespace zuvo::PlaygroundScreenComponents {

void Register() {
  FlowLinePlaygroundMono::Register();
  ConfigElements::Register();
  FlowLinePlaygroundGBJMono::Register();
  FlowLinePlaygroundGBJOnRudder::Register();
}

}  // namespace zuvo::PlaygroundScreenComponents
