/*
 * Captures through SDL devices, each with a heap-allocated Capture that the callback fills on
 * SDL's audio thread and Take drains on the caller's. Samples cross between the threads only
 * through the ring. A Capture must outlive its open device, so it is freed only after
 * SDL_CloseAudioDevice has returned.
 */
#include "engine/audio/SdlMicrophone.h"

#include "engine/audio/SdlAudio.h"

namespace engine {

SdlMicrophone::~SdlMicrophone() {
  for (auto& [name, c] : open_) SDL_CloseAudioDevice(c->id);
}

std::vector<std::string> SdlMicrophone::Devices() {
  std::vector<std::string> out;
  std::string error;
  // A dummy driver started earlier for decoding also gives an empty list, as EnsureSubsystem keeps
  // whichever driver runs.
  if (!SdlAudio::EnsureSubsystem(error) || SdlAudio::CurrentDriver() != SdlAudio::Driver::Platform)
    return out;
  int n = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < n; ++i)
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.emplace_back(name);
  return out;
}

bool SdlMicrophone::Open(const std::string& device, int frequency, std::string& error) {
  if (open_.count(device)) {
    error = "already open";
    return false;
  }
  if (!SdlAudio::EnsureSubsystem(error)) return false;
  // At 44,100 Hz the limit is 441,000 frames and the ring is made for 882,000, which leaves room
  // for sound to arrive before Take trims it.
  auto capture = std::make_unique<Capture>(size_t(frequency) * 10);
  SDL_AudioSpec want{};
  want.freq = frequency;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlMicrophone::Callback;
  // The raw pointer stays good when the unique_ptr moves into the map, since the Capture itself
  // does not move.
  want.userdata = capture.get();
  SDL_AudioSpec have{};
  capture->id = SDL_OpenAudioDevice(device.c_str(), 1, &want, &have, 0);
  if (capture->id == 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL opens devices paused; capture starts here.
  SDL_PauseAudioDevice(capture->id, 0);
  open_[device] = std::move(capture);
  return true;
}

void SdlMicrophone::Close(const std::string& device) {
  auto it = open_.find(device);
  if (it == open_.end()) return;
  SDL_CloseAudioDevice(it->second->id);  // waits for the callback to finish
  open_.erase(it);
}

void SdlMicrophone::Callback(void* user, Uint8* stream, int len) {
  // The audio thread: no lock, no allocation.
  auto* c = static_cast<Capture*>(user);
  size_t n = size_t(len) / sizeof(float);
  size_t wrote = c->ring.Write(reinterpret_cast<const float*>(stream), n);
  if (wrote < n) c->dropped.fetch_add(int64_t(n - wrote), std::memory_order_relaxed);
}

bool SdlMicrophone::Take(const std::string& device, std::vector<float>& out) {
  auto it = open_.find(device);
  if (it == open_.end()) return false;
  Capture& c = *it->second;
  size_t queued = c.ring.Available();
  // With 500,000 queued and a limit of 441,000, the oldest 59,000 are skipped.
  if (queued > c.limit) queued -= c.ring.Skip(queued - c.limit);  // only the newest are kept
  size_t at = out.size();
  out.resize(at + queued);
  out.resize(at + c.ring.Read(out.data() + at, queued));
  return SDL_GetAudioDeviceStatus(c.id) != SDL_AUDIO_STOPPED;
}

}  // namespace engine
