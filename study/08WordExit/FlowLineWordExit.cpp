/*
 * Runs the word exit as three steps through OnCall: InitGame starts the link, EndOfGame plays the
 * next word's clip, and EndOfGame_Finish reports to the general flow. EndOfGame schedules the last
 * step itself, after the clip's length.
 */
#include "study/08WordExit/FlowLineWordExit.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/UserType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Text.h"
#include "study/08WordExit/FlowLineWordExitMono.h"

namespace zuvo {

// Later plus signs stay in `next`: "大+小+多" gives "大" and "小+多". "+小" gives an empty `now` and
// still returns true, so callers check `now` themselves.
bool FlowLineWordExit::SplitWords(std::u16string_view value, std::u16string& now,
                                  std::u16string& next) {
  const size_t plus = value.find(u'+');
  if (value.empty() || plus == std::u16string_view::npos) {
    now.assign(value);
    next.clear();
    return false;
  }
  now.assign(value.substr(0, plus));
  next.assign(value.substr(plus + 1));
  return true;
}

void FlowLineWordExit::OnCall(EnumWordExit step) {
  FlowLineWordExitMono* mono = myMono.Get();
  switch (step) {
    case EnumWordExit::InitGame:
      if (mono) mono->InitGame();
      return;
    case EnumWordExit::EndOfGame: {
      // Once a run: a late task or tween of this run must not play the clip again.
      if (!mono || !mono->MarkEndSent()) {
        engine::Log::Warning("[FlowLineWordExit] EndOfGame again or without a link: dropped");
        return;
      }
      const std::u16string next = mono->NextWord();
      engine::Log::Info(u"[FlowLineWordExit] EndOfGame (" + next + u")");
      std::shared_ptr<ZuvoAudioPlayer> player =
          HZuvo::Me().PlayLouderAudioByType(next, u"词", UserType::CurrentWord);
      // Without a player the wait is 0, so a missing clip does not hold up the finish.
      const float wait = player ? player->clipLength() : 0.f;
      engine::Ref<FlowLineWordExitMono> self(mono);
      HZuvoExtension::MyInvoke(
          mono,
          [self] {
            // During the wait the link may be destroyed or another one registered; the callback
            // then does nothing, so it cannot finish a run that is not its own.
            if (self && FlowLineWordExit::Instance().myMono == self.Get())
              FlowLineWordExit::Instance().OnCall(EnumWordExit::EndOfGame_Finish);
          },
          wait);
      return;
    }
    case EnumWordExit::EndOfGame_Finish:
      Finish(mono, EnumGeneral::CurrentWordExit_Finish);
      return;
  }
}

void FlowLineWordExit::Teardown() {
  // The label is reached through the registered link, so it is destroyed before the base tears
  // down.
  if (FlowLineWordExitMono* mono = myMono.Get())
    if (engine::Text* label = mono->noStrokesWord.Get()) engine::Destroy(label->gameObject());
  LinkController::Teardown();
}

}  // namespace zuvo
