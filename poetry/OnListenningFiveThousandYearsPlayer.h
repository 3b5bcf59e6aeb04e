#pragma once
// The history list "Table/上下五千年列表"; until its stories are voiced the player reads the
// dynasty and author clips ("音频/朝代和作者/").
#include "poetry/PlaygroundListeningPlaylist.h"

namespace zuvo {

class OnListenningFiveThousandYearsPlayer : public PlaygroundListeningPlaylist {
 public:
  static void Register();
  std::vector<Entry> Entries() const override;
};

}  // namespace zuvo
