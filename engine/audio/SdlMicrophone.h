#pragma once
// Microphones through SDL2 capture devices. SDL converts each device to the asked frequency, mono
// float; its audio thread writes into a per-device lock-free ring (no lock, no allocation there)
// that Take empties on the main thread, keeping the newest ten seconds when nobody takes them.
// On SDL's dummy driver there are no microphones (its "capture device" only yields silence).
#include <SDL2/SDL.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioRing.h"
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
    explicit Capture(size_t keep) : limit(keep), ring(2 * keep) {}
    SDL_AudioDeviceID id = 0;
    size_t limit;  // frames kept when nobody takes them (ten seconds)
    AudioRing ring;
    std::atomic<int64_t> dropped{0};  // frames that found the ring full
  };
  static void Callback(void* user, Uint8* stream, int len);

  std::map<std::string, std::unique_ptr<Capture>> open_;
};

}  // namespace engine
