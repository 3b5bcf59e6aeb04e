#pragma once
// The read-aloud practice: shows one letter, plays its sound, and records the learner on the
// engine's microphone (first device, 44100 Hz, mono) for recordingDuration seconds while a row
// of bars jumps with the voice. A recording that runs its full length is judged by the read-aloud
// check (PronunciationDetector); a pass locks the record button and shows the frame's correct
// state, a failure hands false to the card. A second press while recording cancels it.
//
// The microphone permission is asked for before the first recording. With no device or the
// permission refused the card is told at once that nothing was heard (logged), and no earlier
// recording is judged again. Stopping the practice, hiding or destroying the view ends a running
// recording without judging it, so the device never records on. The bar and stop routines run
// on the view's object. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class LessonResourceManager;

class ListenRepeatView : public engine::Component {
 public:
  // passed: the check passed; heard: a recording was made and judged (false: no microphone or
  // no permission, which is no wrong reading).
  using Checked = std::function<void(bool passed, bool heard)>;

  // --- Authored ---
  engine::Ref<engine::Text> letterText;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> recordButton;
  engine::Ref<engine::Image> recordIcon;
  engine::Ref<engine::GameObject> beforeRecordingUI;
  engine::Ref<engine::GameObject> waveformContainer;
  engine::Ref<engine::AudioSource> audioSource;
  float recordingDuration = 5;
  float volumeSensitivity = 1000;
  bool enableVerboseLogging = true;

  static void Describe(engine::FieldList<ListenRepeatView>& f);

  void Initialize(std::u16string letter, Checked pronunciationCallback);
  void StartPractice();
  // Ends a running recording without judging it and unwires the buttons.
  void StopPractice();

  // What the two buttons do.
  void OnPlayButton();
  void OnRecordButton();

  bool IsRecording() const { return isRecording; }
  bool HasCorrectPronunciation() const { return hasCorrectPronunciation; }
  const std::u16string& TargetLetter() const { return targetLetter; }
  const std::shared_ptr<engine::AudioClip>& RecordedClip() const { return recordedClip; }
  const std::vector<engine::Ref<engine::Image>>& WaveBars() const { return waveBars; }
  // Loudness of the last 256 samples the microphone wrote (0 without a recording).
  float CurrentLoudness() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void WireButtons();
  void BeginRecording();
  void Unavailable(const char16_t* why);
  void CancelRecording();
  void FinishRecording();
  void EndDevice();
  void HideBars();
  void Judge();
  void SetBarHeight(engine::Image* bar, float height);
  engine::Task BarRoutine();
  engine::Task StopRoutine();

  std::u16string targetLetter;
  bool isRecording = false;
  std::string microphoneDevice;
  std::shared_ptr<engine::AudioClip> recordedClip;
  std::vector<engine::Ref<engine::Image>> waveBars;
  std::shared_ptr<engine::Sprite> originalMicIcon;
  Checked onPronunciationChecked;
  engine::Ref<LessonResourceManager> resourceManager;
  bool hasCorrectPronunciation = false;
  bool awaitingPermission_ = false;
  engine::TaskHandle barTask_, stopTask_;
};

}  // namespace zuvo::pinyin
