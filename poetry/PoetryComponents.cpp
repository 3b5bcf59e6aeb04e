#include "poetry/PoetryComponents.h"

#include "engine/core/ComponentType.h"
#include "poetry/FlowLinePlaygroundOnDragAndDrop.h"
#include "poetry/FlowLinePlaygroundOnPoetryBgMono.h"
#include "poetry/FlowLineShowingPoetry.h"
#include "poetry/OnListeningPageMonoCommon.h"
#include "poetry/OnListeningPoetryListPage.h"
#include "poetry/OnReadingPageMonoCommon.h"
#include "poetry/OnReadingPoetryPage.h"
#include "poetry/PicturePoetryMono.h"
#include "poetry/PlaygroundFoldoutMono.h"
#include "poetry/PlaygroundLevelledReadingMono.h"
#include "poetry/PlaygroundZuvoDramaMono.h"
#include "poetry/ReadingPoetryListPage.h"

namespace zuvo {

void PoetryComponents::Register() {
  // Levelled reading (the list template and the end-of-lesson rhyme).
  PlaygroundLevelledReadingMono::Register();
  // The poetry screen and its list page.
  FlowLineShowingPoetryMono::Register();
  ReadingPoetryListPage::Register();
  // The read-along page and its poem host.
  OnReadingPageMonoCommon::Register();
  OnReadingPoetryPage::Register();
  // The picture poem (link template "赏古诗"): holder and page.
  PicturePoetryMono::Register();
  // The listening playlist pages: the grid of titles and the poem list.
  OnListeningPageMonoCommon::Register();
  OnListeningPoetryListPage::Register();
  // The mascot drama popup (template "预制体-小剧场").
  PlaygroundZuvoDramaMono::Register();
  // The pick-and-drag game (link template "摆一摆") and the picture-poem browser.
  engine::ComponentType::Register<FlowLinePlaygroundOnPoetryElement>("FlowLinePlaygroundOnPoetryElement");
  engine::ComponentType::Register<OnPlayingPageMono>("OnPlayingPageMono");
  engine::ComponentType::Register<OnPoetryBgElement>("OnPoetryBgElement");
  engine::ComponentType::Register<DetectingTriggerArea>("DetectingTriggerArea");
  engine::ComponentType::Register<OnExchangeArea>("OnExchangeArea");
  engine::ComponentType::Register<FlowLinePlaygroundOnPoetryBgMono>("FlowLinePlaygroundOnPoetryBgMono");
  // The classical home's fold-out menu: the widening effect and the cards' actions.
  PlaygroundFoldoutMono::Register();
}

}  // namespace zuvo
