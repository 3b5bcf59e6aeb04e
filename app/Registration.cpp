#include "app/Registration.h"

#include "app/FacadeDemo.h"
#include "core/HZuvo.h"
#include "diagnostics/ZuvoBacktraceReporter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/input/Input.h"
#include "engine/render/input/InputScript.h"
#include "services/DashboardMono.h"
#include "services/GCMono.h"
#include "services/HEvent.h"
#include "services/HZuvoTimer.h"
#include "services/PooledGameObjectsMono.h"
#include "services/SceneLoadTimer.h"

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
}

void InstallServices(engine::Engine& engine, const AppOptions& options) {
  // Headless runs mix on the engine clock; a window opens the sound device, or runs silent with
  // one log line when there is none.
  engine::AudioSystem::Install(
      engine, options.headless ? engine::AudioBackend::Virtual : engine::AudioBackend::Auto);
  // A window, or offscreen pictures when headless (OpenGL where it starts, else software).
  engine::DisplayOptions display;
  display.mode = options.headless ? engine::DisplayMode::Headless : engine::DisplayMode::Window;
  display.screenshotDir = options.screenshotDir;
  display.every = options.every;
  engine::Display::Install(engine, display);
  if (!options.script.empty()) {
    std::string error;
    if (auto script = engine::InputScript::Load(options.script, error)) {
      script->SetQuitWhenDone(true);
      engine::Input::SetScript(script);
    } else {
      engine::Log::Error("[App] no scripted input: " + error);
    }
  }
  // The preference layer's mirrors and hooks reach the facade and its state object.
  HZuvo::InstallPrefsHooks();
  // The error collector lives for the run (it keeps its object across scene loads) and hooks
  // the engine's task failures and error log lines.
  engine::GameObject::Create(std::u16string(ZuvoBacktraceReporter::kObjectName))
      ->AddComponent<ZuvoBacktraceReporter>();
}

}  // namespace zuvo
