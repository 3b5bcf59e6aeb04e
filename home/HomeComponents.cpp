/*
 * Makes the component types of the home, player and parents' pages known to the engine by calling
 * the static Register of each in turn. A type's Register, such as that of FoldoutEffectMono, files
 * it with engine::ComponentType under a name string. The calls pass nothing to one another.
 */
#include "home/HomeComponents.h"

#include "home/CertificateGenerator.h"
#include "home/CrossPlatformAudioLockScreen.h"
#include "home/DialogueBoxOnLoginMono.h"
#include "home/DialogueBoxQueueOnEveryChild.h"
#include "home/DialogueBoxQueueOnParent.h"
#include "home/DynamicFontAtlas.h"
#include "home/FlowLineParentsInterfaceMono.h"
#include "home/FlowLineStartSceneMono.h"
#include "home/FoldoutEffectMono.h"
#include "home/HomeController.h"
#include "home/LoadingSplashSceneMono.h"
#include "home/ModeSwitchButton3D.h"
#include "home/OnlyAskUserAgreeMono.h"
#include "home/PullCordSwitch.h"
#include "home/SceneTransition.h"
#include "home/StartSceneOnDetectingLighthouse.h"
#include "home/StartSceneOnDetectingRadar.h"
#include "home/StartSceneOnEveryLightHouse.h"
#include "home/StartSceneOnOracleWord.h"
#include "home/StartSceneOnScrollContent.h"
#include "home/StudyReportMono.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "poetry/OnListenningFiveThousandYearsPlayer.h"
#include "poetry/PlaygroundListeningIdiomMono.h"
#include "poetry/PlaygroundListeningPoetryMono.h"

namespace zuvo {

// A component added to these pages needs its header included above and a call in this list; its
// own Register has no effect until something calls it.
void HomeComponents::Register() {
  OnlyAskUserAgreeMono::Register();
  LoadingSplashSceneMono::Register();
  // Files the page under the string "HomeController". That string is passed separately from the
  // C++ type, so renaming the class alone leaves the registered name as it was.
  HomeController::Register();
  PullCordSwitch::Register();
  SceneTransition::Register();
  FlowLineStartSceneMono::Register();
  StartSceneOnEveryLightHouse::Register();
  StartSceneOnScrollContent::Register();
  StartSceneOnDetectingLighthouse::Register();
  StartSceneOnDetectingRadar::Register();
  StartSceneOnOracleWord::Register();
  DialogueBoxQueueOnParent::Register();
  DialogueBoxQueueOnEveryChild::Register();
  MiniAudioPlayerMono::Register();
  PlaygroundListeningPoetryMono::Register();
  PlaygroundListeningIdiomMono::Register();
  OnListenningFiveThousandYearsPlayer::Register();
  // The parents' area: its screen, login dialog, daily study record, certificate.
  FlowLineParentsInterfaceMono::Register();
  DialogueBoxOnLoginMono::Register();
  StudyReportMono::Register();
  CertificateGenerator::Register();
  FoldoutEffectMono::Register();
  CrossPlatformAudioLockScreen::Register();
  DynamicFontAtlas::Register();
  ModeSwitchButton3D::Register();
}

}  // namespace zuvo
