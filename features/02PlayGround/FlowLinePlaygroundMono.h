#pragma once
// The playground scene "02游乐场": a thin host that creates its one game, the ancient-to-modern
// card game "游乐场-古变今卡片" of the data asset "SO/预制体：各个游戏/09游乐场", under
// `linkCanvas` (first among its children, so drawn behind them), and owns the screen's back action.
//
// Entry (Awake), in order: the camera is scaled to the screen; `btnBack` is bound to OnCall
// (OnClickBtnBack); the component becomes the controller's `myMono`; OnCall(InitScene) loads the
// asset and creates the game, or, without the template, logs "[Playground] 没有古变今卡片模板" and
// shows an empty screen; the back action "游乐场" is registered.
//
// Back, the first rule that applies: an idiom page set and alive is closed ("返回到上一级") and the
// game shown again; while a card plays ("古变今播放") this component's tasks stop, the copy of the
// modern form goes and the game returns to its list; otherwise the playing link is cleared and
// the home page loads.
//
// Lifecycle: OnDestroy removes the back entry. Every object is held by Ref. Main thread only.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Button.h"

namespace zuvo {

class DataPrefabs;
class FlowLinePlaygroundGBJOnEveryCard;

class FlowLinePlaygroundMono : public engine::Component {
 public:
  static constexpr std::u16string_view kBackId = u"游乐场";
  static constexpr std::u16string_view kGamesPath = u"SO/预制体：各个游戏/09游乐场";
  static constexpr std::u16string_view kCardGame = u"游乐场-古变今卡片";
  static constexpr std::u16string_view kListLink = u"古变今列表";
  static constexpr std::u16string_view kPlayLink = u"古变今播放";

  // ---- Set in the scene ----
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::GameObject> linkCanvas;

  // ---- Set while the screen runs ----
  std::shared_ptr<DataPrefabs> allGames;
  engine::Ref<engine::GameObject> currentGame;
  engine::Ref<FlowLinePlaygroundGBJOnEveryCard> choosedCard;
  engine::Ref<engine::GameObject> idiomPlayingPage;

  static void Describe(engine::FieldList<FlowLinePlaygroundMono>& f);
  static void Register();

  void FitScreen();
  void Init();
  // The card game's template made under linkCanvas, first among its children; null without it.
  engine::GameObject* LoadCurrentGame();
  void OnClickBtnBack();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _backRegistered = false;
};

}  // namespace zuvo
