#pragma once
// Records from an input device into a fixed-length mono clip, like a tape loop. Start makes the
// clip (length x frequency frames of silence) and the device writes into it from frame 0 on;
// GetPosition is the next frame to be written. Without looping the recording ends by itself
// when the clip is full; with looping it wraps and overwrites the oldest sound. End stops it
// early and the rest of the clip stays silent. The clip is the caller's to keep either way.
//
// Captured sound reaches the clip once a frame (the audio system's Input-phase hook) and also
// whenever GetPosition or IsRecording is asked, so a caller polling GetPosition on the main
// thread sees a real device's sound arrive. Devices come from the backend (SDL2 capture, or a
// VirtualMicrophone); "" names the default device, the first listed. One recording per device.
// Asking for the platform permission is not done here (see Permissions).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MicrophoneBackend.h"

namespace engine {

class Microphone {
 public:
  explicit Microphone(std::unique_ptr<MicrophoneBackend> backend);
  ~Microphone();
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;

  // The current engine's microphone (AudioSystem::Current().Microphone()).
  static Microphone& Current();

  std::vector<std::string> Devices();
  // A new clip being recorded, or null (logged) when there is no such device, the length (1..3600
  // s) or frequency (1000..192000 Hz) is out of range, or the device does not open. A device that
  // already records keeps its recording, and its clip is returned (logged).
  std::shared_ptr<AudioClip> Start(std::string_view device, bool loop, int lengthSeconds,
                                   int frequency);
  // Stops recording on the device; nothing happens when it is not recording.
  void End(std::string_view device);
  bool IsRecording(std::string_view device);
  // Next frame to be written in the recording's clip; 0 when the device is not recording.
  int GetPosition(std::string_view device);
  // Frequencies the device supports; 0 and 0 mean any (SDL converts).
  void GetDeviceCaps(std::string_view device, int& minFrequency, int& maxFrequency);

  // Moves captured sound into the clips; ends recordings whose clip is full or whose device went.
  void Pump();
  // The frame's unscaled time, passed to the backend.
  void Advance(double seconds);
  MicrophoneBackend& Backend() { return *backend_; }

 private:
  struct Recording {
    std::string device;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    int position = 0;
  };
  // The device's own name for "" (the default), or "" when there is none.
  std::string Resolve(std::string_view device);
  Recording* Find(const std::string& device);
  void Finish(const std::string& device);

  std::unique_ptr<MicrophoneBackend> backend_;
  std::vector<Recording> recordings_;
  std::vector<float> taken_;
};

}  // namespace engine
