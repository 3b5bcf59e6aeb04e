#pragma once
// Records the child's voice: asks for the microphone permission (first press), opens the app's
// settings page (a press after a refusal), or records clipLength seconds at 44,100 Hz into the
// state object's `recordings` (this run only; at most 50 clips and 64 MB, the oldest go first),
// judges by the average level whether the child read aloud, and plays a clip back.
//
// A start that fails leaves the store as it was, and a clip length outside 1..60 s is clamped
// (logged): fifty hour-long clips would be gigabytes.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/IRecordControl.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace zuvo {

class EnhancedVoiceRecorder : public engine::Component, public IRecordControl {
 public:
  static constexpr int MIC_START_TIMEOUT_MS_20260822 = 1000;
  static constexpr int kFrequency = 44100;
  static constexpr size_t kMaxRecordings = 50;
  static constexpr size_t kMaxStoreBytes = 64u << 20;
  static constexpr int kMinSeconds = 1;
  static constexpr int kMaxSeconds = 60;
  static constexpr std::u16string_view kRecordedMark = u"_hasRecorded";
  static constexpr std::u16string_view kGone = u"本录音已经失效";

  bool isRecording = false;
  float _threshold = 0.01f;

  static void Describe(engine::FieldList<EnhancedVoiceRecorder>& f);

  void StartRecording(int clipLength, std::u16string_view recordingName) override;
  void StopRecording() override;
  std::u16string PlaybackRecording(std::u16string_view btnName) override;
  void PausePlayback() override;
  ListenerId AddOnPlayebackFinished(std::function<void()> action) override;
  void RemoveOnPlayebackFinished(ListenerId id) override;
  MicrophonePermissionStatus GetMicrophonePermissionStatus() override;
  float GetMaxVolume() const;

  bool IsPlaying() const { return _isPlaying; }
  const std::shared_ptr<engine::AudioClip>& CurrentClip() const { return _currentClip; }
  engine::AudioSource* Source() const { return _audioSource.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleAndroidPermission(int clipLength, std::u16string_view name);
  void DoStartRecording(int clipLength, std::u16string_view name);
  void CleanUpFailedRecording_zandor_20260822(std::u16string_view name);
  void CheckVoiceActivity();
  void ShowAndroidGoToSettingsDialog();
  void RaisePlaybackFinished();
  static void Log(std::u16string_view message);
  static void LogError(std::u16string_view message);

  engine::Ref<engine::AudioSource> _audioSource;
  bool _isPlaying = false;
  bool _permissionPending = false;
  std::shared_ptr<engine::AudioClip> _currentClip;
  std::map<ListenerId, std::function<void()>> _onPlayebackFinished;
  ListenerId _nextListener = 1;
};

}  // namespace zuvo
