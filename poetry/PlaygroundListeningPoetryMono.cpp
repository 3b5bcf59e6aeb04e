#include "poetry/PlaygroundListeningPoetryMono.h"

#include "core/HZuvo.h"
#include "data/Level.h"
#include "data/ContentDict.h"

namespace zuvo {

void PlaygroundListeningPoetryMono::Register() {
  engine::ComponentType::Register<PlaygroundListeningPoetryMono>("PlaygroundListeningPoetryMono");
}

std::vector<PlaygroundListeningPlaylist::Entry> PlaygroundListeningPoetryMono::Entries() const {
  std::vector<Entry> out;
  for (const std::u16string& title : HZuvo::Me().AllLevelNames()) {
    const Level* level = HZuvo::Me().GetLevelByTitle(title);
    if (!level || level->type != LevelType::poetry) continue;
    out.push_back({title, u"音频/" + title + u"/00"});
  }
  return out;
}

}  // namespace zuvo
