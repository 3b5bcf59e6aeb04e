/*
 * Steps the word-building game through its stages. Each pass of OnCall looks up the registered
 * component afresh and does nothing when it is gone, except that EndOfGame still goes to Finish.
 * The set-up runs on into the hint timer within one call, while the closing is a coroutine that
 * comes back later with EndOfGame.
 */
#include "study/04ZuCi/FlowLineGameZuCi.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/HZuvoTimer.h"
#include "data/HPrefs.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Text.h"
#include "services/MyButton.h"
#include "study/04ZuCi/FlowLineGameZuCiMono.h"

namespace zuvo {

void FlowLineGameZuCi::OnCall(EnumZuCi step) {
  for (;;) {
    FlowLineGameZuCiMono* mono = myMono.Get();
    switch (step) {
      case EnumZuCi::CallAgent: {
        // Presses the right option as a touch would; nothing calls it.
        if (!mono) return;
        const std::u16string current = HPrefs::Me().CurrentWord();
        for (const auto& holder : mono->allOptions) {
          engine::GameObject* h = holder.Get();
          if (!h || h->Name() != current || h->ChildCount() == 0) continue;
          auto* button = h->Child(0)->GetComponentInChildren<MyButton>(true);
          mono->OnKey(button ? button->gameObject() : h->Child(0));
          engine::Ref<FlowLineGameZuCiMono> self(mono);
          HZuvoExtension::MyInvoke(
              mono,
              [self] {
                if (self) self->OnKeyUp();
              },
              0.5f);
          break;
        }
        return;
      }
      case EnumZuCi::InitGame:
        if (!mono) return;
        mono->Init();
        // A record without words has ended the game already.
        if (mono->_gameOver) return;
        // Going round the loop fetches myMono again before the hint is made, still inside the
        // caller's InitGame call.
        step = EnumZuCi::CreateSmartTip;
        continue;
      case EnumZuCi::CreateSmartTip:
        if (mono) mono->CreateSmartTip();
        return;
      case EnumZuCi::OnFinishQuestions:
        if (!mono) return;
        mono->DestroySmartTip();
        HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(mono, mono->OnFinishQuestions());
        return;
      case EnumZuCi::EndOfGame:
        Finish(mono, EnumGeneral::GameZuCi_Finish);
        return;
    }
  }
}

void FlowLineGameZuCi::PauseSmartTipMakingIt() {
  // CreateSmartTip makes nothing once the game is over, so the pause below can still meet an empty
  // smartTip.
  if (!smartTip.Get())
    if (FlowLineGameZuCiMono* mono = myMono.Get()) mono->CreateSmartTip();
  PauseSmartTip();
}

}  // namespace zuvo
