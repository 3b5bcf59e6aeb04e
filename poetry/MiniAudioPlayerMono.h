#pragma once
// The mini audio player on the template "跨场景的资源/预制体-播放器模板": a floating panel that
// plays one playlist of groups. A group is a short list of clips played as one piece: the clips
// follow each other with `intervalForEveryNode` of silence between them, a chime (system sound
// group 1, index 2) closes the group, and the slider and the time text span the whole group's
// timeline (clip 0, gap, clip 1, gap, ..., last clip).
//
// The player knows nothing of poems or stories: a playlist component added to the same object
// right after the template is created fills the hooks (`onClickBtnPlay` its clip loader,
// `updateShowingText` its labels, `createSchedule` its list page), `maxIdx`, `needSkipIdx`,
// `currentGroup` and the gap. The player's set-up runs in Start: it appends its own start step
// to `onClickBtnPlay` and the destruction of the object to `onClickBtnClose` (a hook's append
// wraps the earlier value, which runs first), wires the widgets and raises "OnClickMiniPlayer"
// on the event bus. Nothing plays until the play toggle goes on or a list entry is chosen. A
// loader that passes over its entry by switching group (SwitchNextGroup, SwitchPreviousGroup)
// starts the new entry from inside the hook; the start step of the passed-over entry is then
// left out.
//
// Playback is one engine task (`AutoPlayClips`); every road that starts one stops the previous
// one first. The play clock advances on the engine's fixed step while a clip plays or a gap
// runs; the time text is laid out when its whole seconds change.
//
// Bad input: missing clips in `musicClips` are dropped (logged); a group without clips is passed
// over to the next (one round of the list at most, then the player stops, logged); a skip list
// that covers every index leaves navigation where it was (logged).
//
// Lifecycle: the task, the listeners and the chime object belong to this object and end with
// it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"

namespace engine {
class AudioSource;
}

namespace zuvo {

class MiniAudioPlayerMono : public engine::Component {
 public:
  static constexpr std::u16string_view kTag = u"系统迷你播放器";
  static constexpr std::u16string_view kClickEvent = u"OnClickMiniPlayer";

  // Hooks, set by code only.
  std::function<void()> onClickBtnPlay;   // the start hook: loader first, then the start step
  std::function<void()> onClickBtnClose;  // the creator's close action, then the destruction
  std::function<void()> createSchedule;   // opens the playlist's list page
  std::function<void(int, int, int)> updateShowingText;  // (previous, next, current)

  // The playlist.
  int maxIdx = 0;
  std::vector<int> needSkipIdx;  // stored with the template
  int currentGroup = 0;
  std::vector<std::shared_ptr<engine::AudioClip>> musicClips;  // the current group, in order
  float intervalForEveryNode = 0.33f;                          // stored with the template
  int currentEntry = 0;  // -1 before clip 0 of a repeated group; the clip count after the last

  // Widgets and pictures (set on the template).
  engine::Ref<engine::Toggle> togglePlay;
  engine::Ref<engine::Toggle> toggleRepeat;  // on: single loop; carries a text child
  engine::Ref<engine::Button> btnPrevious;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnPlayList;  // carries a TweenAnimation and a text child
  engine::Ref<engine::Text> clipTitleText;
  engine::Ref<engine::Text> clipAuthorText;
  engine::Ref<engine::Text> clipPreviousText;
  engine::Ref<engine::Text> clipNextText;
  engine::Ref<engine::Text> clipTimeText;
  engine::Ref<engine::Slider> slider;
  std::shared_ptr<engine::Sprite> imgPlay, imgStop;            // play toggle off / on
  std::shared_ptr<engine::Sprite> imgRepeatOne, imgRepeatAll;  // repeat toggle on / off

  static void Describe(engine::FieldList<MiniAudioPlayerMono>& f);
  static void Register();

  // Sets `hook` to call its earlier value (when there is one) and then `then`.
  static void Append(std::function<void()>& hook, std::function<void()> then);

  void OnTogglePlay(engine::Toggle* toggle);
  void OnToggleRepeat(engine::Toggle* toggle);
  void SwitchNextGroup();
  void SwitchPreviousGroup();
  // A list page's choice: the play toggle on, then (unless idx is -1) that group from its start.
  void SwitchCertainSong(int idx);
  // One step from i, wrapping at 0 and maxIdx, over the skipped indexes.
  int GetNextOne(int i) const;
  int GetPreviousOne(int i) const;
  void ShowCurrentTitle();
  void ClearDataOnSwitchIdx();
  void StopMusicAndUpdatShowingTxt();
  void BeginChangeValue();
  void EndChangeValue();
  void ShowPlayProgress();
  // Seek mapping from the slider: the clip it falls in, and the start offset in that clip.
  int GetAudioIdx() const;
  float GetAudioStartTime() const;

  // "m:ss / m:ss" for the clock over the length; a whole percentage of the slider when the
  // length is 0.
  static std::u16string FormatProgress(float clock, float length, float sliderValue);
  // Sum of the clip lengths plus the gaps between them.
  static float TimelineLength(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                              float gap);

  bool CanPlay() const { return _canPlay; }
  bool NeedRepeatOne() const { return _needRepeatOne; }
  bool ClockRunning() const { return _clockRunning; }
  float Clock() const { return _clock; }
  float GroupLength() const { return _length; }
  bool HasTask() const;
  engine::AudioSource* Source() const;

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void StartStep();
  void StopTask();
  bool SourcePlaying() const;
  void ApplyRepeat(bool on);
  void DropMissingClips();
  void Log(const std::u16string& line) const;
  engine::Task AutoPlayClips();
  bool PlayClip(int index, float at);

  engine::Ref<engine::AudioSource> _audioSource;
  engine::TaskHandle _iEPlayer;
  int _minIdx = 0;
  bool _canPlay = false;
  bool _clockRunning = false;
  bool _needRepeatOne = false;
  float _length = 0;
  float _clock = 0;
  int _emptyPassed = 0;  // groups without clips passed over in a row
  int _startCalls = 0;   // calls of the start hook, to tell a nested start from its caller
  bool _setUp = false;
};

}  // namespace zuvo
