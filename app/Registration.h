#pragma once
// Everything the executable wires in at boot: the component types that scene and template files
// name, and the engine services (display, audio, input) for this run.
#include "boot/AppOptions.h"
#include "engine/core/Engine.h"

namespace zuvo {

// The engine's and base layers' types (RegisterBaseComponents), then the app's own.
void RegisterComponents();
void RegisterAppComponents();
// The lesson driver's uninstall sweep, in its order (RegisterComponents runs it).
void RegisterLinkControllers();
// The study game families, in the game registry of the current engine (RegisterLinkControllers
// runs it, after the sweep's own slots).
void RegisterGameFamilies();
// The base services (InstallBaseServices), then the app's own (InstallAppServices).
void InstallServices(engine::Engine& engine, const AppOptions& options);
void InstallAppServices(const AppOptions& options);
// Leaving a no-trace lesson (the character library's batches) through the facade's exit, so
// the current character read afterwards is the stored one again (InstallServices runs it).
void InstallNoTraceExit();
// The lesson's character table: the driver's table hook makes the real table (the facade's
// CreateAndShowAllWordsInThreeParts) and the facade's report seam reaches the driver, so the
// table's exit continues the lesson (InstallServices runs it).
void InstallCharacterTable();

}  // namespace zuvo
