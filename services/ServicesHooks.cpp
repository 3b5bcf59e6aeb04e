/*
 * Fills the facade's hooks with functions built on the service classes: the load timer, the quit
 * rule for a scene and the set-up of a parents' gate. The hooks sit in the shared FacadeHooks
 * object, so these actions are available there once InstallServicesHooks has run.
 */
#include "services/ServicesHooks.h"

#include "core/DialogueBox.h"
#include "core/FacadeHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "services/ApplicationQuit.h"
#include "services/DialogueBoxOnParentControl.h"
#include "services/SceneLoadTimer.h"

namespace zuvo {

namespace {

// Readies a dialogue box that already carries a DialogueBoxOnParentControl; it does not add one. A
// null result means the box was refused, so callers must test it before attaching answers.
DialogueBoxOnParentControl* SetUpParentGate(DialogueBox& box, bool showBtnCancel, int totalCount,
                                            bool numberChangeToWord, questionType type) {
  auto* gate = box.gameObject()->GetComponent<DialogueBoxOnParentControl>();
  if (!gate) {
    engine::Log::Error(
        "[HZuvo] CreateBox_ParentControl: " + engine::ToUtf8(box.gameObject()->Name()) +
        " has no DialogueBoxOnParentControl; closing it");
    // Hides the box so that a dialogue without a question does not stay on screen; the object
    // itself is not destroyed.
    box.gameObject()->SetActive(false);
    return nullptr;
  }
  // btnLeft serves as the cancel button here, and a box without one is accepted.
  if (engine::Button* left = box.btnLeft.Get()) left->gameObject()->SetActive(showBtnCancel);
  gate->SetTotalCount(totalCount);
  gate->NumberChangToWord(numberChangeToWord);
  gate->SetQuestionType(type);
  return gate;
}

}  // namespace

void InstallServicesHooks() {
  FacadeHooks& hooks = FacadeHooks::Current();
  hooks.AddSceneLoadTimer = [](engine::GameObject& state) {
    // The check keeps a repeated call from adding a second timer, which would log each load twice.
    if (!state.GetComponent<SceneLoadTimer>()) state.AddComponent<SceneLoadTimer>();
  };
  hooks.ApplyQuitForScene = [](DashboardMono& state, std::u16string_view sceneName) {
    ApplicationQuit::ApplyForScene(state, sceneName);
  };
  hooks.SetUpParentGate = SetUpParentGate;
  hooks.OnParentGateRight = [](DialogueBoxOnParentControl& gate, std::function<void()> action) {
    gate.OnRight(std::move(action));
  };
}

}  // namespace zuvo
