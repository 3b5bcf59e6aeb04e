#pragma once
// The real output: frames mixed on the main thread go through an AudioFeed (a lock-free queue
// with a cushion, a latency bound and drift correction; see there) that SDL2_mixer's audio thread
// drains through its music hook into the device. Only one output exists at a time (SDL2_mixer has
// one device).
#include <cstdint>
#include <string>

#include "engine/audio/AudioFeed.h"

namespace engine {

class SdlAudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // True with a real device; false when SDL's dummy driver took over (`note` says why).
  bool Open(std::string& note);
  // Closes and opens the device again with the same format. False with the reason in `error`.
  bool Reopen(std::string& error);
  void Close();
  bool HasDevice() const { return real_; }

  // Queues `frames` interleaved stereo frames.
  void Write(const float* samples, int frames);
  // Frames queued and not yet handed to the device.
  int QueuedFrames() const { return feed_.QueuedFrames(); }
  const AudioFeed& Feed() const { return feed_; }

 private:
  static void Fill(void* self, uint8_t* stream, int len);
  void Hook();

  AudioFeed feed_;
  bool open_ = false;
  bool real_ = false;
};

}  // namespace engine
