#include "engine/audio/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <fstream>

namespace engine {

namespace {
// Linux lists its sound cards here; no file, or "no soundcards", means ALSA cannot open anything.
bool MachineHasSoundCard() {
  std::ifstream cards("/proc/asound/cards");
  if (!cards) return false;
  std::string line;
  while (std::getline(cards, line))
    if (!line.empty() && line.find("no soundcards") == std::string::npos) return true;
  return false;
}

struct State {
  SdlAudio::Driver driver = SdlAudio::Driver::None;
  bool mixerOpen = false;
  bool forOutput = false;  // opened by OpenOutput (not just for decoding)
  bool formatsLoaded = false;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

bool SdlAudio::InitSubsystem(bool dummy, std::string& error) {
  State& s = S();
  if (s.driver != Driver::None) return true;
  if (dummy) {
    // An override beats SDL_AUDIODRIVER from the environment; reset it once the driver is chosen.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (rc != 0) {
    error = SDL_GetError();
    return false;
  }
  const char* name = SDL_GetCurrentAudioDriver();
  s.driver = (name && std::string(name) == "dummy") ? Driver::Dummy : Driver::Platform;
  return true;
}

bool SdlAudio::EnsureSubsystem(std::string& error) {
  return InitSubsystem(false, error);
}

bool SdlAudio::OpenMixer(std::string& error) {
  State& s = S();
  if (!s.formatsLoaded) {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    s.formatsLoaded = true;
  }
  // No allowed changes: SDL converts to whatever the hardware wants, so chunks always arrive as
  // 44.1 kHz float stereo.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_F32SYS, kChannels, 1024, nullptr, 0) != 0) {
    error = Mix_GetError();
    return false;
  }
  s.mixerOpen = true;
  return true;
}

bool SdlAudio::OpenOutput(std::string& note) {
  State& s = S();
  if (s.mixerOpen && s.forOutput) return s.driver == Driver::Platform;
  Close();
  std::string error;
  if (InitSubsystem(false, error)) {
    // Opening with no card makes ALSA print its complaints on stderr; don't try then.
    if (s.driver == Driver::Platform && SDL_GetNumAudioDevices(0) <= 0 && !MachineHasSoundCard()) {
      error = DriverName() + " lists no output device";
    } else if (OpenMixer(error)) {
      s.forOutput = true;
      if (s.driver == Driver::Dummy) note = "SDL_AUDIODRIVER chose the dummy driver";
      return s.driver == Driver::Platform;
    }
  }
  note = error;
  Close();
  std::string dummyError;
  if (InitSubsystem(true, dummyError) && OpenMixer(dummyError)) {
    s.forOutput = true;
    return false;
  }
  note += "; the dummy driver failed too: " + dummyError;
  return false;
}

bool SdlAudio::ReopenOutput(std::string& error) {
  State& s = S();
  if (s.driver == Driver::None) {
    error = "audio is not running";
    return false;
  }
  if (s.mixerOpen) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    s.mixerOpen = false;
  }
  s.forOutput = OpenMixer(error);
  return s.forOutput;
}

void SdlAudio::Close() {
  State& s = S();
  if (s.mixerOpen) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    s.mixerOpen = false;
  }
  s.forOutput = false;
  if (s.driver != Driver::None) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.driver = Driver::None;
  }
}

bool SdlAudio::EnsureDecoder(std::string& error) {
  State& s = S();
  if (s.mixerOpen) return true;
  // Decoding needs an open mixer but no sound: when nothing runs yet, the dummy driver serves.
  if (!InitSubsystem(true, error)) return false;
  return OpenMixer(error);
}

bool SdlAudio::MixerOpen() {
  return S().mixerOpen;
}
SdlAudio::Driver SdlAudio::CurrentDriver() {
  return S().driver;
}

std::string SdlAudio::DriverName() {
  if (S().driver == Driver::None) return "";
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

}  // namespace engine
