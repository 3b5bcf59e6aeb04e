#pragma once
// The host of the shared-components fixtures (tests/fixtures/shared): wires the component under
// test the way a game would and logs what happens, so a scripted run shows it at work.
//   "船舵"  logs the wheel's steps and its end
//   "歌词"  starts the narration of `lyricPath` (authored "[mm:ss.hh=mm:ss.hh]" lines) over
//           `clip` in `playingType`, with `texts` as its row or lines
//   "录音"  OnClickRecord records 3 s under "明" (the first press may ask for the permission),
//           OnClickPlay plays it back
//   "翻牌"  logs the card's face when it changes
//   "提示"  shows a long toast after `toastDelay` seconds
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

namespace zuvo {

class AudioFollowLyrics;
class CardTurnOver;
class EnhancedVoiceRecorder;
class OnRudderOnce;

class SharedComponentsDemo : public engine::Component {
 public:
  std::u16string mode;
  engine::Ref<OnRudderOnce> wheel;
  engine::Ref<AudioFollowLyrics> lyrics;
  std::u16string lyricPath;
  std::shared_ptr<engine::AudioClip> clip;
  int playingType = 1;
  std::vector<engine::Ref<engine::Text>> texts;
  engine::Ref<EnhancedVoiceRecorder> recorder;
  engine::Ref<CardTurnOver> card;
  float toastDelay = 0.4f;
  std::u16string toastText = u"记得每天来学习哦";

  static void Describe(engine::FieldList<SharedComponentsDemo>& f);
  static void Register();

  void OnClickRecord();
  void OnClickPlay();

 protected:
  void Start() override;
  void Update() override;

 private:
  void StartWheel();
  void StartLyrics();
  engine::Task StopAfter(float seconds);
  int _steps = 0;
  int _lastFace = -1;
};

}  // namespace zuvo
