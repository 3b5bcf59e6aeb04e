#pragma once
// Process-wide state of SDL's audio subsystem and of SDL2_mixer. SDL runs one audio driver per
// process and SDL2_mixer one open device, so the output, the decoder and the microphone all reach
// SDL audio through here. The mixer is always opened at the engine's output format (44,100 Hz,
// float, stereo) and SDL converts to the hardware. Main thread only.
//
// With no sound card SDL picks ALSA, which fails (and prints its own complaints); so when the
// platform driver lists no output device and the machine has no sound card, or the open fails,
// the audio subsystem is started again on SDL's dummy driver, which accepts audio and discards it.
#include <string>

namespace engine {

class SdlAudio {
 public:
  enum class Driver { None, Platform, Dummy };

  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;

  // Opens the mixer for playback on the platform's driver, else on the dummy driver. Returns true
  // with a real device; false when it fell back to the dummy one (`note` says why). Reopens when
  // the mixer was open for decoding only.
  static bool OpenOutput(std::string& note);
  // Closes and opens the mixer again on the running driver (a stuck output); capture devices
  // stay open. False (reason in `error`) when it did not reopen.
  static bool ReopenOutput(std::string& error);
  // Closes the mixer and the audio subsystem (the next open starts afresh).
  static void Close();
  // The mixer, for decoding OGG and MP3 only: opens it on the dummy driver when nothing is open.
  static bool EnsureDecoder(std::string& error);

  static bool MixerOpen();
  static Driver CurrentDriver();
  // SDL's name of the running driver ("alsa", "pulseaudio", "dummy"), or "".
  static std::string DriverName();
  // Makes sure the audio subsystem runs (platform driver first) without opening the mixer;
  // the microphone needs it.
  static bool EnsureSubsystem(std::string& error);

 private:
  static bool InitSubsystem(bool dummy, std::string& error);
  static bool OpenMixer(std::string& error);
};

}  // namespace engine
