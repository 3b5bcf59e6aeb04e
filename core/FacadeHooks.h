#pragma once
// FacadeHooks: the calls by which the facade and its state object reach the folders above core
// (server sync, shared components, diagnostics) at run time. Kept per engine; each of those
// folders fills its own slots at boot (InstallSyncHooks, InstallServicesHooks,
// InstallDiagnosticsHooks, called by the app's start-up). A slot still empty when it is first
// needed is logged once by name, and the call does what its comment says.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "core/ParentControlQuestion.h"
#include "engine/core/Hook.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zuvo {

class DashboardMono;
class DialogueBox;
class DialogueBoxOnParentControl;

struct FacadeHooks {
  // ---- server sync ----
  // An upload of `action` for the account `phone` waits in the outbox. Empty: false.
  engine::Hook<bool(std::u16string_view action, std::u16string_view phone)> UploadWaiting{
      "Facade.UploadWaiting"};
  // Logout: the account's waiting uploads are kept for its next login. Empty: nothing kept.
  engine::Hook<void(std::u16string_view phone)> KeepAccountOverLogout{
      "Facade.KeepAccountOverLogout"};
  // Uploads the focus and skip lists. Empty: nothing is sent.
  engine::Hook<void(std::u16string_view focusWords, std::u16string_view skipWords)>
      ChangeSkipWordsAndFocusWords{"Facade.ChangeSkipWordsAndFocusWords"};
  // Asks the server whether this phone may open the log console (sets the state object's
  // isDebugPhone). Empty: a finished task; the answer stays no.
  engine::Hook<engine::Task()> AskIsDebugPhone{"Facade.AskIsDebugPhone"};

  // ---- shared components ----
  // Adds the scene-load timer to the state object. Empty: no load times are logged.
  engine::Hook<void(engine::GameObject& state)> AddSceneLoadTimer{"Facade.AddSceneLoadTimer"};
  // What the back key does on the new scene. Empty: it stays as it was.
  engine::Hook<void(DashboardMono& state, std::u16string_view sceneName)> ApplyQuitForScene{
      "Facade.ApplyQuitForScene"};
  // Sets up the parents' gate of a new box (its cancel button, wrong-answer limit, number words
  // and question type); null when the box has none (the box is then closed). Empty: the box is
  // closed and null returned.
  engine::Hook<DialogueBoxOnParentControl*(DialogueBox& box, bool showBtnCancel, int totalCount,
                                           bool numberChangeToWord, questionType type)>
      SetUpParentGate{"Facade.SetUpParentGate"};
  // The action of a right answer at the gate. Empty: a right answer only closes the gate.
  engine::Hook<void(DialogueBoxOnParentControl& gate, std::function<void()> action)>
      OnParentGateRight{"Facade.OnParentGateRight"};

  // ---- diagnostics ----
  // Adds the on-screen log console to the state object. Empty: the log is not shown.
  engine::Hook<void(engine::GameObject& state)> AddLogConsole{"Facade.AddLogConsole"};
  // The playing link changed (the flow probe). Empty: not recorded.
  engine::Hook<void(std::u16string_view link)> OnPlayingLinkSet{"Facade.OnPlayingLinkSet"};

  // The current engine's hooks.
  static FacadeHooks& Current();

  // True when `slot` is filled; an empty one is logged by its name ("hook not wired:
  // Facade.NAME"), the first time only. `name` is kept for the call sites' reading.
  template <class F>
  bool Ready(const F& slot, std::string_view /*name*/) {
    return static_cast<bool>(slot);
  }
};

}  // namespace zuvo
