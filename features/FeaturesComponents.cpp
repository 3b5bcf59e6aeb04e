#include "features/FeaturesComponents.h"

#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/WordCards/WholeViewOfAllWords.h"
#include "features/WordTable/WholeViewOfAllWordsInPinyinMeaningAndRecording.h"

namespace zuvo {

void FeaturesComponents::Register() {
  // The features screen.
  FlowLineFeaturesSceneMono::Register();
  // The character-card library.
  WholeViewOfAllWords::Register();
  // The character table with recording.
  WholeViewOfAllWordsInPinyinMeaningAndRecording::Register();
}

}  // namespace zuvo
