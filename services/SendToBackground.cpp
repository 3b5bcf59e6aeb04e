/*
 * Passes a request to leave the foreground on to the device services. InstallSeams hooks Of into
 * the dashboard's AttachServices seam, so the component is added when that seam runs.
 */
#include "services/SendToBackground.h"

#include "util/IDebug.h"
#include "engine/core/GameObject.h"
#include "engine/render/DeviceServices.h"
#include "core/DashboardMono.h"

namespace zuvo {

SendToBackground& SendToBackground::Of(DashboardMono& dashboard) {
  engine::GameObject* g = dashboard.gameObject();
  // An existing component is reused, so repeated calls do not add a second one.
  if (auto* s = g->GetComponent<SendToBackground>()) return *s;
  return *g->AddComponent<SendToBackground>();
}

void SendToBackground::InstallSeams() {
  // The previous handler is saved before the assignment replaces it, and is called first.
  auto earlier =
      DashboardMono::seams().AttachServices.function();  // the chain's start may be empty
  DashboardMono::seams().AttachServices = [earlier](DashboardMono& dashboard) {
    if (earlier) earlier(dashboard);
    Of(dashboard);
  };
}

void SendToBackground::MoveTaskToBack() {
  IDebug::Debug::Log("moveTaskToBack() called!");
  engine::DeviceServices::Current().MoveTaskToBack();
}

}  // namespace zuvo
