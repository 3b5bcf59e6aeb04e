#pragma once
// Microphones through SDL2 capture devices. SDL converts each device to the asked frequency, mono
// float; its audio thread appends to a per-device buffer that Take empties on the main thread.
// On SDL's dummy driver there are no microphones (its "capture device" only yields silence).
#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"

namespace engine {

class SdlMicrophone : public MicrophoneBackend {
 public:
  ~SdlMicrophone() override;

  std::vector<std::string> Devices() override;
  bool Open(const std::string& device, int frequency, std::string& error) override;
  void Close(const std::string& device) override;
  bool Take(const std::string& device, std::vector<float>& out) override;

 private:
  struct Capture {
    SDL_AudioDeviceID id = 0;
    std::mutex mutex;
    std::vector<float> captured;
    size_t limit = 0;  // frames kept when nobody takes them (ten seconds)
  };
  static void Callback(void* user, Uint8* stream, int len);

  std::map<std::string, std::unique_ptr<Capture>> open_;
};

}  // namespace engine
