#include "features/FeaturesComponents.h"

namespace zuvo {

void FeaturesComponents::Register() {
}

}  // namespace zuvo
