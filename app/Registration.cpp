#include "app/Registration.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/input/Input.h"
#include "engine/render/input/InputScript.h"

namespace zuvo {

void RegisterComponents() {
  // Component types named in content files register here as their subsystems land.
  engine::AudioSystem::RegisterComponents();
  engine::RegisterRenderTypes();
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
}

}  // namespace zuvo
