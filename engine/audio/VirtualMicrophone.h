#pragma once
// A microphone for tests and headless runs: it hands over samples that were fed to it, at the
// pace of the engine clock. When opened it delivers a first buffer at once (1,024 frames by
// default, as a capture device does), and afterwards keeps the total delivered at (unscaled
// time since opening) x frequency. Fed samples are used in order and only once; when they run
// out it delivers silence. Samples fed with a frequency of 0 are taken to be at whatever
// frequency the device opens at; others (and clips) are resampled to it. Several named devices
// can exist, each with its own feed.
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"

namespace engine {

class AudioClip;

class VirtualMicrophone : public MicrophoneBackend {
 public:
  static constexpr const char* kDefaultDevice = "Virtual Microphone";

  VirtualMicrophone();

  // Replaces the device list (an empty list: a machine with no microphone).
  void SetDevices(std::vector<std::string> devices);
  // Frames delivered at once when a device opens (a small first buffer makes GetPosition
  // non-zero right after Start).
  void SetFirstBuffer(int frames) { firstBuffer_ = frames < 0 ? 0 : frames; }
  // Queues mono samples for `device` ("" the first device).
  void Feed(std::span<const float> mono, int frequency = 0, const std::string& device = {});
  // Queues a clip (channels averaged to mono).
  void FeedClip(const AudioClip& clip, const std::string& device = {});
  // Queues a sound file; false (logged) when it cannot be read.
  bool FeedFile(const std::filesystem::path& file, const std::string& device = {});
  // Drops what was fed to `device` and not delivered yet.
  void Clear(const std::string& device = {});
  // Called with the device's name each time a device opens, before it delivers anything: what
  // the listener feeds is what that recording hears (a scripted run gives each recording its own
  // sound this way).
  void SetOpenListener(std::function<void(const std::string& device)> listener) {
    onOpen_ = std::move(listener);
  }
  // Fed frames not yet delivered (at the open frequency while open).
  size_t Pending(const std::string& device = {}) const;
  bool IsOpen(const std::string& device = {}) const;
  int OpenCount() const { return openCount_; }

  std::vector<std::string> Devices() override { return devices_; }
  bool Open(const std::string& device, int frequency, std::string& error) override;
  void Close(const std::string& device) override;
  bool Take(const std::string& device, std::vector<float>& out) override;
  void Advance(double seconds) override;

 private:
  struct Chunk {
    std::vector<float> samples;
    int frequency = 0;
  };
  struct Device {
    std::vector<Chunk> queued;  // fed while closed, converted at open
    std::vector<float> feed;    // at the open frequency
    size_t read = 0;
    std::vector<float> ready;  // delivered, waiting for Take
    bool open = false;
    int frequency = 0;
    double elapsed = 0;
    int64_t delivered = 0;
  };
  std::string Name(const std::string& device) const;
  void Deliver(Device& d, int64_t frames);
  static std::vector<float> Resample(const std::vector<float>& in, int from, int to);

  std::vector<std::string> devices_;
  std::map<std::string, Device> state_;
  int firstBuffer_ = 1024;
  int openCount_ = 0;
  std::function<void(const std::string&)> onOpen_;
};

}  // namespace engine
