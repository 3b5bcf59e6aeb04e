#include "features/FeaturesComponents.h"

#include "features/WordCards/WholeViewOfAllWords.h"

namespace zuvo {

void FeaturesComponents::Register() {
  // The character-card library.
  WholeViewOfAllWords::Register();
}

}  // namespace zuvo
