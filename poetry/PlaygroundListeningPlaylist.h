#pragma once
// The three playlist components of the mini player (poems "听古诗", idiom stories "听成语",
// history stories "上下五千年"): added to a player made from "预制体-播放器模板", each fills it
// from the content pack when it starts. They stand in for the listening screens' playlists.
//
// A component of another object, or a player without clips, only logs. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class PlaygroundListeningPlaylist : public engine::Component {
 public:
  // Titles and clip paths (without extension) of the list.
  struct Entry {
    std::u16string title;
    std::u16string clip;
  };
  virtual std::vector<Entry> Entries() const = 0;

 protected:
  void Start() override;
};

}  // namespace zuvo
