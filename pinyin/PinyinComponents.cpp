#include "pinyin/PinyinComponents.h"

#include "engine/core/ComponentType.h"
#include "pinyin/AppSave.h"
#include "pinyin/Audio.h"
#include "pinyin/DialogueBox.h"
#include "pinyin/LessonController.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/PercentRect.h"
#include "pinyin/SceneTransition.h"
#include "pinyin/UIRootAdapter.h"
#include "pinyin/cards/DisplayHintCard.h"
#include "pinyin/cards/DisplayResultCard.h"
#include "pinyin/cards/DisplayRewardCard.h"
#include "pinyin/cards/GuideToneIntroCard.h"
#include "pinyin/cards/GuideToneIntroView.h"
#include "pinyin/cards/GuideTransitionCard.h"
#include "pinyin/cards/GuideTutorialCard.h"
#include "pinyin/cards/LessonEntryStandIn.h"
#include "pinyin/cards/StandInCard.h"

namespace zuvo::pinyin {

void RegisterComponents() {
  using engine::ComponentType;
  ComponentType::Register<AppSave>("AppSave");
  ComponentType::Register<Audio>("Audio");
  ComponentType::Register<DialogueBox>("ZuvoPinYin.DialogueBox");
  ComponentType::Register<SceneTransition>("ZuvoPinYin.SceneTransition");
  ComponentType::Register<LessonController>("LessonController");
  ComponentType::Register<LessonResourceManager>("LessonResourceManager");
  ComponentType::Register<LessonUIView>("LessonUIView");
  ComponentType::Register<UIRootAdapter>("UIRootAdapter");
  ComponentType::Register<PercentRect>("PercentRect");
  ComponentType::Register<DisplayHintCard>("DisplayHintCard");
  ComponentType::Register<DisplayResultCard>("DisplayResultCard");
  ComponentType::Register<DisplayRewardCard>("DisplayRewardCard");
  ComponentType::Register<GuideTutorialCard>("GuideTutorialCard");
  ComponentType::Register<GuideTransitionCard>("GuideTransitionCard");
  ComponentType::Register<GuideToneIntroCard>("GuideToneIntroCard");
  ComponentType::Register<GuideToneIntroView>("GuideToneIntroView");
  ComponentType::Register<StandInCard>("StandInCard");
  ComponentType::Register<LessonEntryStandIn>("LessonEntryStandIn");
}

}  // namespace zuvo::pinyin
