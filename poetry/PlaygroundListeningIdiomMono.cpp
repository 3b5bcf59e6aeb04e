/*
 * Supplies the shared story playlist with idiom stories: Describe fills in its set-up, and the
 * other overrides tie its loop mode and current title to HPrefs and its list button to the grid.
 */
#include "poetry/PlaygroundListeningIdiomMono.h"

#include "core/HZuvo.h"
#include "data/HPrefs.h"

namespace zuvo {

void PlaygroundListeningIdiomMono::Register() {
  engine::ComponentType::Register<PlaygroundListeningIdiomMono>("PlaygroundListeningIdiomMono");
}

ListeningStoryPlaylist::Setup PlaygroundListeningIdiomMono::Describe() const {
  Setup s;
  s.logName = u"[PlaygroundListeningIdiomMono]";
  s.entries = HZuvo::Me().idiomList();
  s.fallback = 1;
  s.skipGroupLines = true;
  s.stepListeners = true;
  s.listButtonText = u"点击查看成语列表";
  return s;
}

// Reader and writer must use the same preference, here and for the title below, or a choice would
// not be found again.
bool PlaygroundListeningIdiomMono::StoredLoop() const { return HPrefs::Me().PlayModeOfIdiom(); }
void PlaygroundListeningIdiomMono::StoreLoop(bool on) const { HPrefs::Me().SetPlayModeOfIdiom(on); }
std::u16string PlaygroundListeningIdiomMono::StoredTitle() const {
  return HPrefs::Me().ListeningIdiomTitle();
}
void PlaygroundListeningIdiomMono::StoreTitle(std::u16string_view title) const {
  HPrefs::Me().SetListeningIdiomTitle(title);
}
void PlaygroundListeningIdiomMono::OpenList() { OpenGrid({}); }

}  // namespace zuvo
