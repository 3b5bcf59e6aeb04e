#pragma once
// A ring of floats for one writer thread and one reader thread: neither side waits, takes a lock
// or allocates, so an audio device callback can be either. Sizes and positions count floats.
#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

class AudioRing {
 public:
  explicit AudioRing(size_t capacity);
  size_t Capacity() const { return buffer_.size(); }

  // Writer: copies as many of the `n` values as fit, each clipped to -1..1; returns how many.
  size_t Write(const float* data, size_t n, bool clip = false);
  // Reader: copies up to `n` values out; returns how many.
  size_t Read(float* out, size_t n);
  // Reader: drops up to `n` of the oldest values; returns how many.
  size_t Skip(size_t n);
  // Values queued: at least this many as the reader sees it, at most as the writer does.
  size_t Available() const;
  // Empties the ring; only while neither side is running.
  void Clear();

 private:
  std::vector<float> buffer_;
  // Totals written and read; they never wrap in practice (64 bits).
  std::atomic<size_t> written_{0};
  std::atomic<size_t> read_{0};
};

}  // namespace engine
