#pragma once
// Where a Microphone's sound comes from: a list of input devices, each opened at a frequency and
// read as mono float frames. SdlMicrophone captures through SDL2; VirtualMicrophone plays back
// samples that tests feed. Main thread only (a backend may capture on another thread, but hands
// frames over here).
#include <string>
#include <vector>

namespace engine {

class MicrophoneBackend {
 public:
  virtual ~MicrophoneBackend() = default;
  virtual std::vector<std::string> Devices() = 0;
  // Starts capturing `device` at `frequency` Hz mono. False with the reason in `error`.
  virtual bool Open(const std::string& device, int frequency, std::string& error) = 0;
  virtual void Close(const std::string& device) = 0;
  // Appends the frames captured on `device` since the last call to `out`. False when the device
  // went away (the recording then ends).
  virtual bool Take(const std::string& device, std::vector<float>& out) = 0;
  // The frame's unscaled time, for backends that follow the engine clock.
  virtual void Advance(double seconds) {}
};

}  // namespace engine
