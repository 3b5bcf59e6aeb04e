#include "poetry/PoetryComponents.h"

#include "engine/core/ComponentType.h"
#include "poetry/OnReadingPageMonoCommon.h"
#include "poetry/PlaygroundLevelledReadingMono.h"

namespace zuvo {

void PoetryComponents::Register() {
  // Levelled reading (the list template and the end-of-lesson rhyme).
  PlaygroundLevelledReadingMono::Register();
  OnReadingPageMonoCommon::Register();
}

}  // namespace zuvo
