#include "boot/BaseRegistration.h"

#include <SDL2/SDL.h>

#include "boot/ColliderHitProvider.h"
#include "core/AudioManager.h"
#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/GCMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoTimer.h"
#include "core/Note.h"
#include "core/PooledGameObjectsMono.h"
#include "diagnostics/DiagnosticsHooks.h"
#include "diagnostics/MemoryWatcher.h"
#include "diagnostics/PrintMyLogOnScreen.h"
#include "diagnostics/ZuvoBacktraceInitializer.h"
#include "diagnostics/ZuvoBacktraceReporter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FileWorker.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryMonitor.h"
#include "engine/core/PositionConstraint.h"
#include "engine/crash/CrashCapture.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteSkin.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/CarouselScroller.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/render/ui/UIShiny.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/video/VideoPlayer.h"
#include "services/AlignSceneObjects.h"
#include "services/AndroidAudioFocusManager.h"
#include "services/AndroidDisplayCutoutMode_zandor_20260617.h"
#include "services/ApplicationQuit.h"
#include "services/AudioFollowLyrics.h"
#include "services/AudioSourceScheduleController.h"
#include "services/AudioVisualEffect.h"
#include "services/AudioVisualEffectOnEveryChild.h"
#include "services/AudiogramMoveEffect.h"
#include "services/AutoFit.h"
#include "services/BackEventManager.h"
#include "services/BackgroundLooper.h"
#include "services/BigToucher.h"
#include "services/BirdFly.h"
#include "services/CardTurnOver.h"
#include "services/CircleHealthBar.h"
#include "services/CoinMagnetEffect.h"
#include "services/CommWithBigToucher.h"
#include "services/ContactUs.h"
#include "services/CreateBGEffect.h"
#include "services/CutoutMaskUI.h"
#include "services/DialogueBoxOnParentControl.h"
#include "services/EnhancedVoiceRecorder.h"
#include "services/Flock.h"
#include "services/GameZuCiOnEverySentenceChild.h"
#include "services/GameZuCiOnEverySentenceParent.h"
#include "services/GlobalFlock.h"
#include "services/GravitySensor.h"
#include "services/HEvent.h"
#include "services/MarqueeEffect.h"
#include "services/MarqueeEffectOneTime.h"
#include "services/MobileAudioOutputRestarter.h"
#include "services/MyButton.h"
#include "services/MyImage.h"
#include "services/MyToggle.h"
#include "services/ObjectMover.h"
#include "services/OnEverybody.h"
#include "services/OnRudderOnce.h"
#include "services/PlayMyself.h"
#include "services/PlaySequenceFrame.h"
#include "services/PlaySound.h"
#include "services/PlayStartMenuAnimator.h"
#include "services/RandomMove.h"
#include "services/RealtimeMicrophoneInput.h"
#include "services/SceneLoadTimer.h"
#include "services/ScreenLockManager.h"
#include "services/SendToBackground.h"
#include "services/ServicesHooks.h"
#include "services/ShootingStar.h"
#include "services/StarLightupController.h"
#include "services/TextVertical.h"
#include "services/TimeManager.h"
#include "services/TweenPositionArc.h"
#include "sync/ServerInteraction.h"
#include "sync/SyncHooks.h"

namespace zuvo {

void RegisterBaseComponents() {
  engine::AudioSystem::RegisterComponents();
  engine::RegisterRenderTypes();
  engine::ComponentType::Register<DashboardMono>("DashboardMono");
  engine::ComponentType::Register<GCMono>("GCMono");
  engine::ComponentType::Register<SceneLoadTimer>("SceneLoadTimer");
  engine::ComponentType::Register<HEvent>("HEvent");
  engine::ComponentType::Register<HZuvoTimer>("HZuvoTimer");
  engine::ComponentType::Register<PooledGameObjectsMono>("PooledGameObjectsMono");
  engine::ComponentType::Register<ZuvoBacktraceReporter>("ZuvoBacktraceReporter");
  engine::ComponentType::Register<ZuvoBacktraceInitializer>("ZuvoBacktraceInitializer");
  engine::ComponentType::Register<PrintMyLogOnScreen>("PrintMyLogOnScreen");
  engine::ComponentType::Register<engine::PositionConstraint>("PositionConstraint");
  engine::ComponentType::Register<AudioManager>("AudioManager");
  engine::ComponentType::Register<AndroidAudioFocusManager>("AndroidAudioFocusManager");
  engine::ComponentType::Register<MobileAudioOutputRestarter>("MobileAudioOutputRestarter");
  engine::ComponentType::Register<BackEventManager>("BackEventManager");
  engine::ComponentType::Register<ApplicationQuit>("ApplicationQuit");
  engine::ComponentType::Register<SendToBackground>("SendToBackground");
  engine::ComponentType::Register<CutoutMaskUI>("CutoutMaskUI");
  engine::ComponentType::Register<MyButton>("MyButton");
  engine::ComponentType::Register<MyToggle>("MyToggle");
  engine::ComponentType::Register<MyImage>("MyImage");
  engine::ComponentType::Register<Note>("Note");
  // Animation and particles.
  engine::Animator::Register();
  engine::ParticleSystem::Register();
  engine::TweenAnimation::Register();
  // Rendering extras and video.
  engine::ComponentType::Register<engine::CarouselScroller>("CarouselScroller");
  engine::ComponentType::Register<engine::SortingGroup>("SortingGroup");
  engine::ComponentType::Register<engine::SpriteMask>("SpriteMask");
  engine::ComponentType::Register<engine::SpriteSkin>("SpriteSkin");
  engine::ComponentType::Register<engine::TrailRenderer>("TrailRenderer");
  engine::ComponentType::Register<engine::UIDissolve>("UIDissolve");
  engine::ComponentType::Register<engine::UIShiny>("UIShiny");
  engine::ComponentType::Register<engine::VideoPlayer>("VideoPlayer");
  // A carousel's arrows call these from scene files.
  engine::Methods::Register<engine::CarouselScroller>("Next", &engine::CarouselScroller::Next);
  engine::Methods::Register<engine::CarouselScroller>("Previous",
                                                      &engine::CarouselScroller::Previous);
  // Physics: bodies, colliders, joints and ContactLog.
  engine::Physics2D::RegisterComponents();
  // Dialogs, the parents' gate, the eye-protection lock and slow motion.
  engine::ComponentType::Register<DialogueBox>("DialogueBox");
  engine::ComponentType::Register<DialogueBoxOnParentControl>("DialogueBoxOnParentControl");
  engine::ComponentType::Register<ScreenLockManager>("ScreenLockManager");
  engine::ComponentType::Register<TimeManager>("TimeManager");
  // Shared components: pieces, wheel, narration, recorder, card, text, motion, effects.
  engine::ComponentType::Register<OnEverybody>("OnEverybody");
  engine::ComponentType::Register<CommWithBigToucher>("CommWithBigToucher");
  engine::ComponentType::Register<BigToucher>("BigToucher");
  engine::ComponentType::Register<OnRudderOnce>("OnRudderOnce");
  engine::ComponentType::Register<CircleHealthBar>("CircleHealthBar");
  engine::ComponentType::Register<CardTurnOver>("CardTurnOver");
  engine::ComponentType::Register<EnhancedVoiceRecorder>("EnhancedVoiceRecorder");
  engine::ComponentType::Register<RealtimeMicrophoneInput>("RealtimeMicrophoneInput");
  engine::ComponentType::Register<AudioFollowLyrics>("AudioFollowLyrics");
  engine::ComponentType::Register<AudioSourceScheduleController>("AudioSourceScheduleController");
  engine::ComponentType::Register<StarLightupController>("StarLightupController");
  engine::ComponentType::Register<PlaySequenceFrame>("PlaySequenceFrame");
  engine::ComponentType::Register<CreateBGEffect>("CreateBGEffect");
  engine::ComponentType::Register<AudioVisualEffect>("AudioVisualEffect");
  engine::ComponentType::Register<AudioVisualEffectOnEveryChild>("AudioVisualEffectOnEveryChild");
  engine::ComponentType::Register<PlayMyself>("PlayMyself");
  engine::ComponentType::Register<PlaySound>("PlaySound");
  engine::ComponentType::Register<AutoFit>("AutoFit");
  engine::ComponentType::Register<AlignSceneObjects>("AlignSceneObjects");
  engine::ComponentType::Register<PlayStartMenuAnimator>("PlayStartMenuAnimator");
  engine::ComponentType::Register<TextVertical>("TextVertical");
  engine::ComponentType::Register<MarqueeEffect>("MarqueeEffect");
  engine::ComponentType::Register<MarqueeEffectOneTime>("MarqueeEffectOneTime");
  engine::ComponentType::Register<GameZuCiOnEverySentenceParent>("GameZuCiOnEverySentenceParent");
  engine::ComponentType::Register<GameZuCiOnEverySentenceChild>("GameZuCiOnEverySentenceChild");
  engine::ComponentType::Register<TweenPositionArc>("TweenPositionArc");
  engine::ComponentType::Register<GravitySensor>("GravitySensor");
  engine::ComponentType::Register<BirdFly>("BirdFly");
  engine::ComponentType::Register<RandomMove>("RandomMove");
  engine::ComponentType::Register<ObjectMover>("ObjectMover");
  engine::ComponentType::Register<BackgroundLooper>("BackgroundLooper");
  engine::ComponentType::Register<ShootingStar>("ShootingStar");
  engine::ComponentType::Register<AudiogramMoveEffect>("AudiogramMoveEffect");
  engine::ComponentType::Register<CoinMagnetEffect>("CoinMagnetEffect");
  engine::ComponentType::Register<GlobalFlock>("GlobalFlock");
  engine::ComponentType::Register<Flock>("Flock");
  engine::ComponentType::Register<ContactUs>("ContactUs");
  engine::Methods::Register<ContactUs>("init", &ContactUs::init);
  engine::Methods::Register<ContactUs>("CloseContactUs", &ContactUs::CloseContactUs);
  engine::Methods::Register<CardTurnOver>("TurnOver", &CardTurnOver::TurnOver);
}

namespace {
// The desktop's device services, with the audio system's focus and permissions behind them.
void InstallDeviceServices(const AppOptions& options) {
  auto device = std::make_unique<engine::DesktopDeviceServices>();
  device->SetDataFolder(options.dataDir);  // the install's device id lives there
  device->bridge.requestAudioFocus = [] {
    return engine::Engine::HasCurrent() && engine::AudioSystem::Current().Focus().Request();
  };
  device->bridge.abandonAudioFocus = [] {
    if (engine::Engine::HasCurrent()) engine::AudioSystem::Current().Focus().Abandon();
  };
  device->bridge.hasPermission = [](std::string_view permission) {
    return engine::Engine::HasCurrent() &&
           engine::AudioSystem::Current().Permissions().Has(permission);
  };
  device->bridge.requestPermission = [](std::string_view permission,
                                        std::function<void(bool)> done) {
    if (!engine::Engine::HasCurrent()) {
      if (done) done(false);
      return;
    }
    engine::AudioSystem::Current().Permissions().Request(
        permission, [done](engine::PermissionState state) {
          if (done) done(state == engine::PermissionState::Granted);
        });
  };
  engine::DeviceServices::Install(std::move(device));
}
}  // namespace

namespace {
// The error collector "收集报错信息" for the run: crash capture first (a fatal signal's report left
// by the run before is handed over at the end of the first frame), then the initializer, which
// routes every captured report to the reporter and keeps the capture from sending anything.
void InstallErrorReports(engine::Engine& engine, const AppOptions& options) {
  engine::crash::CrashCapture::Install(engine, options.dataDir);
  ZuvoBacktraceReporter::SetDataFolder(options.dataDir);
  engine::GameObject* collector =
      engine::GameObject::Create(std::u16string(ZuvoBacktraceReporter::kObjectName));
  collector->AddComponent<ZuvoBacktraceInitializer>();
  collector->AddComponent<ZuvoBacktraceReporter>();
  // Memory evidence: dirty exits, low memory, growth per scene.
  MemoryWatcher::Bootstrap();
  // The maker's test devices open the log console.
  if (HZuvo::Me().IsTestDevice()) HZuvo::Me().PrintLogOnScreen();
}
}  // namespace

void InstallBaseServices(engine::Engine& engine, const AppOptions& options) {
  // Headless runs mix on the engine clock; a window opens the sound device, or runs silent with
  // one log line when there is none.
  engine::AudioSystem::Install(
      engine, options.headless ? engine::AudioBackend::Virtual : engine::AudioBackend::Auto);
  // A window, or offscreen pictures when headless (OpenGL where it starts, else software).
  engine::DisplayOptions display;
  display.mode = options.headless ? engine::DisplayMode::Headless : engine::DisplayMode::Window;
  // --renderer: "software" gives identical pictures, "null" draws nothing (CPU measurements).
  if (options.renderer == "null") {
    display.mode = engine::DisplayMode::Null;
  } else if (options.renderer == "software") {
    if (options.headless)
      display.mode = engine::DisplayMode::Software;
    else
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  display.width = options.width;
  display.height = options.height;
  display.screenshotDir = options.screenshotDir;
  // A script's screenshots without --screenshot stay with the run's data, not the working folder.
  if (!options.dataDir.empty())
    display.requestedDir = std::filesystem::path(options.dataDir) / "screenshots";
  display.every = options.every;
  display.screenCheckFile = options.screenCheck;
  // A screen check looks at layout: only the frames it saves are drawn (frame statistics of such
  // a run leave the drawing out).
  display.drawOnlyWhenRead = options.headless && !options.screenCheck.empty();
#ifdef ZUVO_SANITIZED
  // The OpenGL driver stack leaks at exit (LeakSanitizer cannot even name its unloaded
  // module): sanitizer builds draw headless runs on the software renderer.
  if (options.headless) display.preferOpenGl = false;
#endif
  engine::Display::Install(engine, display);
  // A window's frames never wait for a file; headless runs see each write back in the next frame.
  if (!options.headless) engine::FileWorker::For(engine).SetFramesWaitForWrites(false);
  // Colliders take pointer presses as the world's hit shapes do.
  ColliderHitProvider::Install();
  // The facade's calls into server sync, the shared components and diagnostics.
  InstallSyncHooks();
  InstallServicesHooks();
  InstallDiagnosticsHooks();
  // Memory readings and the low-memory check ("low_memory_mb") run from the start.
  engine::MemoryMonitor::For(engine);
  // The device side, and what the state object carries from the start: the audio channels'
  // seams, the output restarter and sending the app to the background.
  InstallDeviceServices(options);
  AudioManager::InstallSeams();
  MobileAudioOutputRestarter::InstallSeams();
  SendToBackground::InstallSeams();
  AndroidDisplayCutoutMode_zandor_20260617::Init_zandor_20260617();
  // The preference layer's mirrors and hooks reach the facade and its state object.
  HZuvo::InstallPrefsHooks();
  // The content layer answers the poem scope's owner and the click's sound.
  HZuvo::InstallContentSeams();
  // The eye-protection lock on the state object, and its quit dialog.
  ScreenLockManager::InstallSeams();
  HZuvo::InstallDialogSeams();
  // The review box's stars.
  HZuvo::seams().StarLightup = StarLightupController::LightUpBox;
  // Server sync: the operation-log, lesson and current-character uploads and the state object's
  // configuration and on-focus requests (offline unless the setting "server" is set).
  ServerInteraction::InstallSeams();
  // The error collector lives for the run (it keeps its object across scene loads).
  InstallErrorReports(engine, options);
}

}  // namespace zuvo
