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
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "home/EnumSceneParents.h"

namespace zuvo {

class FlowLineParentsInterfaceMono;

class FlowLineParentsInterface {
 public:
  // The login dialog's two requests, which the login part answers. Empty: logged, nothing sent.
  struct Seams {
    // Step 5: ask the server for a verification code for the phone handed over by the dialog.
    std::function<void(std::u16string phone)> GetCodeFromPHP;
    // Step 4: log in with the phone and the code handed over by the dialog.
    std::function<void(std::u16string phone, std::u16string code)> PHP_StartLogin;
  };
  static inline Seams seams;

  static FlowLineParentsInterface& Instance();
  // Forgets the instance; the next Instance() makes a fresh one.
  static void Uninstall();

  engine::Ref<FlowLineParentsInterfaceMono> myMono;

  void OnCall(EnumSceneParents step);

 private:
  static std::unique_ptr<FlowLineParentsInterface>& Slot();
};

}  // namespace zuvo
