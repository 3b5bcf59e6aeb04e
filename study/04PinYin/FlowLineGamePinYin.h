#pragma once
// The pinyin keyboard link "03拼音": the controller of its steps. The link's component registers
// itself when its template is copied and runs InitGame; every key, brick and tab of the link
// reports through OnCall. The ending task starts at most once per controller; EndOfGame_Finish
// uninstalls and reports GamePinYin_Finish.
//
// Lifetime: as every link controller (LinkController). A step that reaches a controller without
// a live component does nothing. Main thread only.
#include "engine/core/Task.h"
#include "study/LinkController.h"

namespace zuvo {

class FlowLineGamePinYinOnMono;
class MyButton;

enum class EnumPinYin {
  InitGame = 0,
  BeginPlayingYinJie = 1,
  CallAgent = 2,
  EndOfGame = 3,
  EndOfGame_Finish = 4,
  KeyDown = 5,
  KeyUp = 6,
  BrickDown = 7,
  TitleDown = 8,
};

class FlowLineGamePinYin : public LinkController<FlowLineGamePinYin, FlowLineGamePinYinOnMono> {
 public:
  void OnCall(EnumPinYin step, MyButton* button = nullptr);
  // The ending's task, once started (never cleared: the ending runs once per controller).
  engine::TaskHandle _currentCoroutine;
  bool EndingStarted() const { return endingStarted_; }
  // Public: the base's Uninstall calls it on the derived controller.
  void Teardown() override;

 private:
  bool endingStarted_ = false;
};

}  // namespace zuvo
