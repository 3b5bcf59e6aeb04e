#include "app/Registration.h"

#include "engine/audio/AudioSystem.h"

namespace zuvo {

void RegisterComponents() {
  // Component types named in content files register here as their subsystems land.
  engine::AudioSystem::RegisterComponents();
}

void InstallServices(engine::Engine& engine, const AppOptions& options) {
  // Headless runs mix on the engine clock; a window opens the sound device, or runs silent with
  // one log line when there is none.
  engine::AudioSystem::Install(
      engine, options.headless ? engine::AudioBackend::Virtual : engine::AudioBackend::Auto);
}

}  // namespace zuvo
