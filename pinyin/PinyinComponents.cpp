/*
 * Ties the course's C++ component classes to the text names that content files use for them.
 * RegisterComponents is one flat run of calls: most give a class and its name directly, two hand
 * over to the class's own Register, and one registers a method by name. The compiler checks the
 * class but not the text, so a misspelt name still builds and fails to match the content only at
 * run time. A new component needs its declaration included here as well as a call in the list.
 */
#include "pinyin/PinyinComponents.h"

#include "engine/core/ComponentType.h"
#include "pinyin/AppSave.h"
#include "pinyin/Audio.h"
#include "pinyin/DialogueBox.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/HomeCardClickRelay_zandor_20260618.h"
#include "pinyin/HomePageController.h"
#include "pinyin/JuicyButton.h"
#include "pinyin/LessonController.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/PassiveJuicyButton.h"
#include "pinyin/PercentRect.h"
#include "pinyin/PinYinScrollDragForwarder_zandor_20260818.h"
#include "pinyin/PointerDownAndEnterHandler.h"
#include "pinyin/SceneTransition.h"
#include "pinyin/SnapScrollList.h"
#include "pinyin/UIRootAdapter.h"
#include "pinyin/UserProfilePopup.h"
#include "pinyin/cards/BubbleData.h"
#include "pinyin/cards/DisplayHintCard.h"
#include "pinyin/cards/DisplayResultCard.h"
#include "pinyin/cards/DisplayRewardCard.h"
#include "pinyin/cards/DragMatchCard.h"
#include "pinyin/cards/DragMatchView.h"
#include "pinyin/cards/DraggableOption.h"
#include "pinyin/cards/FinalReviewCard.h"
#include "pinyin/cards/GuideToneIntroCard.h"
#include "pinyin/cards/GuideToneIntroView.h"
#include "pinyin/cards/GuideTransitionCard.h"
#include "pinyin/cards/GuideTutorialCard.h"
#include "engine/render/ui/Methods.h"
#include "pinyin/cards/DynamicTokenLayoutManager.h"
#include "pinyin/cards/ListenAssembleCard.h"
#include "pinyin/cards/ListenAssembleView.h"
#include "pinyin/cards/ListenChooseCard.h"
#include "pinyin/cards/ListenChooseView.h"
#include "pinyin/cards/ListenMatchCard.h"
#include "pinyin/cards/ListenMatchView.h"
#include "pinyin/cards/ListenRepeatCard.h"
#include "pinyin/cards/ListenRepeatView.h"
#include "pinyin/cards/MatchPairsCard.h"
#include "pinyin/cards/MatchPairsView.h"
#include "pinyin/cards/PinyinFlowCard.h"
#include "pinyin/cards/PinyinFlowView.h"
#include "pinyin/cards/RunnerCollectCard.h"
#include "pinyin/cards/RunnerCollectView.h"
#include "pinyin/cards/SoundSlashReviewCard_zandor_20260611.h"
#include "pinyin/cards/StandInCard.h"
#include "pinyin/cards/TokenWidget.h"
#include "pinyin/cards/WaveformVisualizer.h"

namespace zuvo::pinyin {

// Has to run before any content naming these types is loaded. It tests no condition and keeps no
// record of an earlier run, so a second call would make every registration again.
void RegisterComponents() {
  using engine::ComponentType;
  // The template argument picks the class and the text is the name content refers to. The two are
  // independent: the class can be renamed while the text stays, but a changed text no longer
  // matches content written with the old one.
  ComponentType::Register<AppSave>("AppSave");
  ComponentType::Register<Audio>("Audio");
  // The prefix is part of the name, so content has to spell it out in full; plain "DialogueBox" is
  // not registered by this function.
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
  // The course home: its controller, the lesson carousel on its snapping list, the profile.
  ComponentType::Register<HomePageController>("HomePageController");
  // The name is chosen inside the class, so a change to it belongs there and not in this list.
  FeatureShowcaseCarouselMono::Register();
  // Prefixed as well, although the controller it is listed with is not; content has to follow each
  // name exactly as it stands.
  ComponentType::Register<SnapScrollList>("ZuvoPinYin.SnapScrollList");
  // The ending of the class name belongs to the registered text too, here and in the other names
  // that carry one. Shortening it to the readable part would make a different name.
  ComponentType::Register<HomeCardClickRelay_zandor_20260618>("HomeCardClickRelay_zandor_20260618");
  ComponentType::Register<PinYinScrollDragForwarder_zandor_20260818>(
      "PinYinScrollDragForwarder_zandor_20260818");
  // Supplies its own name and registration, as the carousel does.
  UserProfilePopup::Register();
  // The springy button of the exercise cards.
  ComponentType::Register<JuicyButton>("JuicyButton");
  ComponentType::Register<PassiveJuicyButton>("PassiveJuicyButton");
  ComponentType::Register<PointerDownAndEnterHandler>("PointerDownAndEnterHandler");
  // The exercise cards and their views.
  ComponentType::Register<BubbleData>("BubbleData");
  // A card and its view are separate types with a call each, so a new pair needs two lines.
  ComponentType::Register<DragMatchCard>("DragMatchCard");
  ComponentType::Register<DragMatchView>("DragMatchView");
  ComponentType::Register<DraggableOption>("DraggableOption");
  ComponentType::Register<FinalReviewCard>("FinalReviewCard");
  ComponentType::Register<ListenChooseCard>("ListenChooseCard");
  ComponentType::Register<ListenChooseView>("ListenChooseView");
  ComponentType::Register<ListenMatchCard>("ListenMatchCard");
  ComponentType::Register<ListenMatchView>("ListenMatchView");
  ComponentType::Register<ListenRepeatCard>("ListenRepeatCard");
  ComponentType::Register<ListenRepeatView>("ListenRepeatView");
  ComponentType::Register<MatchPairsCard>("MatchPairsCard");
  ComponentType::Register<MatchPairsView>("MatchPairsView");
  ComponentType::Register<RunnerCollectCard>("RunnerCollectCard");
  ComponentType::Register<RunnerCollectView>("RunnerCollectView");
  ComponentType::Register<WaveformVisualizer>("WaveformVisualizer");
  // The pinyin flow game and the sound-slash review.
  ComponentType::Register<FlowBubble>("FlowBubble");
  // This class and FlowBubble have no header named after them among the includes; their
  // declarations arrive through another included header.
  ComponentType::Register<PinyinFlowButtonPressAnimator_zandor_20260618>(
      "PinyinFlowButtonPressAnimator_zandor_20260618");
  ComponentType::Register<PinyinFlowView>("PinyinFlowView");
  ComponentType::Register<PinyinFlowCard>("PinyinFlowCard");
  ComponentType::Register<SoundSlashReviewCard_zandor_20260611>(
      "SoundSlashReviewCard_zandor_20260611");
  // Listen and assemble: the tokens, the answer row's layout, the view and the card.
  ComponentType::Register<TokenWidget>("TokenWidget");
  ComponentType::Register<DynamicTokenLayoutManager>("DynamicTokenLayoutManager");
  ComponentType::Register<ListenAssembleView>("ListenAssembleView");
  // Makes a member function reachable by text. Text and function pointer are given separately, so
  // renaming the function leaves the text, and whatever refers to it, unchanged. Registering the
  // component type above does not cover this: each method wanted by name needs a call of its own.
  engine::Methods::Register<ListenAssembleView>("HandlePromptButtonClicked",
                                                &ListenAssembleView::HandlePromptButtonClicked);
  ComponentType::Register<ListenAssembleCard>("ListenAssembleCard");
}

}  // namespace zuvo::pinyin
