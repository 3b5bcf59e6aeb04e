#pragma once
// Everything the executable wires in at boot: the component types that scene and template files
// name, and the engine services (display, audio, input) for this run.
#include "app/AppOptions.h"
#include "engine/core/Engine.h"

namespace zuvo {

void RegisterComponents();
// The lesson driver's uninstall sweep, in its order (RegisterComponents runs it).
void RegisterLinkControllers();
// The study game families, in the game registry of the current engine (RegisterLinkControllers
// runs it, after the sweep's own slots).
void RegisterGameFamilies();
void InstallServices(engine::Engine& engine, const AppOptions& options);

}  // namespace zuvo
