#pragma once
// Where a listen-and-match round stands: waiting for a sound button, then for a text button,
// judging the pair, showing its result, or done after the third right pair.
namespace zuvo::pinyin {

enum class ListenMatchGameState : int {
  WaitingForAudioSelection = 0,
  WaitingForTextSelection = 1,
  Matching = 2,
  ShowingResult = 3,
  GameCompleted = 4,
};

}  // namespace zuvo::pinyin
