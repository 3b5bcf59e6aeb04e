#pragma once
// The word exit's controller: the last link of every character but the lesson's last. The
// finished character's strokes turn into the next character (FlowLineWordExitMono), then the
// next character's word clip plays and the link reports CurrentWordExit_Finish.
//
// Lifetime: LinkController's; the tear-down also removes the text label the link moved onto the
// study canvas. Main thread only.
#include <string>
#include <utility>

#include "study/LinkController.h"

namespace zuvo {

class FlowLineWordExitMono;

enum class EnumWordExit { InitGame = 0, EndOfGame = 1, EndOfGame_Finish = 2 };

class FlowLineWordExit : public LinkController<FlowLineWordExit, FlowLineWordExitMono> {
 public:
  void OnCall(EnumWordExit step);

  // "now+next" split at its first "+"; false for an empty value or one without "+" (then `now`
  // is the value and `next` empty).
  static bool SplitWords(std::u16string_view value, std::u16string& now, std::u16string& next);

  // The link's text label first (it may sit on the study canvas), then the base's tear-down.
  void Teardown() override;
};

}  // namespace zuvo
