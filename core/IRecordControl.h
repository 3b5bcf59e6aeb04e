#pragma once
// Seam to the voice recorder. What the recording view of the character table relies on:
// - StartRecording records at most clipLength seconds under recordingName, asking for the
//   microphone first when the permission is missing; a call while a request is pending is ignored.
// - StopRecording first raises OnPlayebackFinished, stops any playback and ends a recording.
// - PlaybackRecording first raises OnPlayebackFinished; a name without the marker "_hasRecorded"
//   plays nothing and gives ""; with it, the clip under the rest of the name plays and the result
//   is "", or "本录音已经失效" when that clip no longer exists.
// - OnPlayebackFinished is raised when a playback ends and at the start of the two calls above.
// - GetMicrophonePermissionStatus is Denied until the microphone permission has been granted.
#include <functional>
#include <string>
#include <string_view>

#include "util/ListenerId.h"

namespace zuvo {

class IRecordControl {
 public:
  enum class MicrophonePermissionStatus { Granted = 0, Denied = 1 };

  virtual ~IRecordControl() = default;
  virtual void StartRecording(int clipLength, std::u16string_view recordingName) = 0;
  virtual void StopRecording() = 0;
  virtual std::u16string PlaybackRecording(std::u16string_view recordingName) = 0;
  virtual void PausePlayback() = 0;
  virtual ListenerId AddOnPlayebackFinished(std::function<void()> action) = 0;
  virtual void RemoveOnPlayebackFinished(ListenerId id) = 0;
  virtual MicrophonePermissionStatus GetMicrophonePermissionStatus() = 0;
};

}  // namespace zuvo
