// HZuvo's scene changes, the least that the spine needs: the operation-log entry, the load-start
// event, the common clean-up, the engine load and the sweeps. The navigation family (entry points,
// asynchronous and additive loads, the back-key component) builds on these.
#include <vector>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "diagnostics/ZuvoFlowProbe_zandor_20260818.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"
#include "engine/core/Utf.h"
#include "engine/tween/TweenManager.h"
#include "services/ApplicationQuit.h"
#include "services/DashboardMono.h"

namespace zuvo {

namespace {
constexpr std::u16string_view kTouchCatcherName = u"大触控板";
constexpr std::u16string_view kWordEnterLink = u"字入场";

struct SceneLoadStartListeners {
  std::vector<std::pair<int, std::function<void(std::u16string_view)>>> list;
  int nextId = 1;
};
SceneLoadStartListeners& LoadStart() {
  static SceneLoadStartListeners listeners;
  return listeners;
}
}  // namespace

int HZuvo::AddOnSceneLoadStart(std::function<void(std::u16string_view sceneName)> listener) {
  auto& l = LoadStart();
  int id = l.nextId++;
  l.list.emplace_back(id, std::move(listener));
  return id;
}

void HZuvo::RemoveOnSceneLoadStart(int id) {
  auto& l = LoadStart();
  for (auto& [i, fn] : l.list)
    if (i == id) fn = nullptr;  // cleared, not erased: a listener may remove itself
}

void HZuvo::RaiseSceneLoadStart(std::u16string_view sceneName) {
  auto& l = LoadStart();
  for (size_t i = 0; i < l.list.size(); ++i) {
    auto fn = l.list[i].second;  // copy: listeners may add listeners
    if (fn) fn(sceneName);
  }
  std::erase_if(l.list, [](const auto& p) { return !p.second; });
}

void HZuvo::MyLoadScene(std::u16string_view sceneName) {
  AddOpList(u"LoadScene: " + std::u16string(sceneName));
  RaiseSceneLoadStart(sceneName);
  DoWhenLoadNewScene(sceneName);
  engine::Engine& e = engine::Engine::Current();
  // Takes effect at the end of this frame; an unknown name is logged by the engine and the old
  // scene stays (currentScene already holds the name).
  e.Scenes().LoadScene(sceneName);
  BeginMyGCCollectForBundle();
  e.Assets().UnloadUnused();
}

void HZuvo::LoadScene_PinYinHome_zandor_20260529() {
  const std::u16string active = engine::Engine::Current().Scenes().ActiveSceneName();
  engine::Preferences::App().SetString(engine::ToUtf8(PINYIN_RETURN_SCENE_KEY),
                                       engine::ToUtf8(active));
  MyLoadScene(PINYIN_HOME_SCENE);
}

void HZuvo::DoWhenLoadNewScene(std::u16string_view sceneName) {
  engine::TweenManager::Current().KillAll();
  DeletePooledComponent();
  DestroyFromDict(kTouchCatcherName);
  if (seams.StopNarration) seams.StopNarration();
  DashboardMono& dashboard = Dashboard();
  dashboard.previousScene = dashboard.currentScene();
  dashboard.SetCurrentScene(sceneName);
  // The back key leaves the app from every screen but the study and review ones.
  ApplicationQuit::ApplyForScene(dashboard, sceneName);
}

void HZuvo::SetPlayingLink(std::u16string_view link) {
  DashboardMono& dashboard = Dashboard();
  if (HZuvoExtension::Zuvo_IsNull(link) && dashboard.currentPlayingLink != kWordEnterLink &&
      seams.StopNarration)
    seams.StopNarration();
  dashboard.currentPlayingLink.assign(link);
  ZuvoFlowProbe_zandor_20260818::OnPlayingLinkSet_zandor_20260818(link);
}

std::u16string HZuvo::GetPlayingLinkName() {
  return Dashboard().currentPlayingLink;
}

}  // namespace zuvo
