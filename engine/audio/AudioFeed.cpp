#include "engine/audio/AudioFeed.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr double kSmoothingSeconds = 2.0;
constexpr int64_t kDeadBand = 512;  // frames: jitter of the frame loop is no drift
}  // namespace

// Twice the bound: the device trims to the bound itself, so the writer never has to touch what
// the device may be reading.
AudioFeed::AudioFeed() : ring_(size_t(2 * kMaxFrames * kChannels)) {}

void AudioFeed::Reset() {
  ring_.Clear();
  priming_ = true;
  ratio_ = 1.0;
  fill_ = kTargetFrames;
  written_ = 0;
  phase_ = 0.0;
  last_[0] = last_[1] = 0;
}

int AudioFeed::QueuedFrames() const {
  return static_cast<int>(ring_.Available() / kChannels);
}

void AudioFeed::Write(const float* samples, int frames) {
  if (frames <= 0) return;
  if (frames > 2 * kMaxFrames) {  // only the newest part could ever be heard
    dropped_.fetch_add(frames - 2 * kMaxFrames, std::memory_order_relaxed);
    samples += size_t(frames - 2 * kMaxFrames) * kChannels;
    frames = int(2 * kMaxFrames);
  }
  // The level the device left, before this block: smoothed, so the frame loop's own rhythm
  // against the device's buffer size does not count as drift.
  const double queued = static_cast<double>(ring_.Available() / kChannels);
  const double alpha = std::min(1.0, frames / (kSmoothingSeconds * kRate));
  fill_ += alpha * (queued - fill_);
  written_ += frames;
  const double error = fill_ - static_cast<double>(kTargetFrames);
  if (written_ < kRate || std::fabs(error) < kDeadBand) {
    ratio_ = 1.0;
  } else {
    // Proportional: a whole target's worth of error asks for the largest correction.
    ratio_ =
        1.0 + std::clamp(error / kTargetFrames * kMaxCorrection, -kMaxCorrection, kMaxCorrection);
  }
  // Output frames lie at positions t of the input: in[k] at k, the last frame of the previous
  // block at -1. In step (ratio 1, whole positions) every frame passes unchanged.
  auto at = [&](int i, int ch) {
    return i < 0 ? last_[ch] : samples[size_t(i) * kChannels + size_t(ch)];
  };
  resampled_.clear();
  double t = phase_;
  for (;;) {
    const int i = static_cast<int>(std::floor(t));
    const float f = static_cast<float>(t - i);
    if (f == 0.0f) {
      if (i > frames - 1) break;
      for (int ch = 0; ch < kChannels; ++ch) resampled_.push_back(at(i, ch));
    } else {
      if (i + 1 > frames - 1) break;
      for (int ch = 0; ch < kChannels; ++ch) {
        const float a = at(i, ch), b = at(i + 1, ch);
        resampled_.push_back(a + (b - a) * f);
      }
    }
    t += ratio_;
  }
  phase_ = t - frames;
  for (int ch = 0; ch < kChannels; ++ch) last_[ch] = at(frames - 1, ch);
  const size_t values = resampled_.size();
  const size_t wrote = ring_.Write(resampled_.data(), values, true);
  if (wrote < values)
    dropped_.fetch_add(int64_t((values - wrote) / kChannels), std::memory_order_relaxed);
}

void AudioFeed::Fill(float* out, int frames) {
  const size_t want = size_t(frames) * kChannels;
  size_t queued = ring_.Available();
  if (priming_ && queued < size_t(kPrimeFrames * kChannels)) {
    std::memset(out, 0, want * sizeof(float));
    return;
  }
  priming_ = false;
  const size_t bound = size_t(kMaxFrames * kChannels);
  if (queued > bound) {
    size_t skipped = ring_.Skip(queued - bound);
    dropped_.fetch_add(int64_t(skipped / kChannels), std::memory_order_relaxed);
  }
  const size_t n = ring_.Read(out, want);
  if (n < want) {
    std::memset(out + n, 0, (want - n) * sizeof(float));
    starved_.fetch_add(int64_t((want - n) / kChannels), std::memory_order_relaxed);
    priming_ = true;  // starved: build a cushion again before playing on
  }
}

}  // namespace engine
