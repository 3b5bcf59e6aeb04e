#include "features/FeaturesComponents.h"

#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02Features/FlowLineIdiomCardCarouselMono.h"
#include "features/02Features/FlowLinePlaygroundIdiomMono.h"
#include "features/02Features/OracleComponents.h"
#include "features/02PlayGround/06PinYin/PinyinComponents.h"
#include "features/02PlayGround/PlaygroundScreenComponents.h"
#include "features/ParentsNotes/PlaygroundParentsNotesMono.h"
#include "features/Showcase/FeatureShowcaseCarouselMono.h"
#include "features/WordCards/WholeViewOfAllWords.h"
#include "features/WordMap/FlowLineShowingWordsMonoInSecondScene.h"
#include "features/WordTable/WholeViewOfAllWordsInPinyinMeaningAndRecording.h"

namespace zuvo {

void FeaturesComponents::Register() {
  // The features screen.
  FlowLineFeaturesSceneMono::Register();
  // The character-card library.
  WholeViewOfAllWords::Register();
  // The parents' notes booklet.
  PlaygroundParentsNotesMono::Register();
  // The feature showcase dialog and its cards.
  FeatureShowcaseCarouselMono::Register();
  // The word map.
  FlowLineShowingWordsMonoInSecondScene::Register();
  // The oracle-bone cards and their playground variant.
  OracleComponents::Register();
  // The character table with recording.
  WholeViewOfAllWordsInPinyinMeaningAndRecording::Register();
  // The idiom story cards (page, card, list data, drag forwarder).
  FlowLineIdiomCardCarouselMono::Register();
  // The idiom chapters page.
  FlowLinePlaygroundIdiomMono::Register();
  // The pinyin page (tables and blending practice).
  PinyinComponents::Register();
  // The playground screen and its ancient-to-modern cards.
  PlaygroundScreenComponents::Register();
}

}  // namespace zuvo
