/*
 * Builds the playground scene and decides what Back does at each moment. Awake hands this
 * component to the controller, whose InitScene step calls back into Init to create the card game.
 * The back button and the registered back entry both go through the controller's OnCall, which
 * ends in OnClickBtnBack here. That method looks at the idiom page first and at the playing link
 * second.
 */
#include "features/02PlayGround/FlowLinePlaygroundMono.h"

#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/IGameIdiom.h"
#include "data/DataPrefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/render/ui/Methods.h"
#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJMono.h"
#include "features/02PlayGround/FlowLinePlayground.h"
#include "services/BackEventManager.h"

namespace zuvo {

using PlaygroundScene = FlowLinePlaygroundMono;

void PlaygroundScene::Describe(engine::FieldList<PlaygroundScene>& f) {
  f.Field("btnBack", &PlaygroundScene::btnBack)
      .Field("linkCanvas", &PlaygroundScene::linkCanvas)
      .Field("currentGame", &PlaygroundScene::currentGame)
      .Field("choosedCard", &PlaygroundScene::choosedCard)
      .Field("idiomPlayingPage", &PlaygroundScene::idiomPlayingPage);
}

void PlaygroundScene::Register() {
  engine::ComponentType::Register<PlaygroundScene>("FlowLinePlaygroundMono");
  engine::Methods::Register<PlaygroundScene>("OnClickBtnBack", &PlaygroundScene::OnClickBtnBack);
}

void PlaygroundScene::FitScreen() {
  HZuvo::Me().SetCameraSizeByScreenWidthAndHeight();
}

void PlaygroundScene::Awake() {
  FitScreen();
  if (engine::Button* back = btnBack.Get())
    HZuvoExtension::Zuvo_AddListener(
        back, [] { FlowLinePlayground::Instance().OnCall(EnumScenePlayg::OnClickBtnBack); });
  // Has to come before InitScene: OnCall drops its step while myMono is empty, and the game would
  // not be created.
  FlowLinePlayground::Instance().myMono = engine::Ref<PlaygroundScene>(this);
  FlowLinePlayground::Instance().OnCall(EnumScenePlayg::InitScene);
  BackEventManager::Register(
      kBackId, [] { FlowLinePlayground::Instance().OnCall(EnumScenePlayg::OnClickBtnBack); });
  // Lets OnDestroy leave the back entry alone when Awake did not get as far as registering it.
  _backRegistered = true;
}

void PlaygroundScene::OnDestroy() {
  if (_backRegistered) BackEventManager::Unregister(kBackId);
  _backRegistered = false;
}

void PlaygroundScene::Init() {
  allGames = HZuvo::Me().MyLoad<DataPrefabs>(kGamesPath, UserType::CurrentScene);
  currentGame = engine::Ref<engine::GameObject>(LoadCurrentGame());
}

engine::GameObject* PlaygroundScene::LoadCurrentGame() {
  std::shared_ptr<engine::Template> made;
  if (allGames) made = HZuvoExtension::Zuvo_GetItemByName(allGames->prefabs, kCardGame);
  if (!made || !made->Root()) {
    engine::Log::Error(u"[Playground] 没有古变今卡片模板");
    return nullptr;
  }
  // Without linkCanvas the game is created under this component's own object.
  engine::GameObject* parent = linkCanvas.Get() ? linkCanvas.Get() : gameObject();
  engine::GameObject* game = engine::Instantiate(made->Root(), parent, false);
  if (!game) return nullptr;
  game->SetAsFirstSibling();
  engine::Log::Info(u"[Playground] 游戏：" + std::u16string(kCardGame));
  return game;
}

void PlaygroundScene::OnClickBtnBack() {
  HZuvo& z = HZuvo::Me();
  if (engine::GameObject* page = idiomPlayingPage.Get(); page && !page->IsDestroyPending()) {
    engine::Log::Info(u"返回到上一级");
    // Closing is left to the page's own reader; the game is shown again even when the page has
    // none.
    if (IGameIdiom* reader = page->GetComponent<IGameIdiom>()) reader->Uninstall();
    if (engine::GameObject* game = currentGame.Get()) game->SetActive(true);
    return;
  }
  if (z.GetPlayingLinkName() == kPlayLink) {
    // Stopped before the copy is destroyed, so that GoToJinZi cannot resume afterwards and create
    // another one or go on changing the frames.
    StopAllCoroutines();
    FlowLinePlayground& flow = FlowLinePlayground::Instance();
    if (engine::GameObject* copy = flow._cloneJinZi.Get()) engine::Destroy(copy);
    flow._cloneJinZi = {};
    FlowLinePlaygroundGBJMono* cards =
        currentGame ? currentGame->GetComponent<FlowLinePlaygroundGBJMono>() : nullptr;
    // With no card game to switch, the link is set here directly. Left at kPlayLink, it would send
    // the next Back into this branch again instead of to the home page.
    if (cards)
      cards->SwitchToList();
    else
      z.SetPlayingLink(kListLink);
    engine::Log::Info(u"[Playground] 返回古变今列表");
    return;
  }
  StopAllCoroutines();
  z.SetPlayingLink(u"");
  z.LoadScene_StartingPage_01();
}

}  // namespace zuvo
