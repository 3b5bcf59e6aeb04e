#include "poetry/PoetryComponents.h"

#include "engine/core/ComponentType.h"
#include "poetry/OnReadingPageMonoCommon.h"
#include "poetry/OnReadingPoetryPage.h"
#include "poetry/PlaygroundLevelledReadingMono.h"

namespace zuvo {

void PoetryComponents::Register() {
  // Levelled reading (the list template and the end-of-lesson rhyme).
  PlaygroundLevelledReadingMono::Register();
  // The read-along page and its poem host.
  OnReadingPageMonoCommon::Register();
  OnReadingPoetryPage::Register();
}

}  // namespace zuvo
