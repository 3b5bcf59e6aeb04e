#pragma once
// The idiom stories that the content pack voices ("成语SO/<title>音频/").
#include "poetry/PlaygroundListeningPlaylist.h"

namespace zuvo {

class PlaygroundListeningIdiomMono : public PlaygroundListeningPlaylist {
 public:
  static void Register();
  std::vector<Entry> Entries() const override;
};

}  // namespace zuvo
