#pragma once
// What every executable that boots as zuvo does wires in: the component types of the engine and
// of the base layers (core, services, diagnostics) that scene and template files name, and the
// engine services (display, audio, input, device side) with the base layers' hooks and seams and
// the error collector for this run.
#include "boot/AppOptions.h"
#include "engine/core/Engine.h"

namespace zuvo {

void RegisterBaseComponents();
void InstallBaseServices(engine::Engine& engine, const AppOptions& options);

}  // namespace zuvo
