#pragma once
// What the main thread mixes, on its way to a device callback on the audio thread. The two sides
// share only a lock-free ring (AudioRing): the callback never allocates or waits.
//   - After a starved buffer the device gets silence until kPrimeFrames (~46 ms) are queued again.
//   - More than kMaxFrames (~186 ms) queued (the frame loop ran ahead of the device) drops the
//     oldest frames; what does not fit in the ring at all is dropped on the way in.
//   - The engine clock and the device clock never tick at quite the same rate: the feed watches
//     how full the queue runs and resamples what it writes by up to 0.4% so the queue stays near
//     kTargetFrames instead of starving or overflowing. A ratio above 1 plays the mix faster.
// Stereo float frames at 44,100 Hz; values are clipped to -1..1 on the way in.
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioRing.h"

namespace engine {

class AudioFeed {
 public:
  static constexpr int kChannels = 2;
  static constexpr int kRate = 44100;
  static constexpr int64_t kPrimeFrames = 2048;
  static constexpr int64_t kMaxFrames = 8192;
  static constexpr int64_t kTargetFrames = 3072;
  static constexpr double kMaxCorrection = 0.004;

  AudioFeed();

  // Main thread: queues `frames` frames (resampled by the drift correction).
  void Write(const float* samples, int frames);
  int QueuedFrames() const;
  double Ratio() const { return ratio_; }
  // Only while the device is not calling Fill (before it starts, after it stops).
  void Reset();

  // Device thread: fills `frames` frames, silence where the queue has none.
  void Fill(float* out, int frames);

  // Frames the device found missing (starved buffers), and frames dropped as too late.
  int64_t StarvedFrames() const { return starved_.load(std::memory_order_relaxed); }
  int64_t DroppedFrames() const { return dropped_.load(std::memory_order_relaxed); }

 private:
  AudioRing ring_;
  // Device side.
  bool priming_ = true;
  std::atomic<int64_t> starved_{0};
  std::atomic<int64_t> dropped_{0};
  // Main-thread side: the drift correction and its resampler.
  double ratio_ = 1.0;
  double fill_ = kTargetFrames;  // queue level, smoothed over about two seconds
  int64_t written_ = 0;          // frames since Reset (the correction waits a second)
  double phase_ = 0.0;           // position of the next output frame in the next block
  float last_[kChannels] = {0, 0};
  std::vector<float> resampled_;
};

}  // namespace engine
