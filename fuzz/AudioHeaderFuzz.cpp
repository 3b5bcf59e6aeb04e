// Audio files as the clip loader reads them (WAV through SDL, others through SDL2_mixer).
#include <SDL.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::string_view bytes = fuzzsupport::Bytes(data, size);
  // A WAV header in front of the fuzzed bytes as well, so header fields are reached quickly.
  (void)engine::AudioDecoder::DecodeBytes(bytes, error);
  if (size >= 4 && bytes.substr(0, 4) != "RIFF") {
    std::string wav = "RIFF" + std::string(4, '\xff') + "WAVE" + std::string(bytes);
    (void)engine::AudioDecoder::DecodeBytes(wav, error);
  }
  return 0;
}
