#include "poetry/PlaygroundListeningIdiomMono.h"

#include "core/HZuvo.h"
#include "data/Level.h"

namespace zuvo {

void PlaygroundListeningIdiomMono::Register() {
  engine::ComponentType::Register<PlaygroundListeningIdiomMono>("PlaygroundListeningIdiomMono");
}

std::vector<PlaygroundListeningPlaylist::Entry> PlaygroundListeningIdiomMono::Entries() const {
  std::vector<Entry> out;
  for (const char16_t* title : {u"乌鸦喝水"})
    out.push_back({title, u"成语SO/" + std::u16string(title) + u"音频/标题"});
  return out;
}

}  // namespace zuvo
