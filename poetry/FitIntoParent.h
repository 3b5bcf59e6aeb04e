#pragma once
// Scales an object down (never up) so that its rectangle shows whole inside its parent's: the
// poem pages are drawn at their pictures' 2208 x 1242 and shrink on other screens.
#include "engine/core/GameObject.h"

namespace zuvo {

void ScaleDownIntoParent(engine::GameObject& object);

}  // namespace zuvo
