#pragma once
// Sends the app to the background: the app's task moves behind the others and keeps running
// (on the desktop the window is minimised). It sits on the state object, added when that wakes
// (the AttachServices seam); the back key (ApplicationQuit) and the home page's exit button use
// it. The app itself never quits from here.
#include "engine/core/Component.h"

namespace zuvo {

class DashboardMono;

class SendToBackground : public engine::Component {
 public:
  // The component on the state object, added when missing.
  static SendToBackground& Of(DashboardMono& dashboard);
  // Adds the component whenever the state object wakes.
  static void InstallSeams();

  // Logs "moveTaskToBack() called!" and asks the device services.
  void MoveTaskToBack();
};

}  // namespace zuvo
