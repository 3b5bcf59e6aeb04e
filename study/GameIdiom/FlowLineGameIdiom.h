#pragma once
// The idiom story reader's controller: the steps of one story page (GameIdiomIdiomMono). The page
// registers itself when it is first updated and asks for InitGame; its lyric player, choice taps
// and chapter notice move it on through StartNode, StartNode_Finish, OnClickChoice, EnterEnding
// and Ending, which raises the page's OnFinish once. It reports nothing to the lesson driver.
//
// Lifetime: as every link controller (LinkController). Uninstall also destroys the page's
// background (made under the camera, outside the page). ShowNextChapter_Finish and EndOfGame are
// steps without work. Main thread only.
#include "engine/core/Task.h"
#include "study/LinkController.h"

namespace zuvo {

class GameIdiomIdiomMono;

enum class EnumIdiom {
  InitGame = 0,
  InitGame_Finish = 1,
  ShowMedal = 2,
  ReadingNow = 3,
  StartNode = 4,
  StartNode_Finish = 5,
  EnterEnding = 6,
  ShowNextChapter_Finish = 7,
  EndOfGame = 8,
  Ending = 9,
  OnClickChoice = 10,
  CallAgent_HideBySentence = 11,
  CallAgent_ClickMedal = 12,
};

class FlowLineGameIdiom : public LinkController<FlowLineGameIdiom, GameIdiomIdiomMono> {
 public:
  // The running prompt task of a choice node (on the page).
  engine::TaskHandle _iEChoicesAnim;

  GameIdiomIdiomMono* MyIdiomMono() const { return myMono.Get(); }
  void OnCall(EnumIdiom step);
  // The virtue collection after a story (no caller): EndOfGame when the story has no value.
  void CollectFiveElements();
  // Public: the base's Uninstall calls it on the derived controller.
  void Teardown() override;
};

}  // namespace zuvo
