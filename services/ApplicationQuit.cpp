/*
 * Finds or creates the back-key component on the dashboard's object, sets its enabled state from
 * the scene name, and polls the back key in Update.
 */
#include "services/ApplicationQuit.h"

#include "engine/core/GameObject.h"
#include "engine/render/input/Input.h"
#include "services/BackEventManager.h"
#include "core/DashboardMono.h"
#include "services/SendToBackground.h"

namespace zuvo {

bool ApplicationQuit::IsStudyOrReviewScene(std::u16string_view sceneName) {
  for (std::u16string_view s : kStudyAndReviewScenes)
    if (s == sceneName) return true;
  return false;
}

ApplicationQuit& ApplicationQuit::ApplyForScene(DashboardMono& dashboard,
                                                std::u16string_view sceneName) {
  engine::GameObject* g = dashboard.gameObject();
  ApplicationQuit* quit = g->GetComponent<ApplicationQuit>();
  if (!quit) quit = g->AddComponent<ApplicationQuit>();
  // Enabled on each call before the scene test, so a component disabled for a study scene comes
  // back with the next other scene.
  quit->SetEnabled(true);
  if (IsStudyOrReviewScene(sceneName)) quit->SetEnabled(false);
  return *quit;
}

void ApplicationQuit::Update() {
  if (!engine::Input::BackPressed()) return;
  if (BackEventManager::AnswersBackThisFrame()) return;
  // ApplyForScene adds this component to the dashboard's own object, which is why the dashboard
  // can be looked up here.
  auto* dashboard = gameObject()->GetComponent<DashboardMono>();
  if (!dashboard) return;
  SendToBackground::Of(*dashboard).MoveTaskToBack();
}

}  // namespace zuvo
