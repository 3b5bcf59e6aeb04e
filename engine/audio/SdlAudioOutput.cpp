#include "engine/audio/SdlAudioOutput.h"

#include <SDL2/SDL_mixer.h>

#include <cstring>

#include "engine/audio/SdlAudio.h"

namespace engine {

SdlAudioOutput::SdlAudioOutput() = default;

SdlAudioOutput::~SdlAudioOutput() {
  Close();
}

void SdlAudioOutput::Hook() {
  feed_.Reset();  // the hook is not installed: nobody reads the feed now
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
  feed_.Write(samples, frames);
}

void SdlAudioOutput::Fill(void* self, uint8_t* stream, int len) {
  // The audio thread: no lock, no allocation.
  auto* out = static_cast<SdlAudioOutput*>(self);
  const int frames = len / int(sizeof(float) * AudioFeed::kChannels);
  out->feed_.Fill(reinterpret_cast<float*>(stream), frames);
  const int rest = len - frames * int(sizeof(float) * AudioFeed::kChannels);
  if (rest > 0) std::memset(stream + (len - rest), 0, size_t(rest));
}

}  // namespace engine
