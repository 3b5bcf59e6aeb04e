#pragma once
// The idiom-story playlist on the player "听成语": the lines of "Table/成语故事列表" (group lines
// "【…】" skipped), the stored story "听成语标题" (凿壁借光 at index 1 by default), continuous play
// by default ("听成语单曲循环_bool"), the grid page "预制体-成语一览图" as its list. Next and
// previous set the direction in which a story without its data asset is passed over.
#include "engine/core/ComponentType.h"
#include "poetry/ListeningStoryPlaylist.h"

namespace zuvo {

class PlaygroundListeningIdiomMono : public ListeningStoryPlaylist {
 public:
  static void Register();
  const std::vector<std::u16string>& AllIdioms() const { return Entries(); }

 protected:
  Setup Describe() const override;
  bool StoredLoop() const override;
  void StoreLoop(bool on) const override;
  std::u16string StoredTitle() const override;
  void StoreTitle(std::u16string_view title) const override;
  void OpenList() override;
};

}  // namespace zuvo
