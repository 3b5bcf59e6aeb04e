#pragma once
// The word map's controller: the single entry OnCall through which the scene, its back button,
// the back key and the cells report, and the decision what a tap on a cell does.
//
// OnCall: InitScene builds the screen (then InitScene_Finish, which does nothing);
// OnClickBtnBack loads the home page; OnClickWord runs JudgeNewWordEnterOrNot on the cell named
// by the screen's `currentClickedWord`.
//
// Decision by the cell's markers, in this order: "black" (skipped: the current character jumps
// to the next course character not skipped, another asks to confirm), "red" (the current
// character: a shield, then study), "yellow" (learned: asks to relearn), "blue" (studiable: an
// earlier character asks to confirm, the next one goes at once, one further ahead needs the
// parents' gate); none: nothing. A name without a Chinese character is logged and ignored.
//
// Lifecycle: a lazily made singleton (one per engine) that outlives the scene; each visit
// registers its screen component as `MyMonoInSecondScene`, held by Ref. A call that arrives
// after the screen went (a cell's delayed release after the scene changed) logs
// "[WordMap] 识字场景已不在：" + step and is dropped. Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "features/WordMap/EnumShowingWords.h"

namespace zuvo {

class FlowLineShowingWordsMonoInSecondScene;

class FlowLineShowingWords {
 public:
  static constexpr std::u16string_view Task_NeedTwinkle = u"需要染红并闪烁";
  static constexpr std::u16string_view Task_SwitchJin = u"切到今";
  static constexpr std::u16string_view kGoneLog = u"[WordMap] 识字场景已不在：";

  static FlowLineShowingWords& Instance();

  engine::Ref<FlowLineShowingWordsMonoInSecondScene> MyMonoInSecondScene;

  void OnCall(EnumShowingWords e);
  void JudgeNewWordEnterOrNot();

  // The texts of the decision's dialogs and gate (rich text, as shown).
  static std::u16string SkippedDialogText(std::u16string_view word);
  static std::u16string LearnedDialogText(std::u16string_view word);
  static std::u16string EarlierDialogText(std::u16string_view current, int currentGrade,
                                          std::u16string_view word, int fingerGrade);
  static constexpr std::u16string_view kAheadGateText =
      u"往前跳着学，会打乱学习进度，需要家长确认。\n如不同意，请点右上角叉号！\n\n"
      u"提醒：可以到【首页面 - 点开字卡 - 设置跳字】。";

 private:
  // Logs the grade change, records the jump and makes `word` current unless `isCurrent`, then
  // starts study.
  static void GoToStudy(std::u16string_view word, bool isCurrent);
  // A confirm dialog whose right button goes to study with `word`.
  static void AskThenStudy(std::u16string_view text, std::u16string_view word);
};

}  // namespace zuvo
