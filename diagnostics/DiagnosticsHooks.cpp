/*
 * Fills two slots of the current facade hooks, so that core code can reach the diagnostics classes
 * through the hooks.
 */
#include "diagnostics/DiagnosticsHooks.h"

#include "core/FacadeHooks.h"
#include "diagnostics/PrintMyLogOnScreen.h"
#include "diagnostics/ZuvoFlowProbe_zandor_20260818.h"
#include "engine/core/GameObject.h"

namespace zuvo {

void InstallDiagnosticsHooks() {
  FacadeHooks& hooks = FacadeHooks::Current();
  hooks.AddLogConsole = [](engine::GameObject& state) {
    // Repeated calls leave one console on the object.
    if (!state.GetComponent<PrintMyLogOnScreen>()) state.AddComponent<PrintMyLogOnScreen>();
  };
  hooks.OnPlayingLinkSet = [](std::u16string_view link) {
    ZuvoFlowProbe_zandor_20260818::OnPlayingLinkSet_zandor_20260818(link);
  };
}

}  // namespace zuvo
