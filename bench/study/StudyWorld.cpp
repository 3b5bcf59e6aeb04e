/*
 * Builds the headless game that each study bench runs in, and takes it down again. The constructor
 * wires up preferences, content, component types, a null display and the service hooks, but loads
 * no scene. A bench then writes its settings into the store, calls Load for a scene and times
 * Step, which advances the engine by fixed frames. Much of what is set up is reached through
 * static calls, so the destructor must detach it before the next bench builds its own world.
 */
#include "bench/study/StudyWorld.h"

#include <memory>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/Note.h"
#include "diagnostics/DiagnosticsHooks.h"
#include "services/ServicesHooks.h"
#include "sync/SyncHooks.h"
#include "engine/core/PositionConstraint.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/TweenAnimation.h"
#include "services/CardTurnOver.h"
#include "services/MyButton.h"
#include "study/04PinYin/FlowLineGamePinYin.h"
#include "study/04PinYin/FlowLineGamePinYinOnMono.h"
#include "study/04PinYin/PinYinRegistration.h"
#include "study/04ZuCi/FlowLineGameZuCi.h"
#include "study/04ZuCi/FlowLineGameZuCiMono.h"
#include "study/04ZuCi/ZuCiRegistration.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLamp.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampMono.h"
#include "study/12PumpkinLamp/PumpkinLampRegistration.h"
#include "study/GameCat/FlowLineGameCat.h"
#include "study/GameCat/FlowLineGameCatMono.h"
#include "study/GameCat/GameCatRegistration.h"
#include "services/MarqueeEffectOneTime.h"
#include "study/CharacterFootCollider.h"
#include "study/Controller2D.h"
#include "study/DialogueManager.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineNewWordEnter.h"
#include "study/FlowLineNewWordEnterMono.h"
#include "study/FlowLinePlaceholder.h"
#include "study/FlowLinePlaceholderMono.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/LoadingTransitionSceneMono.h"
#include "study/MakeupBoyAndGirl.h"
#include "study/BrickRegistration.h"
#include "study/LinkDoorRegistration.h"
#include "study/PetRegistration.h"
#include "study/RoadControlsRegistration.h"
#include "study/RoadGenerationRegistration.h"
#include "study/SceneryRegistration.h"
#include "study/Player.h"
#include "study/ProgressBarOnStudyScene.h"
#include "study/ThreeStarsSoundPlayer_zandor_20260527.h"
#include "study/ReviewGround.h"
#include "study/RoadPoemRegistration.h"
#include "study/WeaponRegistration.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/WritingRegistration.h"

namespace zuvobench {

// Google Benchmark may call one benchmark function several times while it settles the iteration
// count, so all of this can run repeatedly in a process, not just once per bench.
StudyWorld::StudyWorld() {
  engine::Log::SetEchoToStdout(false);
  // Passes the address of a member, so the world must stay where it was built, neither copied nor
  // moved, until the destructor puts null back.
  engine::Preferences::SetApp(&store);
  // The content root has to be known before the next call registers the scenes in it.
  engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
  engine.Scenes().RegisterScenesInContent();
  engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
  engine::AudioSystem::RegisterComponents();
  engine::RegisterRenderTypes();
  engine::ParticleSystem::Register();
  engine::Animator::Register();
  // Types are registered under their names before a scene is loaded. A bench whose scene needs
  // more adds them between building the world and Load, as BridgeScreen does with TimeManager and
  // RegisterRecogWord.
  engine::ComponentType::Register<zuvo::DialogueBox>("DialogueBox");
  engine::ComponentType::Register<zuvo::Note>("Note");
  engine::ComponentType::Register<zuvo::FlowLineStudySceneMono>("FlowLineStudySceneMono");
  engine::ComponentType::Register<zuvo::ProgressBarOnStudyScene>("ProgressBarOnStudyScene");
  engine::ComponentType::Register<zuvo::LoadingTransitionSceneMono>("LoadingTransitionSceneMono");
  engine::ComponentType::Register<zuvo::ThreeStarsSoundPlayer_zandor_20260527>(
      "ThreeStarsSoundPlayer_zandor_20260527");
  zuvo::DialogueManager::Register();
  zuvo::FlowLineNewWordEnterMono::Register();
  zuvo::FlowLinePlaceholderMono::Register();
  // The road: its ground, the child's character and the pet.
  engine::Physics2D::RegisterComponents();
  engine::ComponentType::Register<engine::PositionConstraint>("PositionConstraint");
  engine::ComponentType::Register<engine::SortingGroup>("SortingGroup");
  zuvo::Controller2D::Register();
  zuvo::Player::Register();
  zuvo::MakeupBoyAndGirl::Register();
  engine::ComponentType::Register<zuvo::CharacterFootCollider>("CharacterFootCollider");
  zuvo::RegisterPets();
  // The generated road: its spawners and pools, bricks and controls.
  zuvo::RegisterRoadGeneration();
  zuvo::RegisterBricks();
  zuvo::RegisterRoadControls();
  zuvo::RegisterScenery();
  zuvo::RegisterLinkDoors();
  // The character's bow and stick, as the app has them.
  zuvo::RegisterWeapons();
  // The roadside poems.
  zuvo::RegisterRoadPoems();
  // The review scene's ground, backdrop, mover and trail.
  zuvo::RegisterReviewGround();
  zuvo::FlowLineGeneral::RegisterUninstall("FlowLinePlaceholder",
                                           [] { zuvo::FlowLinePlaceholder::Uninstall(); });
  zuvo::FlowLineGeneral::RegisterUninstall("FlowLineNewWordEnter",
                                           [] { zuvo::FlowLineNewWordEnter::Uninstall(); });
  // The game families, as the app registers them.
  zuvo::RegisterWritingGames();
  engine::ComponentType::Register<zuvo::MyButton>("MyButton");
  engine::ComponentType::Register<zuvo::CardTurnOver>("CardTurnOver");
  engine::TweenAnimation::Register();
  zuvo::RegisterPinYin();
  engine::ComponentType::Register<zuvo::MarqueeEffectOneTime>("MarqueeEffectOneTime");
  zuvo::RegisterZuCi();
  zuvo::RegisterPumpkinLamp();
  zuvo::RegisterGameCat();
  engine::Screen::Reset();
  engine::DisplayOptions display;
  // With the null mode the benches time engine CPU without drawing to a window.
  display.mode = engine::DisplayMode::Null;
  display.width = engine::Screen::kReferenceWidth;
  display.height = engine::Screen::kReferenceHeight;
  engine::Display::Install(engine, display);
  engine::DeviceServices::Install(std::make_unique<engine::DesktopDeviceServices>());
  zuvo::HZuvo::InstallContentSeams();
  zuvo::HZuvo::InstallPrefsHooks();
  zuvo::InstallSyncHooks();
  zuvo::InstallServicesHooks();
  zuvo::InstallDiagnosticsHooks();
  zuvo::HZuvo::Me().Dashboard();
  // A default that a bench can replace before Load: StrokePuzzleScreen writes 人 over it, since its
  // world member is fully built before its own constructor body runs.
  store.SetString("当前字", "天");
}

// The body runs while the engine and store members are still alive, so the flow lines go first,
// with display, device services and preferences still installed.
StudyWorld::~StudyWorld() {
  zuvo::FlowLineGameWriting::Uninstall();
  zuvo::FlowLineGamePinYin::Uninstall();
  zuvo::FlowLineGameZuCi::Uninstall();
  zuvo::FlowLinePumpkinLamp::Uninstall();
  zuvo::FlowLineGameCat::Uninstall();
  zuvo::FlowLinePlaceholder::Uninstall();
  zuvo::FlowLineNewWordEnter::Uninstall();
  engine::Display::Uninstall();
  engine::DeviceServices::Install(nullptr);
  // Comes last so that the teardown above can still reach the preferences; afterwards no pointer
  // to the dying store remains.
  engine::Preferences::SetApp(nullptr);
}

// The dashboard gets the scene's name first, so code that runs during the load already sees the
// new one. The closing step counts as a frame: Load followed by Step(5) has run six.
void StudyWorld::Load(std::u16string_view scene) {
  zuvo::HZuvo::Me().Dashboard().SetCurrentScene(scene);
  engine.Scenes().LoadNow(scene);
  Step();
}

// Game time is simulated at 60 frames a second however long a frame really takes: Step(30) is half
// a second, and Step(35) about 0.58 s.
void StudyWorld::Step(int frames) { engine.StepFrames(frames, 1.0 / 60); }

}  // namespace zuvobench
