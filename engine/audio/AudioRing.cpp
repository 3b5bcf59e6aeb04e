/*
 * Tracks running totals of floats written and read instead of wrapped indexes; their difference is
 * the fill level, so full and empty never look alike. While running, the writer stores only
 * written_ and the reader only read_. Each stores with release after it is done with the samples,
 * and the other side loads with acquire.
 */
#include "engine/audio/AudioRing.h"

#include <algorithm>
#include <cstring>

namespace engine {

// At least one slot, because positions are taken modulo the size.
AudioRing::AudioRing(size_t capacity) : buffer_(std::max<size_t>(capacity, 1), 0.0f) {}

size_t AudioRing::Write(const float* data, size_t n, bool clip) {
  const size_t cap = buffer_.size();
  const size_t w = written_.load(std::memory_order_relaxed);
  const size_t r = read_.load(std::memory_order_acquire);
  n = std::min(n, cap - (w - r));
  // At most two runs: with capacity 8, w = 6 and n = 5, two values go to slots 6 and 7, then three
  // to 0..2.
  size_t at = w % cap;
  for (size_t done = 0; done < n;) {
    size_t run = std::min(n - done, cap - at);
    float* dst = buffer_.data() + at;
    if (clip) {
      for (size_t i = 0; i < run; ++i) dst[i] = std::clamp(data[done + i], -1.0f, 1.0f);
    } else {
      std::memcpy(dst, data + done, run * sizeof(float));
    }
    done += run;
    at = 0;
  }
  written_.store(w + n, std::memory_order_release);
  return n;
}

size_t AudioRing::Read(float* out, size_t n) {
  const size_t cap = buffer_.size();
  const size_t r = read_.load(std::memory_order_relaxed);
  const size_t w = written_.load(std::memory_order_acquire);
  n = std::min(n, w - r);
  size_t at = r % cap;
  for (size_t done = 0; done < n;) {
    size_t run = std::min(n - done, cap - at);
    std::memcpy(out + done, buffer_.data() + at, run * sizeof(float));
    done += run;
    at = 0;
  }
  read_.store(r + n, std::memory_order_release);
  return n;
}

size_t AudioRing::Skip(size_t n) {
  const size_t r = read_.load(std::memory_order_relaxed);
  const size_t w = written_.load(std::memory_order_acquire);
  n = std::min(n, w - r);
  read_.store(r + n, std::memory_order_release);
  return n;
}

size_t AudioRing::Available() const {
  // Loaded before written_, which only grows, so the difference does not go below zero.
  const size_t r = read_.load(std::memory_order_acquire);
  const size_t w = written_.load(std::memory_order_acquire);
  return w >= r ? w - r : 0;
}

void AudioRing::Clear() {
  read_.store(0, std::memory_order_relaxed);
  written_.store(0, std::memory_order_relaxed);
}

}  // namespace engine
