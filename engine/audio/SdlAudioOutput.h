#pragma once
// The real output: frames mixed on the main thread go into a queue that SDL2_mixer's audio
// thread drains (through its music hook) into the device. The queue keeps the latency small:
// after a starved buffer the device gets silence until about 46 ms are queued again, and more
// than about 186 ms queued (the frame loop ran ahead of the device) drops the oldest frames.
// Values are clipped to -1..1 on the way in. Only one output exists at a time (SDL2_mixer has one
// device).
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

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
  int QueuedFrames() const;

 private:
  static void Fill(void* self, uint8_t* stream, int len);
  void Hook();

  static constexpr size_t kPrimeFrames = 2048;
  static constexpr size_t kMaxFrames = 8192;

  mutable std::mutex mutex_;
  std::vector<float> ring_;  // kMaxFrames stereo frames
  size_t read_ = 0;          // in floats
  size_t count_ = 0;         // in floats
  bool priming_ = true;
  bool open_ = false;
  bool real_ = false;
};

}  // namespace engine
