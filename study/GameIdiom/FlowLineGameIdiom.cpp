/*
 * Routes the steps of a story to the page registered in myMono. The page's methods call OnCall
 * again from inside a step, so steps can nest: InitGame can run on through ReadingNow to the first
 * node before it returns. A step therefore must not count on the page's state being unchanged
 * after a call.
 */
#include "study/GameIdiom/FlowLineGameIdiom.h"

#include "study/GameIdiom/GameIdiomIdiomMono.h"

namespace zuvo {

void FlowLineGameIdiom::OnCall(EnumIdiom step) {
  GameIdiomIdiomMono* mono = myMono.Get();
  // Without a registered page the step is logged and dropped, not kept for later.
  if (!mono) {
    engine::Log::Warning("[FlowLineGameIdiom] no story page for step " +
                         std::to_string(static_cast<int>(step)));
    return;
  }
  switch (step) {
    case EnumIdiom::InitGame:
      mono->InitGame();
      return;
    case EnumIdiom::InitGame_Finish:
      mono->InitGameFinish();
      return;
    case EnumIdiom::ShowMedal:
      // Reading goes on from the callback, when the medal is closed or cannot be shown.
      mono->ShowMedal([] { FlowLineGameIdiom::Instance().OnCall(EnumIdiom::ReadingNow); });
      return;
    case EnumIdiom::ReadingNow:
      mono->ReadingNow();
      return;
    case EnumIdiom::StartNode:
      mono->StartNode();
      return;
    case EnumIdiom::StartNode_Finish:
      mono->StartNodeFinish();
      return;
    case EnumIdiom::EnterEnding:
      mono->EnterEnding();
      return;
    case EnumIdiom::Ending:
      mono->Ending();
      return;
    case EnumIdiom::OnClickChoice:
      mono->OnClickChoice();
      return;
    case EnumIdiom::CallAgent_HideBySentence:
      mono->HideBySentence();
      return;
    case EnumIdiom::CallAgent_ClickMedal:
      mono->ClickMedal();
      return;
    case EnumIdiom::ShowNextChapter_Finish:
    case EnumIdiom::EndOfGame:
      return;
  }
}

void FlowLineGameIdiom::CollectFiveElements() {
  if (GameIdiomIdiomMono* mono = myMono.Get()) mono->CollectFiveElements();
}

void FlowLineGameIdiom::Teardown() {
  // The background is reached through the page, so it is looked up before the base's Teardown
  // runs.
  if (GameIdiomIdiomMono* mono = myMono.Get())
    if (engine::GameObject* bg = mono->bg.Get()) engine::Destroy(bg);
  LinkController::Teardown();
}

}  // namespace zuvo
