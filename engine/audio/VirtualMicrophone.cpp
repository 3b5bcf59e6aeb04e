/*
 * Plays fed samples as if a device captured them, paced by the time passed to Advance. Samples fed
 * to a closed device wait in `queued` at their own rate; `feed` is the stream an open device reads
 * from, and `ready` holds what has been released for the next Take. Open releases a first buffer
 * and Advance the rest as time passes. Where the feed runs dry silence is released, so the pace
 * does not depend on how much was fed.
 */
#include "engine/audio/VirtualMicrophone.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

namespace engine {

VirtualMicrophone::VirtualMicrophone() : devices_{kDefaultDevice} {}

void VirtualMicrophone::SetDevices(std::vector<std::string> devices) {
  devices_ = std::move(devices);
}

std::string VirtualMicrophone::Name(const std::string& device) const {
  if (!device.empty()) return device;
  return devices_.empty() ? std::string(kDefaultDevice) : devices_.front();
}

// Interpolates linearly. 100 frames from 22,050 to 44,100 Hz give 200 at a step of 0.5; the last
// one reads at 99.5, where `b` is clamped to 99, so the final sample is held. A `from` of zero or
// less returns the input unconverted.
std::vector<float> VirtualMicrophone::Resample(const std::vector<float>& in, int from, int to) {
  if (from <= 0 || from == to || in.empty()) return in;
  size_t n = static_cast<size_t>(std::llround(double(in.size()) * to / from));
  std::vector<float> out(n);
  const double step = double(from) / to;
  for (size_t i = 0; i < n; ++i) {
    double p = i * step;
    size_t a = std::min(static_cast<size_t>(p), in.size() - 1);
    size_t b = std::min(a + 1, in.size() - 1);
    float f = static_cast<float>(p - double(a));
    out[i] = in[a] + (in[b] - in[a]) * f;
  }
  return out;
}

void VirtualMicrophone::Feed(std::span<const float> mono, int frequency,
                             const std::string& device) {
  Device& d = state_[Name(device)];
  std::vector<float> samples(mono.begin(), mono.end());
  if (d.open) {
    auto converted = Resample(samples, frequency, d.frequency);
    d.feed.insert(d.feed.end(), converted.begin(), converted.end());
  } else {
    // The target rate is unknown until Open, so the samples keep their own rate with them.
    d.queued.push_back({std::move(samples), frequency});
  }
}

void VirtualMicrophone::FeedClip(const AudioClip& clip, const std::string& device) {
  const int ch = clip.Channels();
  std::vector<float> mono(size_t(clip.Samples()));
  const auto& data = clip.Data();
  for (size_t f = 0; f < mono.size(); ++f) {
    float sum = 0;
    for (int c = 0; c < ch; ++c) sum += data[f * ch + c];
    mono[f] = sum / ch;
  }
  Feed(mono, clip.Frequency(), device);
}

bool VirtualMicrophone::FeedFile(const std::filesystem::path& file, const std::string& device) {
  std::string error;
  auto clip = AudioDecoder::DecodeFile(file, error);
  if (!clip) {
    Log::Error("[VirtualMicrophone] cannot feed " + file.string() + ": " + error);
    return false;
  }
  FeedClip(*clip, device);
  return true;
}

// Frames already in `ready` are left, and an open device still hands them to the next Take.
void VirtualMicrophone::Clear(const std::string& device) {
  auto it = state_.find(Name(device));
  if (it == state_.end()) return;
  it->second.queued.clear();
  it->second.feed.clear();
  it->second.read = 0;
}

// Queued samples count at the rate they were fed, so the figure can change on Open; frames in
// `ready` are not counted.
size_t VirtualMicrophone::Pending(const std::string& device) const {
  auto it = state_.find(Name(device));
  if (it == state_.end()) return 0;
  const Device& d = it->second;
  size_t n = d.feed.size() - d.read;
  for (auto& c : d.queued) n += c.samples.size();
  return n;
}

bool VirtualMicrophone::IsOpen(const std::string& device) const {
  auto it = state_.find(Name(device));
  return it != state_.end() && it->second.open;
}

bool VirtualMicrophone::Open(const std::string& device, int frequency, std::string& error) {
  if (std::find(devices_.begin(), devices_.end(), device) == devices_.end()) {
    error = "no such device";
    return false;
  }
  if (state_[device].open) {
    error = "already open";
    return false;
  }
  // Called while the device is still closed, so what the callback feeds to it is queued and
  // converted below, before the first buffer is released.
  if (onOpen_) onOpen_(device);
  Device& d = state_[device];
  d.open = true;
  d.frequency = frequency;
  d.elapsed = 0;
  d.delivered = 0;
  d.ready.clear();
  // What was fed but not delivered is kept, in order, at the new frequency.
  std::vector<float> rest(d.feed.begin() + static_cast<std::ptrdiff_t>(d.read), d.feed.end());
  d.feed = std::move(rest);
  d.read = 0;
  for (auto& c : d.queued) {
    auto converted = Resample(c.samples, c.frequency, frequency);
    d.feed.insert(d.feed.end(), converted.begin(), converted.end());
  }
  d.queued.clear();
  ++openCount_;
  Deliver(d, firstBuffer_);
  return true;
}

// Samples not yet released stay in `feed` for the next Open; released ones not yet taken are
// dropped.
void VirtualMicrophone::Close(const std::string& device) {
  auto it = state_.find(device);
  if (it == state_.end()) return;
  it->second.open = false;
  it->second.ready.clear();
}

// Silence does not move `read`, so samples fed late start after the gap instead of being skipped.
void VirtualMicrophone::Deliver(Device& d, int64_t frames) {
  for (int64_t i = 0; i < frames; ++i)
    d.ready.push_back(d.read < d.feed.size() ? d.feed[d.read++] : 0.0f);
  d.delivered += frames;
}

void VirtualMicrophone::Advance(double seconds) {
  for (auto& [name, d] : state_) {
    if (!d.open) continue;
    d.elapsed += seconds;
    // Computed from the total elapsed time, so rounding does not build up over steps; 1e-6 absorbs
    // a product just below a whole frame. At 16,000 Hz with a first buffer of 1,024 frames, 0.05 s
    // gives 800 and releases nothing, while 0.1 s gives 1,600 and releases 576.
    int64_t due = std::max<int64_t>(
        firstBuffer_, static_cast<int64_t>(std::floor(d.elapsed * d.frequency + 1e-6)));
    if (due > d.delivered) Deliver(d, due - d.delivered);
  }
}

bool VirtualMicrophone::Take(const std::string& device, std::vector<float>& out) {
  auto it = state_.find(device);
  if (it == state_.end() || !it->second.open) return false;
  auto& ready = it->second.ready;
  // Handed over before the device list is checked, so the last frames before an unplug still
  // arrive.
  out.insert(out.end(), ready.begin(), ready.end());
  ready.clear();
  // A device removed from the list while recording counts as unplugged.
  return std::find(devices_.begin(), devices_.end(), device) != devices_.end();
}

}  // namespace engine
