#include "engine/audio/SdlAudioOutput.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/SdlAudio.h"

namespace engine {

SdlAudioOutput::SdlAudioOutput() : ring_(kMaxFrames * 2, 0.0f) {}

SdlAudioOutput::~SdlAudioOutput() {
  Close();
}

void SdlAudioOutput::Hook() {
  {
    std::lock_guard lock(mutex_);
    read_ = count_ = 0;
    priming_ = true;
  }
  Mix_HookMusic(&SdlAudioOutput::Fill, this);
}

bool SdlAudioOutput::Open(std::string& note) {
  real_ = SdlAudio::OpenOutput(note);
  open_ = SdlAudio::MixerOpen();
  if (open_) Hook();
  return real_;
}

bool SdlAudioOutput::Reopen(std::string& error) {
  if (!open_) {
    std::string note;
    Open(note);
    if (!open_) error = note;
    return open_;
  }
  Mix_HookMusic(nullptr, nullptr);
  open_ = SdlAudio::ReopenOutput(error);
  if (open_) Hook();
  return open_;
}

void SdlAudioOutput::Close() {
  if (!open_) return;
  Mix_HookMusic(nullptr, nullptr);  // waits for a running callback (the mixer locks the device)
  SdlAudio::Close();
  open_ = false;
  real_ = false;
}

void SdlAudioOutput::Write(const float* samples, int frames) {
  if (!open_ || frames <= 0) return;
  const size_t cap = ring_.size();
  size_t n = size_t(frames) * 2;
  if (n > cap) {  // only the newest part fits
    samples += n - cap;
    n = cap;
  }
  std::lock_guard lock(mutex_);
  if (count_ + n > cap) {
    size_t drop = count_ + n - cap;
    read_ = (read_ + drop) % cap;
    count_ -= drop;
  }
  size_t write = (read_ + count_) % cap;
  for (size_t i = 0; i < n; ++i) {
    ring_[write] = std::clamp(samples[i], -1.0f, 1.0f);
    if (++write == cap) write = 0;
  }
  count_ += n;
}

int SdlAudioOutput::QueuedFrames() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(count_ / 2);
}

void SdlAudioOutput::Fill(void* self, uint8_t* stream, int len) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  float* dst = reinterpret_cast<float*>(stream);
  size_t want = size_t(len) / sizeof(float);
  std::lock_guard lock(out->mutex_);
  const size_t cap = out->ring_.size();
  if (out->priming_ && out->count_ < kPrimeFrames * 2) {
    std::memset(stream, 0, size_t(len));
    return;
  }
  out->priming_ = false;
  size_t n = std::min(want, out->count_);
  for (size_t i = 0; i < n; ++i) {
    dst[i] = out->ring_[out->read_];
    if (++out->read_ == cap) out->read_ = 0;
  }
  out->count_ -= n;
  if (n < want) {
    std::memset(dst + n, 0, (want - n) * sizeof(float));
    out->priming_ = true;  // starved: build a cushion again before playing on
  }
}

}  // namespace engine
