/*
 * Registers both brick component types in one call, Block first.
 */
#include "study/BrickRegistration.h"

#include "study/Block.h"
#include "study/BlockDestroyEffect.h"

namespace zuvo {

void RegisterBricks() {
  Block::Register();
  BlockDestroyEffect::Register();
}

}  // namespace zuvo
