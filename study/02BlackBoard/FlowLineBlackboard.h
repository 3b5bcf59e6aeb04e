#pragma once
// The blackboard link's controller: one for the three boards (white 5 → 6, red 7 → 8, yellow
// 9 → 10). It owns the shared steps (the subtitle read aloud, replay, exit), one dispatcher per
// board, the helpers that put a board's background, prop and scene animations in place, and the
// tear-downs. The boards are components on their templates; each registers itself in its field
// when first updated and sends its first step.
//
// The driver hands it the canvas "黑板倒计时" (BlackboardSubtitleCanvas), the character asset
// (BlackboardWhiteAndRed) and the canvas buttons (BlackboardOnCall: 5 replay, 6 exit).
//
// What it does not do: it makes no board (the driver does, by name) and decides nothing about
// the next link; a board reports once, by the exit button (the yellow board also when its quiz
// cannot be built).
//
// Lifetime: `Instance` makes it on first use; `Uninstall` (the driver's sweep, before every
// link) drops it, removes the canvas and every board. Boards, canvas and labels are held by Ref:
// a tear-down, replay or stale tap after a board went finds nothing and does nothing. The
// subtitle, colouring, narration and countdown tasks run on the facade (HZuvo::StartCoroutine),
// so replay and every tear-down stop them with HZuvo::StopAllCoroutines. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo {

class DataWordWhiteAndRed;
class GameWhiteBlackboardMono;
class GameRedBlackboardMono;
class GameYellowBlackboardMono;

// The shared steps; the canvas buttons send 5 and 6.
enum class EnumBB_Common {
  ShowSubtitleAndPlayAudio = 0,
  ShowSubtitleAndPlayAudio_Finish = 1,
  CountDownAndShowBtnReplay = 2,
  WaitForTrigger = 3,
  WaitForUser = 4,
  ReplayBtnDown = 5,
  BtnExitDown = 6,
};

enum class EnumBb_White {
  White_InitGame = 0,
  White_InitGame_Finish = 1,
  White_StartGuBianJin = 2,
  White_StopGuBianJin = 3,
  White_StopGuBianJin_Finish = 4,
  White_AllAniPlayTogether = 5,
  White_AllAniPlayTogether_Finish = 6,
  White_WordAnimMoveToEndPos = 7,
  White_WordAnimMoveToEndPos_Finish = 8,
  White_ShowSubtitleAndAudio = 9,
  White_EndOfGame = 10,
  White_ShowPropAnimAndHideGBJ = 11,
  White_HidePropAnimAndShowGBJ = 12,
  White_RudderPick = 13,
};

enum class EnumBb_Red {
  Red_InitGame = 0,
  Red_InitGame_Finish = 1,
  Red_BeginTeaching = 2,
  Red_BeginTeaching_Finish = 3,
  Red_ShowSubtitleAndPlayAudio = 4,
  Red_EndOfGame = 5,
  Red_EndOfGame_Finish = 6,
};

enum class EnumBb_Yellow {
  Yellow_InitGame = 0,
  Yellow_CompleteThreeQuestion = 1,
  Yellow_CompleteThreeQuestion_Finish = 2,
  Yellow_ShowSubtitleAndPlayAudio = 3,
  Yellow_EndOfGame = 4,
  Yellow_EndOfGame_Finish = 5,
  Yellow_OptionDown = 6,
  Yellow_OptionUp = 7,
};

// What the white dispatcher, ShowAndPlay and replay ask of the white board.
// GameWhiteBlackboardMono derives from it (its own header) and implements these.
class BlackboardWhiteBoard : public engine::Component {
 public:
  virtual void InitGame() = 0;
  // The glyph forms (GBJSprites), possibly empty.
  virtual const std::vector<std::shared_ptr<engine::Sprite>>& GlyphForms() const = 0;
  // The glyph on the board (GBJSprite); null when the template lacks it.
  virtual engine::SpriteRenderer* GlyphSprite() const = 0;
  virtual void BeginSmartTip() = 0;
  virtual void DestroySmartTip() = 0;
  virtual void ShowPiYingXi() = 0;
  virtual void StopGuBianJin() = 0;
  virtual engine::Task CreateAndSetWordAnim() = 0;
  virtual void PlayAllAnimTogether() = 0;
  virtual engine::Task WordAnimMoveToEndPos() = 0;
  virtual void ShowPropAnimAndHideGBJ() = 0;
  virtual void HidePropAnimAndShowGBJ() = 0;
  virtual void SetGBJPos() = 0;
  virtual void OnButtonClick() = 0;
  virtual void HideGuBianJinAndShowWordAnim() = 0;
};

// What the yellow dispatcher asks of the yellow board.
// GameYellowBlackboardMono derives from it (its own header) and implements these.
class BlackboardYellowBoard : public engine::Component {
 public:
  virtual void InitWordYellow() = 0;
  virtual void CreateSmartTip() = 0;
  virtual void DestroySmartTip() = 0;
  virtual void CompleteThreeQuestion() = 0;
  // The option being pressed (currentOption); null when none.
  virtual engine::GameObject* CurrentOption() const = 0;
  virtual engine::Task OptionUp() = 0;
};

class FlowLineBlackboard {
 public:
  // The singleton of the current engine, made on first use.
  static FlowLineBlackboard& Instance();
  static bool HasInstance();
  // The driver's sweep: clears the singleton, removes the canvas, then every board.
  static void Uninstall();

  std::u16string R_Bg = u"BG";
  std::u16string R_Replay = u"重播";
  std::u16string R_rudder = u"船舵";
  engine::Ref<BlackboardWhiteBoard> whiteWord;
  engine::Ref<GameRedBlackboardMono> redWord;
  engine::Ref<BlackboardYellowBoard> yellowWord;
  std::shared_ptr<DataWordWhiteAndRed> whiteAndRedSO;
  engine::Ref<engine::GameObject> subtitleAtCanvas;
  engine::Ref<engine::Text> _subtitleText;
  // "@"-separated narration parts of a combined narration; cleared once used.
  std::u16string _audioFileName;

  // ---- Dispatchers (a value outside an enumeration does nothing) ----------------------------
  void OnCall(EnumBB_Common step);
  void OnCall(EnumBb_White step);
  void OnCall(EnumBb_Red step);
  void OnCall(EnumBb_Yellow step);
  // The canvas buttons' hand-over: 5 replay, 6 exit; other values as the common step.
  void OnCallInt(int step);

  // ---- Helpers the boards call ---------------------------------------------------------------
  // The board's background from BlackboardBG (only for a character that must have one).
  void CreateBg(engine::GameObject* board);
  // The prop under the board, on "Daoju", at popAniEndPos, stopped; null without PropAnim.
  engine::GameObject* CreatePropAnim(engine::GameObject* board);
  // The scene animations under the board at their begin placements, stopped (empty unless 天
  // or a character that must have a background).
  std::vector<engine::Ref<engine::GameObject>> CreateSceneAnim(engine::GameObject* board);
  // Plays or stops the prop's animator, sequence player and scene loops; plays its first
  // authored tween either way. A null prop: nothing.
  static void PlayOrStopAnimOfAllTypes(engine::GameObject* prop, bool isPlay);
  static void PlayWordAnim(const std::vector<engine::Ref<engine::GameObject>>& anims);
  // 4 s moves to each scene animation's end placement, then plays it.
  void PlaySceneAnim(const std::vector<engine::Ref<engine::GameObject>>& anims);
  void Red_BeginTeaching();
  void White_Uninstall();
  void Red_Uninstall();
  void Yellow_Uninstall();

  // ---- The common sequence -------------------------------------------------------------------
  void ShowSubtitle();
  engine::Task ShowSubtitleAndPlayAudio_imp();
  void ShowAndPlay(engine::GameObject* glyphFrame);
  engine::Task CountDown();
  void ReplayBtnDown();
  void SendNoticeToActiveBb();

  // The subtitle's label text for a subtitle line: trailing "。" dropped, a line break after
  // each "。", "；", "？", each "v" a line break, one "。" at the end.
  static std::u16string FormatSubtitle(std::u16string_view text);
  // The pinyin label: a leading space for two characters or fewer.
  static std::u16string FormatPinYin(std::u16string_view pinyin);
  // The glyph frame: the first sibling the canvas's Note names; null without one.
  engine::GameObject* GlyphFrame() const;
  // The narration time of the last subtitle pass (what was played; 0 when nothing).
  float narrationSeconds() const { return narrationSeconds_; }
  // Euler degrees of a placement's rotation (a quaternion x, y, z, w).
  static engine::Vec3 EulerOf(const engine::Vec4& q);
  // Expires with this controller: tasks and handlers test it before they touch it.
  std::weak_ptr<int> Life() const { return life_; }

 private:
  // Reports once per board run through the driver; nothing of the controller is touched after.
  void Report(int value);
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  float narrationSeconds_ = 0;
  bool reported_ = false;
  // Scene animations and the SceneAin entry each was made from.
  std::vector<std::pair<engine::Ref<engine::GameObject>, size_t>> sceneAnimSource_;
};

// The family's registration: templates, controller, sweep slot and hand-overs.
void RegisterBlackboards();

}  // namespace zuvo
