#include "app/Registration.h"

namespace zuvo {

void RegisterComponents() {
  // Component types named in content files register here as their subsystems land.
}

void InstallServices(engine::Engine& engine, const AppOptions& options) {
  // Display, audio and scripted input install here as the engine gains them.
  (void)engine;
  (void)options;
}

}  // namespace zuvo
