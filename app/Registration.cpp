#include "app/Registration.h"

#include <SDL2/SDL.h>

#include "app/ButtonPressDemo.h"
#include "app/ColliderHitProvider.h"
#include "app/ExtrasDemo.h"
#include "app/FacadeDemo.h"
#include "app/ParticleDemo.h"
#include "app/PhysicsDropDemo.h"
#include "app/VideoDemo.h"
#include "app/demo/ContentDemo.h"
#include "core/HZuvo.h"
#include "diagnostics/ZuvoBacktraceReporter.h"
#include "engine/audio/AudioSystem.h"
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
#include "engine/render/input/InputScript.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/CarouselScroller.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/render/ui/UIShiny.h"
#include "engine/video/VideoPlayer.h"
#include "home/StartPageStandIn.h"
#include "pinyin/PinyinComponents.h"
#include "services/AndroidAudioFocusManager.h"
#include "services/AndroidDisplayCutoutMode_zandor_20260617.h"
#include "services/ApplicationQuit.h"
#include "services/AudioManager.h"
#include "services/BackEventManager.h"
#include "services/CutoutMaskUI.h"
#include "services/DashboardMono.h"
#include "services/GCMono.h"
#include "services/HEvent.h"
#include "services/HZuvoTimer.h"
#include "services/MobileAudioOutputRestarter.h"
#include "services/MyButton.h"
#include "services/MyImage.h"
#include "services/MyToggle.h"
#include "services/Note.h"
#include "services/PooledGameObjectsMono.h"
#include "services/SceneLoadTimer.h"
#include "services/SendToBackground.h"

namespace zuvo {

void RegisterComponents() {
  // Component types named in content files register here as their subsystems land.
  engine::AudioSystem::RegisterComponents();
  engine::RegisterRenderTypes();
  engine::ComponentType::Register<DashboardMono>("DashboardMono");
  engine::ComponentType::Register<GCMono>("GCMono");
  engine::ComponentType::Register<SceneLoadTimer>("SceneLoadTimer");
  engine::ComponentType::Register<HEvent>("HEvent");
  engine::ComponentType::Register<HZuvoTimer>("HZuvoTimer");
  engine::ComponentType::Register<PooledGameObjectsMono>("PooledGameObjectsMono");
  engine::ComponentType::Register<ZuvoBacktraceReporter>("ZuvoBacktraceReporter");
  engine::ComponentType::Register<FacadeDemo>("FacadeDemo");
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
  engine::ComponentType::Register<ButtonPressDemo>("ButtonPressDemo");
  // The content layer's demo (scene 测试场景-内容).
  engine::ComponentType::Register<ContentDemo>("ContentDemo");
  // Animation and particles.
  engine::Animator::Register();
  engine::ParticleSystem::Register();
  engine::ComponentType::Register<ParticleDemo>("ParticleDemo");
  // Rendering extras and video.
  engine::ComponentType::Register<engine::CarouselScroller>("CarouselScroller");
  engine::ComponentType::Register<engine::SortingGroup>("SortingGroup");
  engine::ComponentType::Register<engine::SpriteMask>("SpriteMask");
  engine::ComponentType::Register<engine::SpriteSkin>("SpriteSkin");
  engine::ComponentType::Register<engine::TrailRenderer>("TrailRenderer");
  engine::ComponentType::Register<engine::UIDissolve>("UIDissolve");
  engine::ComponentType::Register<engine::UIShiny>("UIShiny");
  engine::ComponentType::Register<engine::VideoPlayer>("VideoPlayer");
  engine::ComponentType::Register<VideoDemo>("VideoDemo");
  engine::ComponentType::Register<ExtrasDemo>("ExtrasDemo");
  // A carousel's arrows call these from scene files.
  engine::Methods::Register<engine::CarouselScroller>("Next", &engine::CarouselScroller::Next);
  engine::Methods::Register<engine::CarouselScroller>("Previous",
                                                      &engine::CarouselScroller::Previous);
  // The pinyin course's components (its lesson engine, cards and shell).
  pinyin::RegisterComponents();
  // Physics: bodies, colliders, joints and ContactLog.
  engine::Physics2D::RegisterComponents();
  engine::ComponentType::Register<PhysicsDropDemo>("PhysicsDropDemo");
  // The main app's home screen, a stand-in until that screen lands (the pinyin course entry).
  StartPageStandIn::Register();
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
// Crash capture for the run. A fatal signal's report (left by the run before) goes to the error
// collector; the collector hooks task failures and error lines itself, so the capture's other
// reports stop here, and the engine uploads nothing.
void InstallCrashCapture(engine::Engine& engine, const AppOptions& options) {
  engine::crash::CrashCapture& capture =
      engine::crash::CrashCapture::Install(engine, options.dataDir);
  capture.SetBeforeSend([](engine::crash::Report& report) {
    if (report.Attribute("error.type") != "Crash") return false;
    if (ZuvoBacktraceReporter* reporter = ZuvoBacktraceReporter::Instance()) {
      ZuvoBacktraceReporter::CrashReport record;
      for (const auto& [key, value] : report.attributes) record.attributes[key] = value;
      record.classifier = report.classifier;
      record.stackTrace = report.stackTrace;
      reporter->OnIntercept(&record);
    }
    return false;
  });
}
}  // namespace

void InstallServices(engine::Engine& engine, const AppOptions& options) {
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
  display.every = options.every;
  engine::Display::Install(engine, display);
  // Colliders take pointer presses as the world's hit shapes do.
  ColliderHitProvider::Install();
  if (!options.script.empty()) {
    std::string error;
    if (auto script = engine::InputScript::Load(options.script, error)) {
      script->SetQuitWhenDone(true);
      engine::Input::SetScript(script);
    } else {
      engine::Log::Error("[App] no scripted input: " + error);
    }
  }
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
  // The error collector lives for the run (it keeps its object across scene loads) and hooks
  // the engine's task failures and error log lines.
  ZuvoBacktraceReporter::deviceModel = [] { return engine::DeviceServices::Current().Model(); };
  engine::GameObject::Create(std::u16string(ZuvoBacktraceReporter::kObjectName))
      ->AddComponent<ZuvoBacktraceReporter>();
  InstallCrashCapture(engine, options);
}

}  // namespace zuvo
