#pragma once
// The parents' area's flow controller: one entry, OnCall, over the steps of EnumSceneParents.
// Steps that need the screen (the tabs' refreshes, the login views) look at `myMono` first and
// skip their screen work when it is gone; the stored state still changes (logout, deletion).
// Chains run inside the same call: 8 (delete the account) continues with 7 (log out), and 6
// (login succeeded) and 7 continue with 0 (refresh the account tab).
//
// Account deletion builds its "destroyUser" request with the stored phone number before the
// logout of step 7 resets that number. Nothing here logs a phone number or a code.
//
// Lifecycle: a lazily made singleton that outlives the screen (Uninstall forgets it); the screen
// component registers itself as `myMono` (a Ref) when it is created. Main thread only.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "home/EnumSceneParents.h"

namespace zuvo {

class FlowLineParentsInterfaceMono;

class FlowLineParentsInterface {
 public:
  static FlowLineParentsInterface& Instance();
  // Forgets the instance; the next Instance() makes a fresh one.
  static void Uninstall();
  // Points the login dialog's requests and its success through this flow's steps (4, 5, 6),
  // with the phone and code handed over to the screen; the screen calls it when it is created.
  static void InstallSeams();

  engine::Ref<FlowLineParentsInterfaceMono> myMono;

  void OnCall(EnumSceneParents step);

 private:
  static std::unique_ptr<FlowLineParentsInterface>& Slot();
};

}  // namespace zuvo
