/*
 * Runs the features screen, with the playing link deciding both which page is made and what back
 * does. Awake registers the component with the controller and the back events, then instantiates
 * the template whose last path part equals the link. Back closes a story and shows the list again,
 * returns the rhyme page to its list, or leaves for the starting page.
 */
#include "features/02Features/FlowLineFeaturesSceneMono.h"

#include <malloc.h>

#include <memory>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/IGameIdiom.h"
#include "core/ILeveledReadingPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/render/ui/Methods.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineOracleCardsMono.h"
#include "services/BackEventManager.h"

namespace zuvo {

void FlowLineFeaturesSceneMono::Describe(engine::FieldList<FlowLineFeaturesSceneMono>& f) {
  using S = FlowLineFeaturesSceneMono;
  f.Field("featurePrefabs", &S::featurePrefabs)
      .Field("canvas", &S::canvas)
      .Field("btnBack", &S::btnBack)
      .Field("currentGame", &S::currentGame)
      .Field("idiomPlayingPage", &S::idiomPlayingPage)
      .Field("oracleController", &S::oracleController);
}

void FlowLineFeaturesSceneMono::Register() {
  engine::ComponentType::Register<FlowLineFeaturesSceneMono>("FlowLineFeaturesSceneMono");
  engine::Methods::Register<FlowLineFeaturesSceneMono>("OnClickBtnBack",
                                                      &FlowLineFeaturesSceneMono::OnClickBtnBack);
}

// Compares the whole last path part, case included, and the first match wins: "a/b/Foo" answers to
// "Foo" but not to "b/Foo".
std::u16string FlowLineFeaturesSceneMono::TemplateFor(std::u16string_view link) const {
  // An empty link would otherwise match a path ending in '/', whose last part is empty.
  if (link.empty()) return {};
  for (const std::u16string& path : featurePrefabs) {
    const size_t slash = path.find_last_of(u'/');
    const std::u16string_view name =
        slash == std::u16string::npos ? std::u16string_view(path)
                                      : std::u16string_view(path).substr(slash + 1);
    if (name == link) return path;
  }
  return {};
}

void FlowLineFeaturesSceneMono::Awake() {
  HZuvo& facade = HZuvo::Me();
  facade.SetCameraSizeByScreenWidthAndHeight();
  // Set before CreatePage, so a page that reports while it is being instantiated already finds
  // this screen.
  FlowLineFeaturesScene::Instance().myMono = engine::Ref<FlowLineFeaturesSceneMono>(this);
  if (engine::Button* back = btnBack.Get())
    HZuvoExtension::Zuvo_AddListener(
        back, [] { FlowLineFeaturesScene::Instance().OnCall(EnumSceneFeatures::OnClickBtnBack); });
  facade.DoWhenEnterFeaturesScene();
  CreatePage();
  engine::Ref<FlowLineFeaturesSceneMono> self(this);
  // The callback is stored outside the component, hence the Ref: once the screen is gone, the call
  // does nothing.
  BackEventManager::Register(kBackId, [self] {
    if (FlowLineFeaturesSceneMono* mono = self.Get()) mono->OnClickBtnBack();
  });
  _backRegistered = true;
}

void FlowLineFeaturesSceneMono::CreatePage() {
  const std::u16string link = HZuvo::Me().GetPlayingLinkName();
  const std::u16string path = TemplateFor(link);
  if (path.empty()) {
    engine::Log::Info(u"[Features] 没有页面模板：" + link);
    return;
  }
  std::shared_ptr<engine::Template> made =
      HZuvo::Me().MyLoad<engine::Template>(path, UserType::CurrentScene);
  // On failure currentGame stays unset, which OnClickBtnBack allows for.
  if (!made || !made->Root()) {
    engine::Log::Error(u"[Features] 页面模板读不出：" + path);
    return;
  }
  engine::GameObject* parent = canvas.Get() ? canvas.Get() : gameObject();
  engine::Log::Info(u"[Features] 页面：" + link);
  currentGame = engine::Ref<engine::GameObject>(engine::Instantiate(made->Root(), parent));
}

void FlowLineFeaturesSceneMono::OnDestroy() {
  // The flag is set as Awake's last step, so a component whose Awake never ran unregisters
  // nothing.
  if (_backRegistered) BackEventManager::Unregister(kBackId);
  _backRegistered = false;
}

void FlowLineFeaturesSceneMono::OnClickBtnBack() {
  HZuvo& facade = HZuvo::Me();
  const std::u16string link = facade.GetPlayingLinkName();
  if (link == kIdiomStoryLink) {
    if (engine::GameObject* page = idiomPlayingPage.Get())
      if (IGameIdiom* reader = page->GetComponent<IGameIdiom>()) reader->Uninstall();
    idiomPlayingPage = {};
    // The list page was kept in currentGame, so it only needs activating; with the link changed,
    // the next back press no longer takes this branch.
    facade.SetPlayingLink(kIdiomListLink);
    if (engine::GameObject* list = currentGame.Get()) list->SetActive(true);
    StartCoroutine(ReleaseStoryAssets(), "FlowLineFeaturesSceneMono.ReleaseStoryAssets");
    return;
  }
  // With no page made, the rhyme link falls through and back still leaves the screen.
  if (link == kRhymeLink && currentGame) {
    if (ILeveledReadingPlayer* rhymes =
            currentGame->GetComponentInChildren<ILeveledReadingPlayer>(true))
      rhymes->SwitchIntoListPage();
    else
      engine::Log::Warning(u"[Features] 页面没有儿歌播放组件");
    return;
  }
  // Also cancels a ReleaseStoryAssets still waiting for its next frame.
  StopAllCoroutines();
  facade.SetPlayingLink(u"");
  facade.LoadScene_StartingPage_01();
}

engine::Task FlowLineFeaturesSceneMono::ReleaseStoryAssets() {
  // The reader is destroyed at the end of this frame; once it is gone, its story, clips and
  // picture are held by nothing but the caches, and a child reading story after story would
  // otherwise keep every one of them until the screen is left.
  co_await engine::NextFrame();
  HZuvo& facade = HZuvo::Me();
  // The caches let go first, since UnloadUnused can free only what nothing holds; malloc_trim
  // comes last, to return the freed heap to the system.
  facade.BeginMyGCCollectForSingle();
  facade.BeginMyGCCollectForBundle();
  engine::Engine::Current().Assets().UnloadUnused();
  malloc_trim(0);
}

void FlowLineFeaturesSceneMono::OnClickOracleCard() {
  // The cast gives null both for an unset controller and for one of another type, so both end in
  // the log line.
  auto* page = dynamic_cast<FlowLineOracleCardsMono*>(oracleController.Get());
  if (!page) {
    engine::Log::Info(u"[Features] 没有甲骨文卡片页面，忽略点击");
    return;
  }
  page->OnClickCard();
}

}  // namespace zuvo
