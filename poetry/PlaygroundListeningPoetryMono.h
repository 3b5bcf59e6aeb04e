#pragma once
// The poems of the course, each read from its title clip to its last line ("音频/<title>/").
#include "poetry/PlaygroundListeningPlaylist.h"

namespace zuvo {

class PlaygroundListeningPoetryMono : public PlaygroundListeningPlaylist {
 public:
  static void Register();
  std::vector<Entry> Entries() const override;
};

}  // namespace zuvo
