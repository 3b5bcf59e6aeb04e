#pragma once
// The poem playlist on the player "听古诗": the level names ("Table/关卡名"), every level that
// is not a poem skipped, the stored poem "听古诗标题" (咏鹅 by default and when the stored title
// is no poem, logged), single loop by default ("听古诗单曲循环_bool"), the poem list page
// "预制体-听古诗列表" as its list. A poem plays as its title clip, the dynasty and the author, its
// lines, a system sound (group 5, index 1) and its central idea, 0.33 s apart (the template's
// gap).
//
// Set-up in Awake, before the player's own. Lifecycle: lives and dies with the player object;
// every hook holds a Ref to this component. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace zuvo {

class MiniAudioPlayerMono;

class PlaygroundListeningPoetryMono : public engine::Component {
 public:
  static constexpr std::u16string_view kDefaultTitle = u"咏鹅";
  static void Register();

  MiniAudioPlayerMono* Player() const { return _miniPlayer.Get(); }
  // The level indexes that are not poems (empty names included), ascending.
  static std::vector<int> NotPoems(const std::vector<std::u16string>& levelNames);

 protected:
  void Awake() override;

 private:
  void LoadClips();
  void WriteLabels(int previous, int next, int current);
  void OpenList();

  engine::Ref<MiniAudioPlayerMono> _miniPlayer;
};

}  // namespace zuvo
