/*
 * Keeps a list of running recordings and copies captured frames from the backend into their clips.
 * Pump does the copying and also ends recordings, so the calls that report on one pump first and
 * look it up afterwards. An entry joins the list only after its device opened, and Finish closes
 * the device and removes the entry together.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

Microphone::Microphone(std::unique_ptr<MicrophoneBackend> backend) : backend_(std::move(backend)) {}

Microphone::~Microphone() {
  for (auto& r : recordings_) backend_->Close(r.device);
}

Microphone& Microphone::Current() {
  return AudioSystem::Current().Microphone();
}

std::vector<std::string> Microphone::Devices() {
  return backend_->Devices();
}

std::string Microphone::Resolve(std::string_view device) {
  auto devices = backend_->Devices();
  if (device.empty()) return devices.empty() ? std::string() : devices.front();
  for (auto& d : devices)
    if (d == device) return d;
  return {};
}

// The pointer is into the vector, so it holds only until a recording is added or removed; look it
// up again after Pump.
Microphone::Recording* Microphone::Find(const std::string& device) {
  for (auto& r : recordings_)
    if (r.device == device) return &r;
  return nullptr;
}

std::shared_ptr<AudioClip> Microphone::Start(std::string_view device, bool loop, int lengthSeconds,
                                             int frequency) {
  std::string name = Resolve(device);
  if (name.empty()) {
    Log::Error(device.empty() ? std::string("[Microphone] no microphone device")
                              : "[Microphone] no microphone named " + std::string(device));
    return nullptr;
  }
  if (lengthSeconds < 1 || lengthSeconds > 3600) {
    Log::Error("[Microphone] recording length " + std::to_string(lengthSeconds) +
               " s is outside 1..3600 s");
    return nullptr;
  }
  if (frequency < 1000 || frequency > 192000) {
    Log::Error("[Microphone] recording frequency " + std::to_string(frequency) +
               " Hz is outside 1000..192000 Hz");
    return nullptr;
  }
  // The running recording keeps its own loop, length and frequency; those of this call are not
  // applied.
  if (Recording* running = Find(name)) {
    Log::Warning("[Microphone] " + name + " is already recording; its recording goes on");
    return running->clip;
  }
  // The limits above keep the product within an int: at most 3600 x 192000 = 691,200,000 frames.
  auto clip = AudioClip::Create(u"Microphone", lengthSeconds * frequency, 1, frequency);
  if (!clip) return nullptr;
  std::string error;
  if (!backend_->Open(name, frequency, error)) {
    Log::Error("[Microphone] cannot open " + name + ": " + error);
    return nullptr;
  }
  recordings_.push_back({name, clip, loop, 0});
  Pump();  // a device that hands over its first buffer at once shows it at once
  return clip;
}

// `device` must not refer to a string inside recordings_, because the erase moves entries while
// still comparing against it.
void Microphone::Finish(const std::string& device) {
  backend_->Close(device);
  std::erase_if(recordings_, [&](const Recording& r) { return r.device == device; });
}

void Microphone::End(std::string_view device) {
  std::string name = Resolve(device);
  if (name.empty() || !Find(name)) return;
  Pump();  // keep what was captured up to now
  // Pump may already have ended this recording.
  if (Find(name)) Finish(name);
}

bool Microphone::IsRecording(std::string_view device) {
  Pump();
  std::string name = Resolve(device);
  return !name.empty() && Find(name) != nullptr;
}

int Microphone::GetPosition(std::string_view device) {
  Pump();
  std::string name = Resolve(device);
  Recording* r = name.empty() ? nullptr : Find(name);
  return r ? r->position : 0;
}

void Microphone::GetDeviceCaps(std::string_view device, int& minFrequency, int& maxFrequency) {
  minFrequency = 0;
  maxFrequency = 0;
}

void Microphone::Advance(double seconds) {
  backend_->Advance(seconds);
}

void Microphone::Pump() {
  // Ended devices are gathered by name and finished after the loop, since erasing inside it would
  // invalidate the iteration.
  std::vector<std::string> done;
  for (auto& r : recordings_) {
    taken_.clear();
    bool alive = backend_->Take(r.device, taken_);
    const int frames = r.clip->Samples();
    auto& data = r.clip->MutableData();
    size_t at = 0;
    // With looping, a 100-frame clip at position 90 that gets 25 frames takes 10, wraps to 0 and
    // takes 15, ending at 15. Without looping those last 15 are dropped.
    while (at < taken_.size()) {
      if (r.position >= frames) {
        if (!r.loop) break;
        r.position = 0;
      }
      size_t n = std::min(taken_.size() - at, size_t(frames - r.position));
      std::copy_n(taken_.begin() + at, n, data.begin() + r.position);
      r.position += static_cast<int>(n);
      at += n;
    }
    // A clip filled exactly to its end wraps now, so a looping position is reported below the
    // frame count.
    if (r.loop && r.position >= frames) r.position = 0;
    if (!alive) {
      Log::Warning("[Microphone] " + r.device + " went away; its recording ends");
      done.push_back(r.device);
    } else if (!r.loop && r.position >= frames) {
      done.push_back(r.device);
    }
  }
  for (auto& d : done) Finish(d);
}

}  // namespace engine
