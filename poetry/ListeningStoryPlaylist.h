#pragma once
// The shared work of the two story playlists (idiom stories "听成语", history stories
// "上下五千年"): each entry is a narrated story, the data asset "成语SO/" + entry name, played
// as its title clip and each node's clip (a choice node: its choices' clips) with 0.99 s between
// them. The subclass gives the list, the preference keys and the list page.
//
// Set-up (Awake, before the player's own set-up): the player on this object, the repeat toggle
// set to the stored single-loop choice, the list, `maxIdx`, the skips, `currentGroup` (the
// stored title's index, else the fallback), the gap, the loader, the label writer, the list
// button's tween and text, the list opener, and the repeat toggle's change stored "True" or
// "False". Start (after the player's set-up, which has appended its start step to the loader)
// puts a check before the whole start hook: an entry without its data asset is passed over,
// one entry on in the direction of the last tap (next or previous), and nothing of it plays.
// After one round of the list without a playable entry the play toggle goes off (logged).
//
// Lifecycle: lives and dies with the player object; every hook holds a Ref to this component
// and does nothing once it is gone. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zuvo {

class MiniAudioPlayerMono;
class DataIdiom;

class ListeningStoryPlaylist : public engine::Component {
 public:
  static constexpr float kGap = 0.99f;

  MiniAudioPlayerMono* Player() const { return _miniPlayer.Get(); }
  const std::vector<std::u16string>& Entries() const { return _entries; }
  int LastDirection() const { return _lastDirection; }

  // The index shown for a stored title: its index in `entries`, else `fallback`.
  static int IndexOfStored(const std::vector<std::u16string>& entries, std::u16string_view stored,
                           int fallback);

 protected:
  struct Setup {
    std::u16string_view logName;  // "[PlaygroundListeningIdiomMono]"
    std::vector<std::u16string> entries;
    int fallback = 0;
    bool skipGroupLines = false;  // the "【" lines
    bool stepListeners = false;   // next and previous set the direction
    std::u16string_view listButtonText;
  };
  virtual Setup Describe() const = 0;
  virtual bool StoredLoop() const = 0;
  virtual void StoreLoop(bool on) const = 0;
  virtual std::u16string StoredTitle() const = 0;
  virtual void StoreTitle(std::u16string_view title) const = 0;
  virtual void OpenList() = 0;

  void Awake() override;
  void Start() override;

  // The grid page "预制体-成语一览图", named `pageName` (when given) before its set-up; its
  // choice plays that entry from its start and destroys the page.
  void OpenGrid(std::u16string_view pageName);
  void Choose(const engine::Ref<engine::GameObject>& page, int idx);

 private:
  std::shared_ptr<DataIdiom> StoryAt(int idx) const;
  void LoadClips();
  void WriteLabels(int previous, int next, int current);
  // Returns true when the current entry was passed over.
  bool PassOverMissing();
  void Log(const std::string& line) const;

  engine::Ref<MiniAudioPlayerMono> _miniPlayer;
  std::vector<std::u16string> _entries;
  std::u16string _logName;
  int _lastDirection = 1;
  int _passedOver = 0;
};

}  // namespace zuvo
