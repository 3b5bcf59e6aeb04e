#pragma once
// The writing link controller: one controller drives the three writing games of a character,
// copy writing (照着写, reports 12), the writing match (消消乐 and its review 写字消消乐复习,
// reports 14, or calls the driver with 13 / 48 on a replay) and the stroke puzzle (拼笔画, no
// report). It builds the stroke images the games share (the black frame "底框" and the fillable
// copy "白笔画"), gives each stroke its fill (its "00水果笔画库/" template's method and origin,
// drawn along the character's median), counts the match's replays and is the games' only way to the
// lesson driver.
//
// What it does not do: it never creates a link (the driver does) and never judges a trace (the
// match component does).
//
// Lifetime: `Instance` makes a controller on first use; the driver's sweep calls `Uninstall`
// before every link, which drops the controller first and then tears down the puzzle, the copy
// writing and the match, each only when its component is registered. A game component registers
// itself when it wakes (`RegisterZhaoZheXie`, `RegisterXXL`, `RegisterPinBiHua`). Reports go
// through `Finish`: once per run, and only from this run's component (a stale delayed call of a
// removed link is logged and dropped). Every delay is a delayed call or task on a game component,
// so it dies with it. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/HZuvoTimer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/ui/Image.h"
#include "study/LinkController.h"

namespace zuvo {

class DataWordBase;
struct ConfigTran;
class GameWritingZhaoZheXieMono;
class GameWritingPinBiHuaMono;

enum class EnumWriting_Common { ShowStrokeName = 0 };

enum class EnumGameZZX {
  ZZX_Init = 0,
  ZZX_AfterTheLastStroke = 1,
  ZZX_EndOfGame = 2,
  ZZX_EndOfGame_Finish = 3,
  CreateSmartTip = 4,
  ZZX_OnMouseDown = 5,
  ZZX_OpenCurrentStrokeAndTipCircle = 6,
  ZZX_OnMouseUp = 7,
  FillOneByOne = 8,
};

enum class EnumGameXXL {
  YieldReturn = 0,
  XXL_Init = 1,
  XXL_AfterCurrentScreen = 2,
  XXL_AfterCurrentScreen_Finish = 3,
  XXL_AfterTheLastFruitGroup = 4,
  XXL_CountDown = 5,
  XXL_CountDown_Finish = 6,
  XXL_EndOfGame = 7,
  XXL_EndOfGame_Finish = 8,
  XXL_CreateSmartTip = 9,
  XXL_OnMouseDown = 10,
  XXL_OnMouseUp = 11,
  XXL_ReplayBtnDown = 12,
};

enum class EnumGamePBH {
  YieldReturn = 0,
  PBH_Init = 1,
  PBH_Init_Finish = 2,
  PBH_CreateSmartTip = 3,
  PBH_DogRun_Finish = 4,
  PBH_AfterTheLastStroke = 5,
  PBH_AfterTheLastStroke_Finish = 6,
  PBH_EndOfGame = 7,
  PBH_EndOfGame_Finish = 8,
  PBH_ButtonDown = 9,
  PBH_ButtonUp = 10,
};

// What the controller calls on the writing match's component (GameWritingXiaoXiaoLeMonoNew
// derives from it). The countdown, replay and end steps are the controller's and need only
// `countDown` and `currentSO`; the rest is the match's own work.
class GameWritingXiaoXiaoLeBase : public engine::Component {
 public:
  // The replay panel: a button, a text mesh and a child "倒计时圈" with a radially filled image.
  engine::Ref<engine::GameObject> countDown;
  // The character being written.
  std::shared_ptr<DataWordBase> currentSO;

  // Stroke images of the character in stroke order, each under its screen's parent.
  virtual std::vector<engine::Ref<engine::Image>> CreateAllDragableStroke() = 0;
  virtual void CreateAllFruit(const std::vector<engine::Ref<engine::Image>>& strokes) = 0;
  // Shows the screen that holds `stroke`.
  virtual void OpenAndPlaceCurrentScreenParentGO(engine::Image* stroke) = 0;
  virtual void CreateSmartTip() = 0;
  virtual void DestroySmartTip() = 0;
  virtual void OnFruitDown() = 0;
  virtual void OnFruitUp() = 0;
  virtual void FlyIntoLeftCornerByGroup() = 0;
  virtual void AfterCurrentScreen_Finish() = 0;
  // New fruit pictures (the study screen's logo in the batch review); none by default.
  virtual void ChangeFruitImage() {}
};

class FlowLineGameWriting : public LinkController<FlowLineGameWriting, engine::Component> {
 public:
  // The characters whose "横折钩" fills from origin 0 whatever its template says.
  static constexpr std::u16string_view _specialChangeFillInfo = u"也他她驰拖施地池";
  // Where the stroke templates and the stroke names' voices live.
  static constexpr std::u16string_view kStrokeTemplates = u"00水果笔画库/";
  static constexpr std::u16string_view kStrokeVoices = u"音频/笔画配音/";

  // The running game's stroke frame "底框" (every stroke in black).
  engine::Ref<engine::GameObject> StrokeFrameParentGO;
  // Copy writing and stroke puzzle: the frame's copy "白笔画" whose strokes get filled.
  engine::Ref<engine::GameObject> DragableStrokeParentGO;
  // The strokes being written, in stroke order.
  std::vector<engine::Ref<engine::Image>> DragableStrokeGOList;
  // The stroke puzzle's component.
  engine::Ref<GameWritingPinBiHuaMono> pinBiHua;
  engine::Ref<GameWritingZhaoZheXieMono> zhaoZheXie;
  engine::Ref<GameWritingXiaoXiaoLeBase> xxl;
  // The pending end of the match's countdown (a delayed call on the match component).
  engine::TaskHandle _countdownCoroutine;
  // The stroke puzzle's lightning effect and hint timer.
  engine::Ref<engine::GameObject> _efc;
  engine::Ref<HZuvoTimer> _pBH_Timer;
  // The puzzle without a lightning template said so once.
  bool _loggedNoLightning = false;

  // Registration by a game component when it wakes; false (nothing done) for a second copy
  // writing while one is registered.
  bool RegisterZhaoZheXie(GameWritingZhaoZheXieMono* mono);
  void RegisterXXL(GameWritingXiaoXiaoLeBase* mono);
  void RegisterPinBiHua(GameWritingPinBiHuaMono* mono);

  // ---- steps ----
  // Plays the stroke's name ("音频/笔画配音/" + the image's object name); the label is unused.
  void OnCall(EnumWriting_Common step, std::u16string_view label, engine::Image* stroke);
  void OnCall(EnumGameZZX step);
  void OnCall(EnumGameXXL step);
  void OnCall(EnumGamePBH step);

  // xxlReplayCount back to 0 (also when the study scene component wakes).
  static void CleanWritingStatus();
  // The stroke puzzle's hint timer, cancelled.
  void DestroySmartTip();
  // Judges a hand-traced stroke of the copy writing on release.
  void ZZX_OnMouseUp();
  // The teardowns `Uninstall` runs, one game each.
  void ZZX_Uninstall();
  void XXL_Uninstall();
  void PBH_Uninstall();

  // ---- stroke images ----
  // The character's stroke images under `parent` (world placement kept), named after the stroke
  // names, black, native size, not touch targets. Empty, with the log line "Missing sprite or
  // stroke data for character: " + character, when sprites or names are missing or differ in
  // number. No asset: the current character's.
  std::vector<engine::Ref<engine::Image>> GetImageGOList(engine::GameObject* parent,
                                                         std::shared_ptr<DataWordBase> asset);
  // Each image takes its ConfigStrokeTran entry (position, rotation, scale), then local z i + 10.
  const std::vector<engine::Ref<engine::Image>>& ArrangeGOListInOrder(
      const std::vector<engine::Ref<engine::Image>>& list, std::shared_ptr<DataWordBase> asset);
  // A new object at the study camera holding the images (world placement kept).
  engine::GameObject* SetParentForGOList(const std::vector<engine::Ref<engine::Image>>& list);
  // Images built, laid out and grouped under `parent`; null (logged) without stroke data.
  engine::GameObject* CreateStrokeFrameGO(engine::GameObject* parent,
                                          std::shared_ptr<DataWordBase> asset);
  // "底框" at the screen's right centre (scale × 0.66) and its fillable copy "白笔画" (fill 0; with
  // addCollider a switched-off box twice each stroke and a GameWritingZZXOnEveryStroke). False
  // without stroke data.
  bool CreateFrameAndStrokesInCenter(engine::GameObject* parent, bool addCollider);
  // Image i becomes a filled image with the method, origin and direction of the template
  // "00水果笔画库/" + stroke name i, drawn along the character's median i in its own unit space.
  // "横折钩" of a character in _specialChangeFillInfo fills from origin 0. A name without a
  // template is logged and fills along its median from its start. An empty character: the
  // current one.
  void SetFillInfoForAllStrokes(const std::vector<engine::Ref<engine::Image>>& list,
                                std::u16string_view character);
  // Median `median` (the character's frame: 100 px units from its centre, y up) in the unit space
  // of a stroke's rectangle of `size` canvas pixels placed by `place` (its ConfigStrokeTran entry).
  static std::vector<engine::Vec2> MedianInStrokeSpace(const std::vector<engine::Vec2>& median,
                                                       const ConfigTran& place, engine::Vec2 size);
  // World points through the study camera, 36 in front of it.
  engine::Vec3 GetScreenRightCenter() const;   // (0.54 w, 0.5 h)
  engine::Vec3 PlaceGOAtScreenLeftUp() const;  // (w / 6, 0.87 h)
  // Switches the 2D collider of every child of every listed image.
  void OpenOrCloseColliderForChildren(const std::vector<engine::Ref<engine::Image>>& list,
                                      bool isOpen);
  // ---- stroke puzzle ----
  // One long-press event's walk over the strokes in order: the first below 0.99 gets 0.08 more
  // and the lightning (false); a finished stroke not yet named is named aloud and marked "√" on
  // the way; all finished: the lightning destroyed, true.
  bool PBH_HasFinished();
  // The lightning: made once (a top-level copy of `effects` at the button, its particles
  // playing; without a template logged once, and nothing), then moved to the stroke in 0.5 s
  // unless it is moving.
  void PlayLightningEffect(engine::Image* stroke);
  void PBH_PauseSmartTip();
  // The release's log line: the stroke being filled (from 1) and its fill.
  void LogRelease() const;
  void PBH_StartOnceSmartTip();
  // Dormant: the strokes of "白笔画" after the puzzle's currentProgress to ArrangeAllStroke.
  void PBH_ArrangeAllStroke(float proportion);

  // What Uninstall runs once the controller is dropped: the puzzle, the copy writing, the match.
  void Teardown() override;

 private:
  void XXL_Init();
  void XXL_AfterTheLastFruitGroup();
  void XXL_CountDown();
  void XXL_ReplayBtnDown();
  void XXL_EndOfGame();
  void ZZX_Init();
  void ZZX_AfterTheLastStroke();
  void ZZX_EndOfGame();
  // The batch review's next match (XXLReviewControllerMono::CreateXXL on the study scene).
  void CreateNextInReview();
  // Report of the writing match (14) or its replay (13 / 48) from this run's match.
  void ReportFromXXL(EnumGeneral value);
};

}  // namespace zuvo
