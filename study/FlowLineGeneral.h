#pragma once
// The lesson driver: the state machine that runs one lesson on the study screen and its review
// screens. Its one entry, CallBackToGeneral, takes an EnumGeneral value: a start value runs a
// step, a "_Finish" value is a link's report, a few are buttons and road events. Each value runs
// its row of the lesson route (study/LessonRoute.h) by the row's kind; a case creates a link and
// waits for its report, shows a box and waits for the child, or goes on at once with another
// value (a nested call). Links are made through the game registry (study/GameRegistry.h).
//
// What it does not do: it holds no lesson state beyond the nesting depth, the last playing-link
// name and the copy-writing grid's task; the lesson lives in the preferences and on the state
// object. It makes no link object itself: the study scene component does, by name.
//
// Lifetime: Instance() makes it on first use; it is the current engine's and goes with it.
// `studySceneMono` is a weak handle: a case that needs the scene component while none is up logs
// "无场景组件" and is dropped. Delayed starts (word entry, door, boxes, tasks) run on the scene
// component or the state object and begin a fresh nesting at depth 1. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/EnumGeneral.h"
#include "data/MyLink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "core/DialogueBox.h"
#include "study/StudyRoadSeams.h"

namespace zuvo {

class DialogueBox;
class FlowLineStudySceneMono;

class FlowLineGeneral {
 public:
  static constexpr int MAX_CALL_DEPTH_20260527 = 30;
  // The current engine's road and game hooks.
  static StudyRoadSeams& seams();

  static FlowLineGeneral& Instance();

  // The uninstall sweep's controllers, in the sweep's order (filled at boot; game families add
  // theirs). One list per engine.
  static void RegisterUninstall(std::string name, std::function<void()> uninstall);
  static const std::vector<std::pair<std::string, std::function<void()>>>& UninstallRegistry();

  // The scene component of the screen being shown; it sets this itself when it is created.
  engine::Ref<FlowLineStudySceneMono> studySceneMono;

  // ---- The entry --------------------------------------------------------------------------
  void CallBackToGeneral(EnumGeneral currentLink);
  int CallDepth() const { return _callDepth_zandor_20260527; }

  // ---- The lesson plan and the link table -------------------------------------------------
  // Values no plan entry switches always play; so does everything while the scene has no link
  // table (logged once per table lost).
  bool WillPlayOrNot(EnumGeneral linkName);
  // The first allLinks key whose value is `link`; "" when none.
  std::u16string GetLinkSOKeyByEnum(EnumGeneral link);
  // That entry's record; null when none.
  const MyLink* GetLinkSOValueByEnum(EnumGeneral link);
  bool HasItsOwnMusic(EnumGeneral linkName);

  // ---- Shared steps -------------------------------------------------------------------------
  void ThePlayingLinkIs(std::u16string_view linkName);
  const std::u16string& CurrentLinkOnPlaying() const { return _currentLinkOnPlaying; }
  static void SaveStudyCheckpointIfMain_zandor_20260527(EnumGeneral link);
  void ClearData();
  void UninstallAllGame();
  void DestroyOthers();
  void CallStudyStart();
  void OnNewLinkStart();
  void OnLinkEnd(EnumGeneral link, bool waitNextGroup);

  // ---- Loaders ------------------------------------------------------------------------------
  void LoadNewWordEnter();
  void LoadBlackboard(std::u16string_view linkName, bool onStudyCanvas);
  void LoadGameWritingZhaoZheXie();
  void LoadGameWritingXiaoXiaoLe(std::u16string_view linkName);
  void LoadGamePinYin();
  void LoadGameZuCi();
  void LoadGameWiKiCulture();
  void LoadGameFeiHuaLing();
  // The sweep, then `templateName` for `link` on the link canvas or without a parent.
  void LoadGameLink(EnumGeneral link, std::u16string_view templateName, bool onStudyCanvas);
  void LoadWordExit();
  // The stroke puzzle, the level boss (recording `linkName`) and the caterpillar game at a world
  // point; no case of the lesson starts them (the road's bricks start the caterpillar).
  void LoadGameWritingPinBiHua();
  void LoadGameBoss(std::u16string_view linkName);
  void LoadGameWorm(engine::Vec3 position);
  void LoadPumpkinLamp(std::u16string_view link, DialogueBox* dailyReviewPopup_zandor_20260618);
  void LoadGameCat(std::u16string_view link);
  void LoadGameXiaoFuXi(std::u16string_view link);
  // A link of the after-lesson chain by its name, on the link canvas.
  void LoadChainLink(std::u16string_view linkName, bool printTitle);

  // ---- Helpers --------------------------------------------------------------------------------
  engine::GameObject* CreateCountDownForBb();
  engine::Task CreateZZXGrid(std::function<void()> action);
  DialogueBox* CreateStarBox();
  engine::Task WordCardJumpIntoProgress(engine::Ref<engine::GameObject> card,
                                        std::function<void()> onJumpIn);
  // The world point in `mover`'s space that shows over `target` on the screen (the two may sit
  // on canvases of different kinds: the world link canvas and the overlay main canvas).
  static engine::Vec3 PointOver(engine::GameObject* target, engine::GameObject* mover);
  DialogueBox* ShowDailyReviewMandatoryPopup_zandor_20260609();
  static void BringDailyReviewPopupToFront_zandor_20260618(DialogueBox* popup);
  void LeaveStudyScene();
  void SkipIntoNextLink();
  // The character table of the lesson's characters under `parent` (the app makes the features
  // library's table; its exit sends 57). Empty: the link "预制体-词条" through CreateLink, which
  // the pack no longer holds.
  std::function<engine::GameObject*(std::u16string_view words, engine::GameObject* parent)>
      createCharacterTable;

 private:
  FlowLineGeneral() = default;
  void CallBackToGeneralImpl_zandor_20260527(EnumGeneral link);
  // The value's row of the lesson route, run by its kind (FlowLineGeneralCases.cpp).
  void RunCase(EnumGeneral link);
  // A link's template under `parent`, through the game registry (a registered game's controller
  // is made first).
  engine::GameObject* MakeLink(FlowLineStudySceneMono& scene, std::u16string_view templateName,
                               engine::GameObject* parent);
  // The route's own template of `link`.
  void LoadRouteLink(EnumGeneral link);
  // The scene component, or null with the line "无场景组件" for `link`.
  FlowLineStudySceneMono* Scene(EnumGeneral link);
  void Next(EnumGeneral link) {
    CallBackToGeneral(static_cast<EnumGeneral>(static_cast<int>(link) + 1));
  }
  void Go(EnumGeneral link) { CallBackToGeneral(link); }
  void AfterReviewBox(int stars, EnumGeneral onRight);
  void WordExitContinue(std::u16string now, std::u16string next);

  int _callDepth_zandor_20260527 = 0;
  std::u16string _currentLinkOnPlaying;
  engine::TaskHandle _zzxCoroutine;
  // The component the grid's task runs on: a task of a screen that has gone is not stopped.
  engine::Ref<FlowLineStudySceneMono> _zzxOwner;
  engine::Ref<engine::GameObject> _zzxGrid;
  engine::Ref<engine::GameObject> _child;
  // The blackboards' countdown canvas while no blackboard controller owns it.
  engine::Ref<engine::GameObject> _bbCanvas;
  // The star box of the finished character while it is open.
  engine::Ref<DialogueBox> _starBox;
  // The link table whose absence was logged last (logged once per table lost).
  bool _loggedNoLinkSO = false;
};

}  // namespace zuvo
