#pragma once
// Plays a narration and highlights its text in step with the voice: line by line from the timed
// lines (LyricTiming), character by character from the reading weights. Three modes: a karaoke
// row (one character per text component, each jumps when read; with auto-play off the clip stops
// after every line for the next-line toggle, and the replay toggle repeats the line just heard),
// a block of lines coloured character by character, and picture-book cells that grow and shrink.
//
// The host fills the fields and invokes doWhenStartPlay (one clip) or doWhenPlayClips (an opening
// clip, the narration, a closing clip); doWhenfinishPlay runs at the end. A narration always ends:
// a malformed timing is repaired (LyricTiming), lines beyond the text components are skipped
// (logged), and missing toggles read as auto-play.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "services/LyricTiming.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace zuvo {

class AudioSourceScheduleController;

enum class EnumAudioLyricsType {
  OneLine_DoJump = 0,
  AllLine_DoColor = 1,
  AllLine_DoScale_ReadingErge = 2
};

class AudioFollowLyrics : public engine::Component {
 public:
  static constexpr float kTailSeconds = 0.66f;
  static constexpr float kMinPreviewGap = 0.7f;

  std::function<void()> doWhenStartPlay, doWhenPlayClips, doWhenfinishPlay;
  engine::Ref<engine::Toggle> togAutoPlay, togNext, togReplay;
  bool isEnd = false;

  std::vector<std::u16string> _myContents;
  std::vector<engine::Ref<engine::Text>> _myTextComps;
  std::vector<engine::Ref<engine::GameObject>> _myTextParents;
  std::shared_ptr<engine::AudioClip> _myClip;
  std::vector<std::shared_ptr<engine::AudioClip>> _myClips;
  EnumAudioLyricsType _currentPlayingType = EnumAudioLyricsType::AllLine_DoColor;
  std::u16string _myColor = u"FF4639";

  static void Describe(engine::FieldList<AudioFollowLyrics>& f);

  void SetContents(std::vector<std::u16string> v) { _myContents = std::move(v); }
  void SetTextParents(std::vector<engine::Ref<engine::GameObject>> v) {
    _myTextParents = std::move(v);
  }
  void SetTextComps(std::vector<engine::Ref<engine::Text>> v) { _myTextComps = std::move(v); }
  void SetClip(std::shared_ptr<engine::AudioClip> c) { _myClip = std::move(c); }
  void SetClips(std::vector<std::shared_ptr<engine::AudioClip>> c) { _myClips = std::move(c); }
  void SetPlayingType(EnumAudioLyricsType t) { _currentPlayingType = t; }
  void SetColor(std::u16string c) { _myColor = std::move(c); }

  void ReplayCurrentLine();
  engine::AudioSource* GetOrPlayClipInSource(std::shared_ptr<engine::AudioClip> clip);
  void ClearData();

  int CurrentPlayingLine() const { return _currentPlayingLine; }
  int WhichLineShouldPlay() const { return _whichLineShouldPlay; }
  float StartTimeForReplay() const { return _startTimeForReplay; }
  float EndTimeForReplay() const { return _endTimeForReplay; }
  AudioSourceScheduleController* ReplayController() const { return _replayController.Get(); }
  const std::vector<float>& AllLastingTime() const { return _allLastingTime; }
  // The line's text, time per unit and length (0 per unit when it has no units).
  struct UnitWeight {
    std::u16string text;
    float gap = 0;
    float timePerUnit = 0;
    float length = 0;
  };
  UnitWeight GetUnitWeight(int line) const;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void GetAllLastingTime();
  engine::Task ControlCenter();
  engine::Task ControlCenterClips();
  engine::Task Finish();
  engine::Task PlayOneLineWithDoJump(int line);
  engine::Task PlayAllLineWithDoColor(int line);
  engine::Task PlayAllLineWithDoScale(int line);
  void CleanUpLine();
  void MakeCurrent(int line);
  bool AutoPlay() const;
  bool NextTaken() const;
  void ShowToggles(bool show);
  void SwitchNextOff();
  float SourceTime() const;
  engine::Text* Comp(size_t k) const;

  engine::Ref<engine::AudioSource> _myAudioSource;
  engine::Ref<AudioSourceScheduleController> _replayController;
  std::vector<LyricTiming::Line> _lines;
  std::vector<float> _allLastingTime;
  int _currentPlayingLine = -1;
  int _whichLineShouldPlay = -1;
  float _startTimeForReplay = 0;
  float _endTimeForReplay = 0;
  bool _canContinue = false;
  bool _replayListening = false;
  engine::TaskHandle _iECurrentLine, _iEPlay;
};

}  // namespace zuvo
