#pragma once
// Fills the facade's hooks on the current engine the way the app's start-up does, for tests
// that run the facade's calls into server sync, the shared components and diagnostics.
#include "diagnostics/DiagnosticsHooks.h"
#include "services/ServicesHooks.h"
#include "sync/SyncHooks.h"

namespace zuvotest {

inline void WireFacadeHooks() {
  using namespace zuvo;
  InstallSyncHooks();
  InstallServicesHooks();
  InstallDiagnosticsHooks();
}

}  // namespace zuvotest
