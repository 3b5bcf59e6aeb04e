#include "features/FeaturesComponents.h"

#include "features/02Features/FlowLineFeaturesSceneMono.h"

namespace zuvo {

void FeaturesComponents::Register() {
  // The features screen.
  FlowLineFeaturesSceneMono::Register();
}

}  // namespace zuvo
